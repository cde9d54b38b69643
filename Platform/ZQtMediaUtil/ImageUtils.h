#pragma once

#include <ZQtMediaUtil/ZQtMediaUtilExport.h>

#include <ProcIface/IFactoryDataVideo.h>

class QImage;
class QPixmap;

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

private:
    boost::intrusive_ptr<Proc::IEffectFactory> effectFactory_;
};

} // namespace Zantro::Util
