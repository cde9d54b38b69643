// The renderer that burns a border in, on frames of every pixel format it takes, and its limits.
#include "BorderToolTestSupport.h"

#include <VarnelBorder/BorderPainter.h>
#include <VarnelBorder/DrawingTool/BorderRenderer.h>

#include <PictureCore/PictureCoreException.h>
#include <PictureCore/TextInfo.h>

#include <ConfIface/PixFmtDescription.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <boost/exception/get_error_info.hpp>

#include <QColor>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

namespace Zantro::Varnel::VarnelBorder::Test {
namespace {

boost::intrusive_ptr<Proc::IDataVideo> Frame(PixFmt format, int width, int height)
{
    const auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        format, Conf::FrameInfo(std::uint32_t(width), std::uint32_t(height)));
    // Every byte of a row its own value, so a shifted or overrun row shows.
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
        for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
            plane.GetOffsetPtr(x, y)[0] = std::uint8_t((x * 7 + y * 13) % 251);
    return frame;
}

// The code and description a refusal carries.
void ExpectTooLarge(const std::function<void()>& call)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const PictureCore::PictureCoreException& e) {
        const auto* code = boost::get_error_info<PictureCore::TagPictureCoreErrorCode>(e);
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, 9);
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Too lage frame");
    }
}

} // namespace

TEST(BorderRendererTest, AnswersTheEnlargedFrameAndWhereItLies)
{
    BorderRenderer renderer;
    const auto frame = Frame(PIX_FMT_RGB24, 1000, 800);
    const struct
    {
        PictureCore::BorderInfo info;
        PictureCore::FrameRegion region;
    } cases[] = {
        // 800 x 0.625 / 10 = 50 a side.
        {Border("BorderSimple", 2, 0.625), {-50, -50, 1100, 900}},
        // Drawn inside the picture: no margins.
        {Border("Rect", 6, 0.625), {0, 0, 1000, 800}},
        // The instant photo's bottom, 800 x 0.0123 = 9.84 deeper, rounded once.
        {Border("Polaroid", 4, 0.625, 0.0123), {-50, -50, 1100, 910}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info.name);
        const auto result = renderer.Render(frame, PictureCore::ShapeInfo(c.info));
        ASSERT_TRUE(result.frame);
        EXPECT_EQ(result.region.x, c.region.x);
        EXPECT_EQ(result.region.y, c.region.y);
        EXPECT_EQ(result.region.width, c.region.width);
        EXPECT_EQ(result.region.height, c.region.height);
        EXPECT_EQ(int(result.frame->GetFrameInfo().width), c.region.width) << "the real frame size";
        EXPECT_EQ(int(result.frame->GetFrameInfo().height), c.region.height);
        EXPECT_EQ(result.frame->GetTime(), 0);
        EXPECT_EQ(result.frame->GetDuration(), 40000);
        // The picture sits at the origin's offset, away from the hairline round it; a style drawn
        // inside paints over it.
        if (c.region.x == 0)
            continue;
        const QImage got = Rgb32(result.frame);
        const QImage photo = Rgb32(frame);
        EXPECT_EQ(got.copy(-c.region.x + 1, -c.region.y + 1, 998, 798), photo.copy(1, 1, 998, 798));
    }
    // No border, or a border switched off: nothing to render.
    PictureCore::BorderInfo off = Border("BorderSimple", 2, 0.625);
    off.SetEnabled(false);
    for (const PictureCore::ShapeInfo& shape :
         {PictureCore::ShapeInfo(PictureCore::TextInfo(9)), PictureCore::ShapeInfo(off)}) {
        const auto result = renderer.Render(frame, shape);
        EXPECT_FALSE(result.frame);
        EXPECT_EQ(result.region.x, 536870911);
        EXPECT_EQ(result.region.y, 536870911);
        EXPECT_EQ(result.region.width, -1073741824);
        EXPECT_EQ(result.region.height, -1073741824);
    }
}

