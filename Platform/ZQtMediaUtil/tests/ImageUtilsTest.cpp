/*
 * Checks conversions between engine frames and Qt images in both directions, mostly by comparing
 * single pixels. Small helpers build frames and patterned images, which the tests pass through
 * ImageUtils and read back. Packed and grey frames need no colour-space converter; planar ones are
 * tried with a registry holding a fake converter, with an empty registry and with the default
 * effect factory. The fake leaves its request in static state, so the test reads that after the
 * conversion.
 */
#include <ZQtMediaUtil/ImageUtils.h>

#include <ProcIface/EffectRegistry.h>
#include <ProcIface/FactoryDataVideo.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>
#include <CoreIface/RefCounted.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsColorspaceConverter.h>

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace Zantro::Util {
namespace {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

// Writes no samples itself: tests that check colours from the frame call Fill first.
Frame MakeFrame(PixFmt format, std::uint32_t width, std::uint32_t height)
{
    return Proc::FactoryDataVideo::Create()->CreateFrame(format, Conf::FrameInfo(width, height));
}

// An image whose every pixel differs, with alpha varying when the format has it.
QImage Pattern(QImage::Format format, int width = 5, int height = 3)
{
    QImage image(width, height, format);
    // The channel steps stay within a byte up to 6 by 5 pixels. At x = 5 alpha is 255 - 250 = 5,
    // but at x = 6 it would be -45 and qRgba would wrap it.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 200 - 30 * x, 255 - 50 * x));
    return image;
}

// A failed ASSERT here leaves only this helper; the calling test carries on. Sizes are compared
// first so that b is not read outside its bounds.
void ExpectSamePixels(const QImage& a, const QImage& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

TEST(ImageUtils, ImageToFrameAndBackKeepsThePixels)
{
    struct Case
    {
        const char* name;
        QImage image;
        PixFmt frameFormat;
    };
    // Nine one-bit pixels need a second byte in each row, so the conversion has to step past a
    // byte boundary.
    QImage mono(9, 2, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int x = 0; x < 9; ++x) {
        mono.setPixel(x, 0, x % 2);
        mono.setPixel(x, 1, x % 3 == 0);
    }
    QImage grey(4, 3, QImage::Format_Grayscale8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            grey.scanLine(y)[x] = static_cast<uchar>(20 * x + 70 * y);
    // The copy shares its bits with mono until it is changed; setting the table detaches it, so
    // mono keeps its grey palette. The same bits now mean red and blue, which a grey frame could
    // not hold.
    QImage colouredMono = mono;
    colouredMono.setColorTable({qRgb(200, 0, 0), qRgb(0, 0, 200)});
    // Premultiplying rounds translucent colours. The expected pixels are later derived from this
    // image, not from the pattern, so that loss is on both sides of the comparison.
    QImage premultiplied = Pattern(QImage::Format_ARGB32).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    const Case cases[] = {
        {"rgb888", Pattern(QImage::Format_RGB888), PIX_FMT_RGB24},
        {"rgb32", Pattern(QImage::Format_RGB32), PIX_FMT_RGB24},
        {"grey", grey, PIX_FMT_GRAY8},
        {"mono", mono, PIX_FMT_GRAY8},
        {"coloured mono", colouredMono, PIX_FMT_RGB24},
        {"argb32", Pattern(QImage::Format_ARGB32), PIX_FMT_BGRA},
        {"rgba8888", Pattern(QImage::Format_RGBA8888), PIX_FMT_BGRA},
        {"premultiplied", premultiplied, PIX_FMT_BGRA},
    };
    const ImageUtils utils;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Frame frame = ImageUtils::ImageToFrame(c.image);
        // Ends the whole test, not just this case, since the lines below dereference the frame.
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->GetPixFmt(), c.frameFormat);
        EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(c.image.width(), c.image.height()));
        const QImage back = utils.FrameToImage(frame);
        // QImage::pixel returns premultiplied values as stored, so the source is brought to plain
        // ARGB32 before comparing.
        ExpectSamePixels(back, c.image.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(ImageUtils, MonoBecomesBlackAndWhiteBytes)
{
    // MonoLSB keeps the leftmost pixel in the lowest bit, the reverse of Format_Mono. Reading the
    // bits in the wrong order would not give 1, 0, 1 for these three pixels.
    QImage mono(3, 1, QImage::Format_MonoLSB);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.setPixel(0, 0, 1);
    mono.setPixel(1, 0, 0);
    mono.setPixel(2, 0, 1);
    const Frame frame = ImageUtils::ImageToFrame(mono);
    ASSERT_TRUE(frame);
    // Looks at the stored bytes directly, so an error that FrameToImage would undo on the way back
    // still shows. The pointer is good only while the frame lives.
    const std::uint8_t* row = frame->GetConstPlane(0).GetData();
    EXPECT_EQ(std::vector<int>(row, row + 3), (std::vector<int>{255, 0, 255}));
}

TEST(ImageUtils, NullInputsGiveNullResults)
{
    EXPECT_FALSE(ImageUtils::ImageToFrame(QImage()));
    EXPECT_TRUE(ImageUtils().FrameToImage(nullptr).isNull());
}

TEST(ImageUtils, EveryPackedLayoutBecomesTheSameImage)
{
    // All four values differ, so swapping any two channels changes the resulting pixel.
    const Color colour(10, 120, 230, 77);
    const PixFmt formats[] = {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_ARGB, PIX_FMT_ABGR,
                              PIX_FMT_RGB0,  PIX_FMT_BGR0,  PIX_FMT_0RGB, PIX_FMT_0BGR, PIX_FMT_PAL8};
    for (const PixFmt format : formats) {
        SCOPED_TRACE(format);
        const Frame frame = MakeFrame(format, 6, 4);
        frame->Fill(colour);
        // Through a region, so that the rows of the view are not the rows of the frame.
        frame->SetRegion(1, 1, 3, 2);
        const QImage image = ImageUtils().FrameToImage(frame);
        ASSERT_EQ(image.size(), QSize(3, 2));
        // PAL8 is named apart so that it counts as having alpha whatever its description says.
        // Formats without alpha must come back opaque, 255 instead of 77.
        const bool alpha = PixFmtDescription::Find(format)->HasAlpha() || format == PIX_FMT_PAL8;
        EXPECT_EQ(image.pixel(2, 1), qRgba(10, 120, 230, alpha ? 77 : 255));
    }
}

TEST(ImageUtils, APaintableFrameHoldsWhatIsPaintedIntoItsImage)
{
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_RGBA8888,
                                        QImage::Format_BGR888, QImage::Format_Grayscale8}) {
        SCOPED_TRACE(format);
        // An odd width, so that rows of three-byte pixels are padded.
        ImageUtils::PaintableFrame target = ImageUtils::CreatePaintableFrame(QSize(5, 3), format, true);
        ASSERT_TRUE(target.frame);
        const bool alpha = format == QImage::Format_ARGB32 || format == QImage::Format_RGBA8888;
        // Has to run before painting: it checks the zeroed memory. A zero sample reads as
        // transparent where there is an alpha channel and as opaque where there is none.
        EXPECT_EQ(qAlpha(ImageUtils().FrameToImage(target.frame).pixel(4, 2)), alpha ? 0 : 255);
        const QImage pattern = Pattern(format);
        // Colours are read back from the pattern, so for Grayscale8 the painted values are already
        // reduced to grey.
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                target.image.setPixel(x, y, pattern.pixel(x, y));
        ExpectSamePixels(ImageUtils().FrameToImage(target.frame), pattern);
    }
    EXPECT_FALSE(ImageUtils::CreatePaintableFrame(QSize(5, 3), QImage::Format_RGB32, false).frame)
        << "no frame has the layout of a padded 32-bit pixel";
    EXPECT_FALSE(ImageUtils::CreatePaintableFrame(QSize(0, 3), QImage::Format_RGB888, false).frame);
}

TEST(ImageUtils, GreyFrameBecomesAGreyImage)
{
    const Frame frame = MakeFrame(PIX_FMT_GRAY8, 2, 2);
    // Equal channels, so the expected 90 does not hinge on how a colour is weighted into grey.
    frame->Fill(Color(90, 90, 90));
    const QImage image = ImageUtils().FrameToImage(frame);
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(image.pixel(1, 1), qRgb(90, 90, 90));
}

// Stands in for the platform's colour-space converter: records what it was asked for and
// hands back an RGB24 frame of one colour.
class FakeConverter final : public RefCounted<Proc::IOneInputEffectVideo>
{
public:
    // Static because the converter is created through the registry, where the test has no handle
    // on the instance. Each SetSettings call replaces the list.
    static inline std::vector<PixFmt> requested;

    Core::Property GetProperties() const override { return Core::Property(); }
    void SetSettings(const Proc::SettingsBase& settings) override
    {
        // Casting to a reference throws std::bad_cast for any other settings type, so a wrong
        // request cannot pass as an empty list.
        requested = dynamic_cast<const Proc::SettingsColorspaceConverter&>(settings).GetPixFmts();
    }
    void SetHint(std::int32_t) override {}
    void Reset() override {}
    void Process(Frame& frame) override
    {
        Frame rgb = MakeFrame(PIX_FMT_RGB24, frame->GetFrameInfo().width, frame->GetFrameInfo().height);
        rgb->Fill(Color(1, 2, 3));
        // Redirects only the pointer passed in; the frame it pointed to keeps its format and
        // samples.
        frame = rgb;
    }
    void SetThreadCount(std::int32_t) override {}

    static boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    Create(const boost::intrusive_ptr<Proc::IEffectFactory>&,
           const boost::intrusive_ptr<const Proc::IFactoryDataVideo>&)
    {
        // The returned intrusive_ptr takes ownership of the new object through its reference
        // count.
        return new FakeConverter();
    }
};

TEST(ImageUtils, PlanarFramesGoThroughTheConverter)
{
    const auto registry = Proc::EffectRegistry::Create(Proc::FactoryDataVideo::Create());
    registry->RegisterEffect(Proc::SettingsColorspaceConverter::CLASS_ID, ImplNames::PLATFORM, &FakeConverter::Create,
                             0);
    const Frame frame = MakeFrame(PIX_FMT_YUVJ444P, 4, 3);
    // The registry serves as the effect factory here, so the service hub's is not needed.
    const QImage image = ImageUtils(registry).FrameToImage(frame);
    ASSERT_EQ(image.size(), QSize(4, 3));
    EXPECT_EQ(image.pixel(3, 2), qRgb(1, 2, 3));
    // The order counts in this comparison: BGRA is requested before RGB24. The fake answers with
    // RGB24, so the second choice must be accepted too.
    EXPECT_EQ(FakeConverter::requested, (std::vector<PixFmt>{PIX_FMT_BGRA, PIX_FMT_RGB24}));
    // The caller's frame is untouched.
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_YUVJ444P);

    // Without a converter the conversion fails cleanly.
    const auto empty = Proc::EffectRegistry::Create(Proc::FactoryDataVideo::Create());
    EXPECT_TRUE(ImageUtils(empty).FrameToImage(frame).isNull());
}

TEST(ImageUtils, PlanarFramesThroughThePlatformConverter)
{
    struct Case
    {
        PixFmt format;
        Color colour;
    };
    // Each frame gets one uniform colour, so the coarser chroma planes of the 420 formats do not
    // blend neighbouring pixels.
    const Case cases[] = {{PIX_FMT_YUVJ444P, Color(200, 40, 90)},
                          {PIX_FMT_YUV420P, Color(20, 140, 220)},
                          {PIX_FMT_YUVA420P, Color(90, 90, 30, 100)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const Frame frame = MakeFrame(c.format, 4, 4);
        frame->Fill(c.colour);
        const QImage image = ImageUtils().FrameToImage(frame);
        ASSERT_EQ(image.size(), QSize(4, 4));
        const QRgb pixel = image.pixel(3, 3);
        // Going to luma and chroma and back rounds, hence a tolerance of 2 for each colour
        // channel. Alpha takes no part in that arithmetic and must match exactly, 100 in the last
        // case.
        EXPECT_NEAR(qRed(pixel), c.colour.r, 2);
        EXPECT_NEAR(qGreen(pixel), c.colour.g, 2);
        EXPECT_NEAR(qBlue(pixel), c.colour.b, 2);
        EXPECT_EQ(qAlpha(pixel), c.colour.a);
    }
}

TEST(ImageUtils, PixmapForms)
{
    // Opaque: pixmaps keep premultiplied pixels, which would round translucent ones.
    const QImage image = Pattern(QImage::Format_RGB32);
    // QPixmap needs a live QGuiApplication, so the test program must have one before this runs.
    const Frame frame = ImageUtils::PixmapToFrame(QPixmap::fromImage(image));
    ASSERT_TRUE(frame);
    const QPixmap pixmap = ImageUtils().FrameToPixmap(frame);
    // The pixmap chooses its own pixel format, so its image is converted before pixels are
    // compared.
    ExpectSamePixels(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), image);
}

} // namespace
} // namespace Zantro::Util
