#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <PictureCore/PictureCoreException.h>

namespace Zantro::Varnel {

// An image chosen as a new background cannot be opened. Reported through the THROW connector
// event, it is shown like the engine's own error for a file that cannot be opened; the
// description travels as a TagDescription entry.
class VARNELPLUGINSINT_EXPORT ExceptionBackgroundFileOpen : public PictureCore::OpenExceptionVarnel
{
public:
    ExceptionBackgroundFileOpen();
    ExceptionBackgroundFileOpen(const ExceptionBackgroundFileOpen& other);
    ExceptionBackgroundFileOpen(ExceptionBackgroundFileOpen&& other) noexcept;
    ExceptionBackgroundFileOpen& operator=(const ExceptionBackgroundFileOpen& other);
    ExceptionBackgroundFileOpen& operator=(ExceptionBackgroundFileOpen&& other) noexcept;
    ~ExceptionBackgroundFileOpen() noexcept override;
};

} // namespace Zantro::Varnel
