#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>

#include <exception>
#include <string>

namespace Zantro {

using TagDescription = boost::error_info<struct TagDescriptionId, std::string>;
using TagCallStack = boost::error_info<struct TagCallStackId, std::string>;
using TagFilename = boost::error_info<struct TagFilenameId, std::string>;

// Base of the framework's exceptions. Details travel as boost error-info entries, so they
// survive copies and rethrows: throw Exception() << TagDescription("...") << TagCallStack(GetCallStack());
class COREIFACE_EXPORT Exception : public virtual std::exception, public virtual boost::exception
{
public:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() noexcept override;

    // The description entry when there is one, else the class's generic text.
    const char* what() const noexcept override;
};

// The TagDescription entry of any exception, or an empty string.
COREIFACE_EXPORT std::string GetDescription(const boost::exception& e);

} // namespace Zantro
