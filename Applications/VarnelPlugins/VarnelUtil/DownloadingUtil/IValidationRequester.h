#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QString>

namespace Zantro::Varnel {

// A random UUID text of 36 characters, without braces.
VARNELUTIL_EXPORT QString GenerateUuid();

// Asks the resource validator whether a file on disk may be used. Requesters are told apart by
// their id, which a copy shares, never by address.
class VARNELUTIL_EXPORT IValidationRequester
{
public:
    IValidationRequester();
    IValidationRequester(const IValidationRequester& other);
    IValidationRequester& operator=(const IValidationRequester& other);

    bool operator==(const IValidationRequester& other) const { return id_ == other.id_; }

    // valid: the file may be used; otherwise it has to be downloaded again.
    virtual void Response(bool valid) = 0;

protected:
    ~IValidationRequester();

private:
    QString id_;
};

} // namespace Zantro::Varnel
