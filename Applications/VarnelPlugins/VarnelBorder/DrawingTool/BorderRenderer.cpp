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
#include <ZQtMediaUtil/ImageUtils.h>

#include <CoreIface/CallStack.h>

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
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
    const BorderPainter::Margins margins = painter->GetMargins(QRectF(0, 0, w, h));
    const WholeMargins whole = Whole(margins);
    QImage image = CreateImage(frame, margins, QColor(Qt::transparent));
    {
        QPainter qp(&image);
        painter->Paint(&qp, QRectF(whole.left, whole.top, w, h));
    }
    boost::intrusive_ptr<Proc::IDataVideo> result =
        Util::ImageUtils::ImageToFrame(image, Core::ServiceHub::Instance().GetDataVideoFFFactory());
    if (!result)
        ThrowTooLarge();
    result->SetTime(0);
    result->SetDuration(40000);
    return {result, {-whole.left, -whole.top, image.width(), image.height()}};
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
    boost::intrusive_ptr<Proc::IDataVideo> copy = frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    const Proc::SettingsColorspaceConverter converter(allowed, true);
    Core::ServiceHub::Instance()
        .GetEffectFactory()
        ->CreateEffect(converter.GetClassId(), ImplNames::DEFAULT, &converter)
        ->Process(copy);
    const auto found = std::find_if(std::begin(FORMATS), std::end(FORMATS),
                                    [&](const auto& format) { return format.engine == copy->GetPixFmt(); });
    if (found == std::end(FORMATS)) {
        throw PictureCore::PictureCoreException()
            << TagDescription("The border cannot be drawn on this pixel format") << TagCallStack(GetCallStack())
            << PictureCore::TagPictureCoreErrorCode(PictureCore::PICTURE_CORE_ERROR_UNKNOWN);
    }

    const WholeMargins whole = Whole(margins);
    const Conf::FrameInfo& size = copy->GetFrameInfo();
    const long long width = (long long)size.width + whole.left + whole.right;
    const long long height = (long long)size.height + whole.top + whole.bottom;
    if (std::max(width, height) > SIDE_MAX)
        ThrowTooLarge();
    // Qt 5 holds no image of more than INT_MAX bytes; rows are padded to 32 bits.
    const int depth = QImage::toPixelFormat(found->image).bitsPerPixel();
    const long long bytesPerLine = (width * depth + 31) / 32 * 4;
    if (bytesPerLine * height > INT_MAX)
        ThrowTooLarge();
    QImage image(int(width), int(height), found->image);
    if (image.isNull())
        ThrowTooLarge();
    image.fill(background);

    const Proc::PlaneReadOnly plane = copy->GetConstPlane(0);
    const std::size_t rowBytes = std::size_t(size.width) * std::size_t(depth / 8);
    const std::size_t offset = std::size_t(whole.left) * std::size_t(depth / 8);
    for (std::uint32_t y = 0; y < size.height; ++y)
        std::memcpy(image.scanLine(int(y) + whole.top) + offset, plane.GetOffsetPtr(0, y), rowBytes);
    return image;
}

} // namespace Zantro::Varnel::VarnelBorder
