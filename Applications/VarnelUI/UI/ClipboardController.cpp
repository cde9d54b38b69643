/*
 * Passes requests on to the clipboard functions, first turning a frame into a pixmap with the
 * ImageUtils it holds.
 */
#include "ClipboardController.h"

#include "Clipboard.h"

#include <ZQtMediaUtil/ImageUtils.h>

#include <QPixmap>

namespace Zantro::Varnel {

ClipboardController::ClipboardController() : imageUtils(std::make_unique<Util::ImageUtils>()) {}

// Defined here, where ImageUtils is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ClipboardController::~ClipboardController() = default;

void ClipboardController::CopyFrame(PictureUtil::IClipboardUser& user,
                                    const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    const QPixmap picture = imageUtils->FrameToPixmap(frame);
    if (!picture.isNull())
        Clipboard::CopyToClipboard(user, picture);
}

void ClipboardController::RequestClipboardData(PictureUtil::IClipboardUser& user)
{
    Clipboard::GetClipboardData(user);
}

} // namespace Zantro::Varnel
