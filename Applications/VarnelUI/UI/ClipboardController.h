#pragma once

#include <ProcIface/IDataVideo.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::PictureUtil {
class IClipboardUser;
}

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

// Moves engine frames to the system clipboard and asks the clipboard for what it holds.
class ClipboardController
{
public:
    ClipboardController();
    ~ClipboardController();
    ClipboardController(const ClipboardController&) = delete;
    ClipboardController& operator=(const ClipboardController&) = delete;

    // A frame that cannot be turned into a picture leaves the clipboard as it is.
    void CopyFrame(PictureUtil::IClipboardUser& user, const boost::intrusive_ptr<const Proc::IDataVideo>& frame);
    // The clipboard's content reaches user through PasteImage or PasteSceneItems, if at all.
    void RequestClipboardData(PictureUtil::IClipboardUser& user);

private:
    std::unique_ptr<Util::ImageUtils> imageUtils;
};

} // namespace Zantro::Varnel
