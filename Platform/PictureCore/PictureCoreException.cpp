/*
 * Defines the exception destructors out of line, giving the virtual tables and type information
 * one home in this library, which helps catching across module boundaries.
 */
#include "PictureCoreException.h"

namespace Zantro::PictureCore {

PictureCoreException::~PictureCoreException() noexcept = default;
OpenExceptionVarnel::~OpenExceptionVarnel() noexcept = default;
DownloadExceptionVarnel::~DownloadExceptionVarnel() noexcept = default;
SaveFileExceptionVarnel::~SaveFileExceptionVarnel() noexcept = default;
IOExceptionVarnel::~IOExceptionVarnel() noexcept = default;

} // namespace Zantro::PictureCore
