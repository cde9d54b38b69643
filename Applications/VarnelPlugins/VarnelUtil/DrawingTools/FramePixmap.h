#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>

class QGraphicsPixmapItem;
class QImage;
class QPixmap;

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

// The image of `frame` in the layout a raster pixmap keeps, so that the pixmap takes it without
// a copy; null for a null frame. Any thread may call it.
VARNELUTIL_EXPORT QImage ScreenImage(const Util::ImageUtils& utils,
                                     const boost::intrusive_ptr<Proc::IDataVideo>& frame);

// Sets `pixmap` on `item`; the pixels of the one it had, if larger than BACKGROUND_RESAMPLE_PIXELS,
// are freed beside the GUI thread once no other copy holds them: handing a camera frame's pages
// back to the system costs the window tens of milliseconds. Not while a painter is open on the
// old pixmap: Qt would copy it.
VARNELUTIL_EXPORT void ReplacePixmap(QGraphicsPixmapItem& item, const QPixmap& pixmap);

// The full-size pixmap of a frame for the screen. A frame of more than BACKGROUND_RESAMPLE_PIXELS
// is converted beside the GUI thread, so that its owner shows what it had until the pixmap comes.
// One is converted at a time; of the frames asked for meanwhile only the newest is converted
// after it, the others are let go at once, and only the newest frame's pixmap is delivered.
class VARNELUTIL_EXPORT FramePixmap
{
public:
    // Gets each pixmap made, on the GUI thread.
    using Ready = std::function<void(const QPixmap& pixmap)>;

    FramePixmap(const Util::ImageUtils& utils, Ready ready);
    FramePixmap(const FramePixmap&) = delete;
    FramePixmap& operator=(const FramePixmap&) = delete;
    ~FramePixmap();

    // The pixmap of `frame` reaches `ready`: within the call for a null or small frame, else from
    // the event loop once it is made.
    void Make(const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    // The pixmap on its way, if any, is not delivered; its frame is let go unless being converted.
    void Drop();
    bool IsPending() const;
    // The image of the pixmap on its way, waited for; only while one is pending.
    QImage PendingImage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
