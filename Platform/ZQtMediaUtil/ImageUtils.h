#pragma once

#include <ZQtMediaUtil/ZQtMediaUtilExport.h>

#include <ProcIface/IFactoryDataVideo.h>

#include <QImage>

class QPixmap;
class QSize;

namespace Zantro::Proc {
class IEffectFactory;
}

namespace Zantro::Util {

// Conversions between engine frames and Qt images. The QImage forms may run on any thread;
// the QPixmap forms only on the GUI thread, as QPixmap itself. Results never share memory
// with their source.
class ZQTMEDIAUTIL_EXPORT ImageUtils
{
public:
    // Frames in formats Qt has no layout for (the planar luma/chroma ones) go through the
    // colour-space converter of this effect factory; the default is the service hub's, asked
    // for only when such a frame comes.
    ImageUtils();
    explicit ImageUtils(boost::intrusive_ptr<Proc::IEffectFactory> effectFactory);
    ImageUtils(const ImageUtils&);
    ImageUtils& operator=(const ImageUtils&);
    ~ImageUtils();

    // A null image for a null frame or one that cannot be converted.
    QImage FrameToImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame) const;
    QPixmap FrameToPixmap(const boost::intrusive_ptr<const Proc::IDataVideo>& frame) const;

    // A frame of the image: grey images (1-bit ones with a grey palette too) give PixFmt
    // GRAY8, images with an alpha channel BGRA, the others RGB24. Null when the image is null
    // or the frame cannot be made. A null factory means ProcIface's own.
    static boost::intrusive_ptr<Proc::IDataVideo>
    ImageToFrame(const QImage& image, const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory = {});
    static boost::intrusive_ptr<Proc::IDataVideo>
    PixmapToFrame(const QPixmap& pixmap, const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory = {});

    // A new frame and an image that paints straight into its memory, valid while the frame
    // lives; for the formats a frame has the exact layout of (RGB888, BGR888, Grayscale8,
    // RGBA8888, ARGB32). The samples read as zero when zeroed, else they may hold anything.
    // Both null for another format or when the frame cannot be made.
    struct PaintableFrame
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        QImage image;
    };
    static PaintableFrame CreatePaintableFrame(const QSize& size, QImage::Format format, bool zeroed,
                                               const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory = {});

private:
    boost::intrusive_ptr<Proc::IEffectFactory> effectFactory_;
};

} // namespace Zantro::Util
