#include "BorderRenderer.h"

#include "../BorderPainter.h"

#include <PictureCore/BorderInfo.h>
#include <PictureCore/PictureCoreException.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <CoreIface/CallStack.h>

#include <QColor>
#include <QPainter>

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <vector>

namespace Zantro::Varnel::VarnelBorder {

namespace {

constexpr int SIDE_MAX = 32767;

// The engine formats a QImage holds as they are, in order of preference.
const struct
{
    PixFmt engine;
    QImage::Format image;
} FORMATS[] = {
    {PIX_FMT_BGR0, QImage::Format_RGB32},    {PIX_FMT_BGRA, QImage::Format_ARGB32},
    {PIX_FMT_RGB24, QImage::Format_RGB888},  {PIX_FMT_RGB0, QImage::Format_RGBX8888},
    {PIX_FMT_RGBA, QImage::Format_RGBA8888}, {PIX_FMT_GRAY8, QImage::Format_Grayscale8},
};

[[noreturn]] void ThrowTooLarge()
{
    throw PictureCore::PictureCoreException()
        << TagDescription("Too lage frame") << TagCallStack(GetCallStack())
        << PictureCore::TagPictureCoreErrorCode(PictureCore::PICTURE_CORE_ERROR_NOT_ENOUGH_MEMORY);
}

[[noreturn]] void ThrowUnknownFormat()
{
    throw PictureCore::PictureCoreException()
        << TagDescription("The border cannot be drawn on this pixel format") << TagCallStack(GetCallStack())
        << PictureCore::TagPictureCoreErrorCode(PictureCore::PICTURE_CORE_ERROR_UNKNOWN);
}

// A margin in whole pixels: rounded, never negative, and bounded before rounding so that
// lround stays defined; anything past SIDE_MAX is refused later anyway.
int WholeMargin(double margin)
{
    if (!std::isfinite(margin) || margin <= 0.0)
        return 0;
    return int(std::lround(std::min(margin, double(SIDE_MAX) + 1.0)));
}

struct WholeMargins
{
    int left;
    int right;
    int top;
    int bottom;
};

WholeMargins Whole(const CropInfoF& margins)
{
    return {WholeMargin(margins.left), WholeMargin(margins.right), WholeMargin(margins.top),
            WholeMargin(margins.bottom)};
}

// A view of frame in the first of `allowed` that holds it best.
boost::intrusive_ptr<Proc::IDataVideo> Converted(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                 const std::vector<PixFmt>& allowed)
{
    boost::intrusive_ptr<Proc::IDataVideo> copy = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    const Proc::SettingsColorspaceConverter converter(allowed, true);
    Core::ServiceHub::Instance()
        .GetEffectFactory()
        ->CreateEffect(converter.GetClassId(), ImplNames::DEFAULT, &converter)
        ->Process(copy);
    return copy;
}

// The size of the frame enlarged by the margins in an image of `depth` bits a pixel; throws
// when a side exceeds SIDE_MAX or Qt 5 could not hold the image (more than INT_MAX bytes, rows
// padded to 32 bits).
QSize Enlarged(const Conf::FrameInfo& size, const WholeMargins& whole, int depth)
{
    const long long width = (long long)size.width + whole.left + whole.right;
    const long long height = (long long)size.height + whole.top + whole.bottom;
    if (std::max(width, height) > SIDE_MAX)
        ThrowTooLarge();
    const long long bytesPerLine = (width * depth + 31) / 32 * 4;
    if (bytesPerLine * height > INT_MAX)
        ThrowTooLarge();
    return QSize(int(width), int(height));
}

// The engine formats whose rows OpenCV turns into BGRA rows on the way into the answer (the
// ones pictures are opened in among them), without a converted copy of the whole frame.
const struct
{
    PixFmt format;
    int channels;
    int code;
} TO_BGRA[] = {
    {PIX_FMT_RGB24, 3, cv::COLOR_RGB2BGRA},
    {PIX_FMT_BGR24, 3, cv::COLOR_BGR2BGRA},
    {PIX_FMT_RGBA, 4, cv::COLOR_RGBA2BGRA},
    {PIX_FMT_GRAY8, 1, cv::COLOR_GRAY2BGRA},
};

// Rows of a frame plane of `channels` bytes a pixel, and how they go into the image: copied
// (code -1) or through cv::cvtColor with the code.
struct Rows
{
    Proc::PlaneReadOnly plane;
    int channels;
    int code;
};

// Fills image with background around the margins and puts the rows inside them, in bands of
// rows on the worker threads: each byte of the image is written once.
void Embed(const Rows& rows, const WholeMargins& whole, const QColor& background, QImage& image)
{
    QImage backgroundRow(image.width(), 1, image.format());
    if (backgroundRow.isNull())
        ThrowTooLarge();
    backgroundRow.fill(background);
    const uchar* fill = backgroundRow.constScanLine(0);
    const std::size_t pixel = std::size_t(image.depth() / 8);
    const int width = int(rows.plane.GetWidth()) / rows.channels;
    const std::size_t left = std::size_t(whole.left) * pixel;
    const std::size_t inner = std::size_t(width) * pixel;
    const std::size_t right = std::size_t(image.width()) * pixel - left - inner;
    const int top = whole.top;
    const int bottom = top + int(rows.plane.GetHeight());
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    cv::parallel_for_(cv::Range(0, image.height()), [&](const cv::Range& band) {
        for (int y = band.start; y < band.end; ++y) {
            uchar* line = bits + y * bytesPerLine;
            if (y < top || y >= bottom) {
                std::memcpy(line, fill, left + inner + right);
                continue;
            }
            std::memcpy(line, fill, left);
            if (rows.code < 0)
                std::memcpy(line + left, rows.plane.GetOffsetPtr(0, std::size_t(y - top)), inner);
            std::memcpy(line + left + inner, fill + left + inner, right);
        }
        const int first = std::max(band.start, top);
        const int last = std::min(band.end, bottom);
        if (rows.code < 0 || first >= last)
            return;
        const cv::Mat in(last - first, width, CV_8UC(rows.channels),
                         const_cast<std::uint8_t*>(rows.plane.GetOffsetPtr(0, std::size_t(first - top))),
                         std::size_t(rows.plane.GetPitch()));
        cv::Mat out(last - first, width, CV_8UC(int(pixel)), bits + first * bytesPerLine + left,
                    std::size_t(bytesPerLine));
        cv::cvtColor(in, out, rows.code);
    });
}

} // namespace

BorderRenderer::~BorderRenderer() = default;

PictureCore::IShapeRenderer::Result BorderRenderer::Render(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                           const PictureCore::ShapeInfo& shape)
{
    const auto* border = shape.GetImpl() ? shape->As<PictureCore::BorderInfo>() : nullptr;
    if (!border || !border->IsEnabled() || !frame)
        return {};
    const Conf::FrameInfo& size = frame->GetFrameInfo();
    const double w = size.width;
    const double h = size.height;
    const auto painter = BorderPainter::Create(nullptr, *border);
    const WholeMargins whole = Whole(painter->GetMargins(QRectF(0, 0, w, h)));
    // The answer is a BGRA frame, painted in place through an image over its pixels.
    const auto direct = std::find_if(std::begin(TO_BGRA), std::end(TO_BGRA),
                                     [&](const auto& entry) { return entry.format == frame->GetPixFmt(); });
    const bool converts = direct == std::end(TO_BGRA);
    const boost::intrusive_ptr<const Proc::IDataVideo> source = converts ? Converted(frame, {PIX_FMT_BGRA}) : frame;
    if (converts && source->GetPixFmt() != PIX_FMT_BGRA)
        ThrowUnknownFormat();
    const Rows rows = converts ? Rows{source->GetConstPlane(0), 4, -1}
                               : Rows{source->GetConstPlane(0), direct->channels, direct->code};
    const QSize enlarged = Enlarged(source->GetFrameInfo(), whole, 32);
    boost::intrusive_ptr<Proc::IDataVideo> result;
    try {
        result = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrameToOverwrite(
            PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(enlarged.width()), std::uint32_t(enlarged.height())));
    } catch (const std::exception&) {
        ThrowTooLarge();
    }
    const Proc::PlaneWritable pixels = result->GetPlane(0);
    QImage image(pixels.GetData(), enlarged.width(), enlarged.height(), int(pixels.GetPitch()), QImage::Format_ARGB32);
    if (image.isNull())
        ThrowTooLarge();
    Embed(rows, whole, QColor(Qt::transparent), image);
    {
        QPainter qp(&image);
        painter->Paint(&qp, QRectF(whole.left, whole.top, w, h));
    }
    result->SetTime(0);
    result->SetDuration(40000);
    return {result, {-whole.left, -whole.top, enlarged.width(), enlarged.height()}};
}

QImage BorderRenderer::CreateImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, const CropInfoF& margins,
                                   const QColor& background)
{
    std::vector<PixFmt> allowed;
    for (const auto& format : FORMATS) {
        const PixFmtDescription* description = PixFmtDescription::Find(format.engine);
        if (background.alpha() == 255 || (description && description->HasAlpha()))
            allowed.push_back(format.engine);
    }
    const boost::intrusive_ptr<Proc::IDataVideo> copy = Converted(frame, allowed);
    const auto found = std::find_if(std::begin(FORMATS), std::end(FORMATS),
                                    [&](const auto& format) { return format.engine == copy->GetPixFmt(); });
    if (found == std::end(FORMATS))
        ThrowUnknownFormat();

    const WholeMargins whole = Whole(margins);
    const int depth = QImage::toPixelFormat(found->image).bitsPerPixel();
    const QSize enlarged = Enlarged(copy->GetFrameInfo(), whole, depth);
    QImage image(enlarged, found->image);
    if (image.isNull())
        ThrowTooLarge();
    Embed({copy->GetConstPlane(0), depth / 8, -1}, whole, background, image);
    return image;
}

} // namespace Zantro::Varnel::VarnelBorder