TEST(BorderRendererTest, EveryFormatOfTheTableIsCopiedRowByRowAtTheMargins)
{
    const struct
    {
        PixFmt format;
        QImage::Format opaque;
    } cases[] = {
        {PIX_FMT_BGR0, QImage::Format_RGB32},    {PIX_FMT_BGRA, QImage::Format_ARGB32},
        {PIX_FMT_RGB24, QImage::Format_RGB888},  {PIX_FMT_RGB0, QImage::Format_RGBX8888},
        {PIX_FMT_RGBA, QImage::Format_RGBA8888}, {PIX_FMT_GRAY8, QImage::Format_Grayscale8},
    };
    // Odd widths: RGB24 and grey rows are padded in a QImage, never overrun.
    const CropInfoF margins{3.0, 5.4, 2.6, 1.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.format));
        const auto frame = Frame(c.format, 37, 11);
        const QImage image = BorderRenderer::CreateImage(frame, margins, QColor(Qt::white));
        EXPECT_EQ(image.format(), c.opaque);
        ASSERT_EQ(image.size(), QSize(37 + 3 + 5, 11 + 3 + 1));
        const int bytes = PixFmtDescription::Find(c.format)->GetBytesPerPixel(0);
        const Proc::PlaneReadOnly plane = frame->GetConstPlane(0);
        for (int y = 0; y < 11; ++y)
            EXPECT_EQ(std::memcmp(image.constScanLine(y + 3) + 3 * bytes, plane.GetOffsetPtr(0, std::uint32_t(y)),
                                  std::size_t(37 * bytes)),
                      0)
                << "row " << y;
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
        EXPECT_EQ(QColor(image.pixel(44, 14)), QColor(Qt::white));
    }
    // A transparent background keeps the formats with alpha only; a format outside the table
    // is converted into one of them.
    for (PixFmt format : {PIX_FMT_BGR0, PIX_FMT_RGB24, PIX_FMT_YUV420P}) {
        const QImage image = BorderRenderer::CreateImage(Frame(format, 38, 12), margins, QColor(Qt::transparent));
        EXPECT_TRUE(image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGBA8888)
            << int(format);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

// Burning in paints straight into the answered frame; it must give what painting over the
// enlarged image and converting that image to a frame gives, byte for byte.
TEST(BorderRendererTest, TheBurntInFrameIsTheImagePaintedOverTheCopy)
{
    const PixFmt formats[] = {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_BGR0,   PIX_FMT_BGRA,
                              PIX_FMT_RGBA,  PIX_FMT_GRAY8, PIX_FMT_YUV420P};
    BorderRenderer renderer;
    for (int type = 0; type <= PictureCore::BorderInfo::RENDERING_TYPE_MAX; ++type) {
        // Rounded corners and a see-through colour, so the antialiased edges blend.
        PictureCore::BorderInfo info = Border("style", type, 0.9, 0.37, 0x9F3366CC);
        info.radius = 0.3;
        info.colorOutline = 0xC0204080;
        for (PixFmt format : formats) {
            SCOPED_TRACE("style " + std::to_string(type) + ", format " + std::to_string(int(format)));
            const auto frame = Frame(format, 121, 84);
            const auto painter = BorderPainter::Create(nullptr, info);
            const CropInfoF margins = painter->GetMargins(QRectF(0, 0, 121, 84));
            QImage image = BorderRenderer::CreateImage(frame, margins, QColor(Qt::transparent));
            {
                QPainter qp(&image);
                painter->Paint(&qp, QRectF(std::lround(margins.left), std::lround(margins.top), 121, 84));
            }
            const auto expected = Util::ImageUtils::ImageToFrame(image);
            const auto result = renderer.Render(frame, PictureCore::ShapeInfo(info));
            ASSERT_TRUE(result.frame);
            ASSERT_EQ(result.frame->GetPixFmt(), expected->GetPixFmt());
            const Proc::PlaneReadOnly got = result.frame->GetConstPlane(0);
            const Proc::PlaneReadOnly want = expected->GetConstPlane(0);
            ASSERT_EQ(got.GetWidth(), want.GetWidth());
            ASSERT_EQ(got.GetHeight(), want.GetHeight());
            for (std::uint32_t y = 0; y < got.GetHeight(); ++y)
                ASSERT_EQ(std::memcmp(got.GetOffsetPtr(0, y), want.GetOffsetPtr(0, y), got.GetWidth()), 0)
                    << "row " << y;
        }
    }
}

// The margins are whole pixels; a frame in an opaque colour covers all of them, so the burnt-in
// picture has no see-through row, even where the instant photo's bottom is a fraction deeper.
TEST(BorderRendererTest, AnOpaqueFrameLeavesNoSeeThroughPixel)
{
    BorderRenderer renderer;
    const auto frame = Frame(PIX_FMT_RGB24, 1000, 800);
    const PictureCore::BorderInfo cases[] = {
        Border("BorderDouble", 1, 0.625, 0.0123), Border("BorderSimple", 2, 0.625), Border("Corner", 3, 0.625),
        // 800 x 0.0123 = 9.84 below, and 800 x 0.0119 = 9.52: a half or more rounds up.
        Border("Polaroid", 4, 0.625, 0.0123), Border("Polaroid", 4, 0.625, 0.0119),
        Border("Polaroid", 4, 0.625, 0.0104)};
    for (const auto& info : cases) {
        SCOPED_TRACE(info.name + " " + std::to_string(info.widthExtra));
        const QImage image =
            Util::ImageUtils().FrameToImage(renderer.Render(frame, PictureCore::ShapeInfo(info)).frame);
        ASSERT_FALSE(image.isNull());
        int seeThrough = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seeThrough += qAlpha(image.pixel(x, y)) < 255;
        EXPECT_EQ(seeThrough, 0);
    }
}

TEST(BorderRendererTest, MarginsFromOutsideAreWholeAndNeverNegative)
{
    const auto frame = Frame(PIX_FMT_BGRA, 20, 10);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        CropInfoF margins;
        QSize size;
    } cases[] = {
        {{-5.0, -1.0, -30.0, 2.0}, {20, 12}},
        {{nan, 1.5, std::numeric_limits<double>::infinity() * -1, 0.49}, {22, 10}},
        {{0.5, 0.5, 0.5, 0.5}, {22, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BorderRenderer::CreateImage(frame, c.margins, QColor(Qt::black)).size(), c.size);
}

TEST(BorderRendererTest, SidesPastTheLargestAndImagesPastQtsLimitAreRefused)
{
    const auto frame = Frame(PIX_FMT_BGRA, 10, 10);
    EXPECT_EQ(BorderRenderer::CreateImage(frame, {16378.0, 16379.0, 0.0, 0.0}, QColor(Qt::black)).width(), 32767);
    ExpectTooLarge([&] { BorderRenderer::CreateImage(frame, {16379.0, 16379.0, 0.0, 0.0}, QColor(Qt::black)); });
    ExpectTooLarge([&] { BorderRenderer::CreateImage(frame, {0.0, 0.0, 0.0, 32758.0}, QColor(Qt::black)); });
    // Both sides allowed, but 32010 x 32010 x 4 bytes is more than a Qt 5 image holds.
    ExpectTooLarge([&] {
        BorderRenderer::CreateImage(frame, {16000.0, 16000.0, 16000.0, 16000.0}, QColor(Qt::black));
    });
    ExpectTooLarge([&] { BorderRenderer::CreateImage(frame, {1e300, 0.0, 0.0, 0.0}, QColor(Qt::black)); });
}

} // namespace Zantro::Varnel::VarnelBorder::Test
