#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

class QString;

namespace Zantro::Varnel {

class IValidationRequester;

// Owns the process's resource validator: a worker thread that checks files on disk against the
// CRC-32 that the checksum list of their folder gives. The first manager creates it; destroying
// any manager stops it.
class VARNELUTIL_EXPORT ResourceValidatorManager
{
public:
    ResourceValidatorManager();
    ~ResourceValidatorManager();
    ResourceValidatorManager(const ResourceValidatorManager&) = delete;
    ResourceValidatorManager& operator=(const ResourceValidatorManager&);
};

// Asks whether the file at path may be used; requester->Response comes later on this (the
// manager's) thread. A file is valid only when its folder's list gives its checksum and it matches.
VARNELUTIL_EXPORT void ValidateResource(IValidationRequester* requester, const QString& path);
// Withdraws a request; a requester calls it for every path it asked about before it goes.
VARNELUTIL_EXPORT void UnRegisterValidateResource(IValidationRequester* requester, const QString& path);

// The CRC-32 text that the checksum list of the file's folder gives for it, read afresh, or ""
// when no list gives one. Safe from any thread.
VARNELUTIL_EXPORT QString GetConfiguredChecksum(const QString& path);
// The CRC-32 of the file as 8 upper-case hexadecimal digits, "" when it cannot be read.
VARNELUTIL_EXPORT QString CalculateFileCrc(const QString& path);

} // namespace Zantro::Varnel
