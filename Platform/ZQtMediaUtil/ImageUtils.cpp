/*
 * Converts frames to Qt images and pixmaps and back, and makes frames that can be painted on
 * through a QImage. Towards Qt, a frame whose memory layout Qt shares is copied by rows, other
 * packed four-byte RGB is reordered by pixel, and the rest goes through a colour space converter
 * and then takes the direct way again. Towards frames, an image is first brought to grey, ARGB or
 * RGB. Exceptions from frame and converter calls are logged and become a null or empty result, so
 * callers must check for that.
 */
#include "ImageUtils.h"

#include <ServiceHub/ServiceHub.h>

#include <ProcIface/FactoryDataVideo.h>
#include <ProcIface/IEffectFactory.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/SettingsColorspaceConverter.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace Zantro::Util {

namespace {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;
using ConstFrame = boost::intrusive_ptr<const Proc::IDataVideo>;

// QImage's 32-bit ARGB formats are native-endian words; in memory they are one of ours.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr PixFmt kArgb32Layout = PIX_FMT_BGRA;
#else
// The word 0xAARRGGBB lies in memory as A, R, G, B here, and as B, G, R, A on a little-endian
// machine.
constexpr PixFmt kArgb32Layout = PIX_FMT_ARGB;
#endif

// The QImage format that has the frame format's exact memory layout, if any.
QImage::Format SameLayout(PixFmt format)
{
    switch (format) {
    case PIX_FMT_RGB24:
        return QImage::Format_RGB888;
    case PIX_FMT_BGR24:
        return QImage::Format_BGR888;
    case PIX_FMT_GRAY8:
        return QImage::Format_Grayscale8;
    case PIX_FMT_RGBA:
        return QImage::Format_RGBA8888;
    case PIX_FMT_PAL8:
        return QImage::Format_Indexed8;
    default:
        // Only the order that matches this machine's words can be copied as it is; the opposite
        // one yields Format_Invalid and is left to Swizzled.
        return format == kArgb32Layout ? QImage::Format_ARGB32 : QImage::Format_Invalid;
    }
}

// Goes row by row because the two sides may pad rows differently: QImage aligns lines to four
// bytes, so five RGB888 pixels take 15 bytes in a line of 16.
void CopyRows(const Proc::PlaneReadOnly& plane, QImage& image)
{
    // The plane's width counts bytes, not pixels. The smaller of the two lengths keeps the copy
    // inside the image's line.
    const auto bytes = std::min<std::size_t>(plane.GetWidth(), static_cast<std::size_t>(image.bytesPerLine()));
    for (std::uint32_t y = 0; y < plane.GetHeight() && int(y) < image.height(); ++y)
        std::memcpy(image.scanLine(int(y)), plane.GetOffsetPtr(0, y), bytes);
}

// Packed four-byte formats in another byte order, read component by component.
QImage Swizzled(const Proc::IDataVideo& frame, const PixFmtDescription& d)
{
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    QImage image(int(info.width), int(info.height), d.HasAlpha() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // QImage is null when a dimension is zero or memory runs out, and then has no lines to write
    // to.
    if (image.isNull())
        return image;
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    for (std::uint32_t y = 0; y < info.height; ++y) {
        const std::uint8_t* in = plane.GetOffsetPtr(0, y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (std::uint32_t x = 0; x < info.width; ++x, in += 4) {
            // A format without alpha has a filler byte or none of meaning, so the pixel is made
            // opaque. With bytes stored as A, B, G, R, alpha is read at offset 0 and red at 3.
            const int alpha = d.HasAlpha() ? in[d.GetAlpha().offset] : 255;
            out[x] = qRgba(in[d.GetRed().offset], in[d.GetGreen().offset], in[d.GetBlue().offset], alpha);
        }
    }
    return image;
}

QImage Copied(const Proc::IDataVideo& frame, QImage::Format format)
{
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    QImage image(int(info.width), int(info.height), format);
    if (image.isNull())
        return image;
    CopyRows(frame.GetConstPlane(0), image);
    if (format == QImage::Format_Indexed8) {
        // Plane 1 must hold 256 entries of four bytes, 1024 in all, read as B, G, R, A: the bytes
        // 10, 20, 30, 255 become red 30, green 20, blue 10, opaque.
        const std::uint8_t* palette = frame.GetConstPlane(1).GetData();
        QVector<QRgb> table(256);
        for (int i = 0; i < 256; ++i, palette += 4)
            table[i] = qRgba(palette[2], palette[1], palette[0], palette[3]);
        image.setColorTable(table);
    }
    return image;
}

// A null result means that there is no direct way or that no image could be allocated;
// FrameToImage then tries the converter, unless the frame is empty.
QImage DirectImage(const Proc::IDataVideo& frame)
{
    const PixFmtDescription* d = PixFmtDescription::Find(frame.GetPixFmt());
    if (!d)
        return QImage();
    const QImage::Format same = SameLayout(frame.GetPixFmt());
    if (same != QImage::Format_Invalid)
        return Copied(frame, same);
    // Swizzled reads plane 0 alone and steps four bytes per pixel, so planar formats and other
    // pixel sizes must not reach it.
    if (d->IsRgb() && !d->IsPlanar() && d->GetBytesPerPixel(0) == 4)
        return Swizzled(frame, *d);
    return QImage();
}

// Grey formats, and indexed ones whose palette is opaque grey; RGB images are not scanned.
bool IsGrey(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return true;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8: {
        const QVector<QRgb> table = image.colorTable();
        // Alpha must be 255 as well, since the conversion to Grayscale8 would lose a translucent
        // entry's alpha. An empty table does not count as grey.
        return !table.isEmpty() && std::all_of(table.begin(), table.end(), [](QRgb c) {
            return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qAlpha(c) == 255;
        });
    }
    default:
        return false;
    }
}

} // namespace

ImageUtils::ImageUtils() = default;

// With a null factory, as after default construction, FrameToImage asks the ServiceHub for one
// whenever it has to convert.
ImageUtils::ImageUtils(boost::intrusive_ptr<Proc::IEffectFactory> effectFactory)
    : effectFactory_(std::move(effectFactory))
{}

ImageUtils::ImageUtils(const ImageUtils&) = default;
ImageUtils& ImageUtils::operator=(const ImageUtils&) = default;
ImageUtils::~ImageUtils() = default;

QImage ImageUtils::FrameToImage(const ConstFrame& frame) const
{
    if (!frame)
        return QImage();
    try {
        QImage image = DirectImage(*frame);
        // With a zero width or height the null image is the right answer, and converting could not
        // improve on it.
        if (!image.isNull() || frame->GetFrameInfo().width == 0 || frame->GetFrameInfo().height == 0)
            return image;
        // A converter per call: an effect serves one thread at a time, this object many.
        const boost::intrusive_ptr<Proc::IEffectFactory> factory =
            effectFactory_ ? effectFactory_ : Core::ServiceHub::Instance().GetEffectFactory();
        // Both target formats have an entry in SameLayout, so the second DirectImage call has only
        // rows to copy.
        const Proc::SettingsColorspaceConverter settings({kArgb32Layout, PIX_FMT_RGB24}, true);
        const auto converter =
            factory->CreateEffect(Proc::SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, &settings);
        // The caller's frame is const, so the converter is handed a clone. Process may change
        // which frame the pointer holds, hence the null check after it.
        Frame converted = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
        converter->Process(converted);
        return converted ? DirectImage(*converted) : QImage();
    } catch (...) {
        LOG(ERROR) << "Cannot convert a frame of format " << frame->GetPixFmt()
                   << " to an image: " << boost::current_exception_diagnostic_information();
        return QImage();
    }
}

// A null image becomes a null pixmap, so failures carry through. Qt needs a QGuiApplication before
// a pixmap can be made.
QPixmap ImageUtils::FrameToPixmap(const ConstFrame& frame) const
{
    return QPixmap::fromImage(FrameToImage(frame));
}

Frame ImageUtils::ImageToFrame(const QImage& image, const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory)
{
    if (image.isNull())
        return nullptr;
    QImage source;
    // Goes with the last branch below, which sets no format of its own.
    PixFmt format = PIX_FMT_RGB24;
    if (IsGrey(image)) {
        source = image.convertToFormat(QImage::Format_Grayscale8);
        format = PIX_FMT_GRAY8;
    } else if (image.hasAlphaChannel()) {
        // Premultiplied images are converted too, as Format_ARGB32 holds colours that are not
        // scaled by alpha.
        source = image.convertToFormat(QImage::Format_ARGB32);
        format = kArgb32Layout;
    } else {
        source = image.convertToFormat(QImage::Format_RGB888);
    }
    if (source.isNull())
        return nullptr;
    try {
        const auto frames = factory ? factory : Proc::FactoryDataVideo::Create();
        Frame frame = frames->CreateFrame(format, Conf::FrameInfo(static_cast<std::uint32_t>(source.width()),
                                                                  static_cast<std::uint32_t>(source.height())));
        const Proc::PlaneWritable plane = frame->GetPlane(0);
        // Image and plane have the same width and pixel size, so a source line holds at least the
        // bytes copied; padding on either side is left out.
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
            std::memcpy(plane.GetOffsetPtr(0, y), source.constScanLine(int(y)), plane.GetWidth());
        return frame;
    } catch (...) {
        LOG(ERROR) << "Cannot make a frame of a " << source.width() << "x" << source.height()
                   << " image: " << boost::current_exception_diagnostic_information();
        return nullptr;
    }
}

Frame ImageUtils::PixmapToFrame(const QPixmap& pixmap,
                                const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory)
{
    return ImageToFrame(pixmap.toImage(), factory);
}

// The image is a window onto plane 0 of the frame, not a copy, and QImage does not own memory
// handed to it: keep the frame for as long as the image is used. Painting on a second QImage
// copied from it detaches that copy, and the strokes do not reach the frame.
ImageUtils::PaintableFrame
ImageUtils::CreatePaintableFrame(const QSize& size, QImage::Format format, bool zeroed,
                                 const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory)
{
    // PAL8 is not listed, so Format_Indexed8 gets the empty result, as do Format_RGB32 and the
    // premultiplied formats, which SameLayout does not return.
    const PixFmt layouts[] = {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_GRAY8, PIX_FMT_RGBA, kArgb32Layout};
    const auto* layout =
        std::find_if(std::begin(layouts), std::end(layouts), [format](PixFmt f) { return SameLayout(f) == format; });
    // isEmpty also catches negative sizes, which the casts below would turn into huge ones: -1
    // would become 4294967295.
    if (layout == std::end(layouts) || size.isEmpty())
        return {};
    try {
        const auto frames = factory ? factory : Proc::FactoryDataVideo::Create();
        const Conf::FrameInfo info(static_cast<std::uint32_t>(size.width()), static_cast<std::uint32_t>(size.height()));
        PaintableFrame result{
            zeroed ? frames->CreateFrame(*layout, info) : frames->CreateFrameToOverwrite(*layout, info), QImage()};
        const Proc::PlaneWritable plane = result.frame->GetPlane(0);
        // The pitch is passed because Qt would otherwise assume lines padded to four bytes, and
        // rows would shear wherever the frame pads differently.
        result.image = QImage(plane.GetData(), size.width(), size.height(), plane.GetPitch(), format);
        return result;
    } catch (...) {
        LOG(ERROR) << "Cannot make a frame of " << size.width() << "x" << size.height()
                   << " pixels: " << boost::current_exception_diagnostic_information();
        return {};
    }
}

} // namespace Zantro::Util
