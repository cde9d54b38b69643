/*
 * Tests the effect that lays a texture over a photo. The photos are plain red, so red left in a
 * result marks a spot the texture did not cover, and for crops the expected bytes are read
 * straight from the texture file. Settings go through the fixture's Create, and Process swaps the
 * frame pointer it is given for the result, which lets the tests compare the input with the
 * output. The pixel helpers assume three bytes per pixel, so they suit RGB24 frames only.
 */
#include "StockFixture.h"

#include <EffectParams/SettingsEffectTexture.h>
#include <ProcIface/ProcException.h>

#include <cstring>

using namespace Zantro;
using namespace Zantro::Proc;
using Generator = SettingsEffectVideoGenerator;

namespace {

constexpr std::uint8_t kRed[3] = {255, 0, 0};

class TextureTest : public Testing::StockFixture
{
protected:
    // Alpha is in percent and the position is relative, 0.5 being the centre. In these tests mode
    // 0 scales the texture and mode 1 keeps its size, cropping or padding it.
    static SettingsEffectTexture Settings(const char* name, int mode, double alpha = 100, double x = 0.5,
                                          double y = 0.5)
    {
        SettingsEffectTexture settings;
        settings.SetTexture(Generator(Generator::Prefix(1), name));
        settings.SetResizeMode(SettingsEffectTexture::ResizeMode(mode));
        settings.SetAlpha(alpha);
        settings.SetPosX(x);
        settings.SetPosY(y);
        return settings;
    }

    // A red RGB24 photo.
    boost::intrusive_ptr<IDataVideo> Photo(std::uint32_t width, std::uint32_t height)
    {
        auto photo = NewFrame(PIX_FMT_RGB24, width, height);
        photo->Fill(Color(255, 0, 0));
        // Distinctive values, so a result that lost the photo's time or duration is noticed.
        photo->SetTime(1234);
        photo->SetDuration(40);
        return photo;
    }

    // Looks for exact red, so a pixel blended even slightly with the texture does not count as
    // left over.
    static bool AnyRedLeft(const IDataVideo& frame)
    {
        for (std::uint32_t y = 0; y < frame.GetFrameInfo().height; ++y)
            for (std::uint32_t x = 0; x < frame.GetFrameInfo().width; ++x)
                if (std::memcmp(Pixel(frame, x, y, 3), kRed, 3) == 0)
                    return true;
        return false;
    }

    // Compares row by row and only the visible width, because rows may be padded and the padding
    // bytes carry no meaning.
    static bool SamePixels(const IDataVideo& a, const IDataVideo& b)
    {
        if (a.GetFrameInfo() != b.GetFrameInfo() || a.GetPixFmt() != b.GetPixFmt())
            return false;
        for (std::uint32_t y = 0; y < a.GetFrameInfo().height; ++y)
            if (std::memcmp(Pixel(a, 0, y, 3), Pixel(b, 0, y, 3), a.GetFrameInfo().width * 3) != 0)
                return false;
        return true;
    }

    // The pointer is taken by value, so when Process replaces it the caller's own pointer still
    // refers to the input photo.
    boost::intrusive_ptr<IDataVideo> Run(const SettingsEffectTexture& settings, boost::intrusive_ptr<IDataVideo> photo)
    {
        Create(settings)->Process(photo);
        return photo;
    }
};

} // namespace

TEST_F(TextureTest, CoversThePhotoInEveryFit)
{
    struct Case
    {
        std::uint32_t width, height;
        int mode;
    };
    // Enlarged (exact stretch), reduced (proportions kept, still covering), cropped, padded.
    const Case cases[] = {{1000, 800, 0}, {1001, 801, 0}, {100, 80, 0}, {100, 80, 1}, {300, 240, 1}};
    for (const Case& c : cases) {
        auto input = Photo(c.width, c.height);
        auto result = Run(Settings("Metal", c.mode), input);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->GetFrameInfo().width, c.width) << c.width << "x" << c.height << " mode " << c.mode;
        EXPECT_EQ(result->GetFrameInfo().height, c.height) << c.width << "x" << c.height << " mode " << c.mode;
        EXPECT_FALSE(AnyRedLeft(*result)) << c.width << "x" << c.height << " mode " << c.mode;
        // Run returned another frame, so red here proves the texture was not drawn into the
        // caller's pixels.
        EXPECT_TRUE(AnyRedLeft(*input)) << "the caller's photo must stay as it was";
        EXPECT_EQ(result->GetTime(), 1234);
        EXPECT_EQ(result->GetDuration(), 40);
    }
}

TEST_F(TextureTest, CropFollowsTheRelativePosition)
{
    // Converted to three bytes in red, green, blue order, so its rows can be compared directly
    // with an RGB24 frame.
    const QImage metal = Texture("texture/Metal").convertToFormat(QImage::Format_RGB888);
    struct Case
    {
        double x, y;
        std::uint32_t left, top;
    };
    // 210 x 210 texture on a 100 x 80 photo: the excess is 110 across and 130 down.
    const Case cases[] = {{0.5, 0.5, 55, 65}, {0, 0, 0, 0}, {1, 1, 110, 130}, {7, -3, 110, 0}};
    // Position 0.5 gives 110 * 0.5 = 55 and 130 * 0.5 = 65. Values outside 0 to 1 are clamped: 7
    // acts as 1 and gives 110, -3 acts as 0.
    for (const Case& c : cases) {
        auto result = Run(Settings("Metal", 1, 100, c.x, c.y), Photo(100, 80));
        bool same = true;
        // 300 bytes are the 100 visible pixels of a row at 3 bytes each. The loop stops at the
        // first row that differs.
        for (std::uint32_t y = 0; y < 80 && same; ++y)
            same = std::memcmp(Pixel(*result, 0, y, 3), metal.constScanLine(int(c.top + y)) + c.left * 3, 300) == 0;
        EXPECT_TRUE(same) << "position " << c.x << ", " << c.y;
    }
}

TEST_F(TextureTest, KeepsTheTextureIntactAcrossPhotoSizes)
{
    // One effect serves three photos in a row. If it cropped its stored texture for the small
    // photo, the large result would differ from that of a fresh effect.
    auto effect = Create(Settings("Metal", 1));
    auto small = Photo(100, 80);
    effect->Process(small);
    auto large = Photo(300, 240);
    effect->Process(large);
    EXPECT_TRUE(SamePixels(*large, *Run(Settings("Metal", 1), Photo(300, 240))));
    auto again = Photo(100, 80);
    effect->Process(again);
    EXPECT_TRUE(SamePixels(*again, *small));
}

// The overlay needs a photo; only the generator under it makes frames from nothing.
TEST_F(TextureTest, ANullPhotoIsAnEffectException)
{
    boost::intrusive_ptr<IDataVideo> none;
    EXPECT_THROW(Create(Settings("Metal", 0))->Process(none), EffectException);
}

TEST_F(TextureTest, OpacityZeroLeavesThePhoto)
{
    EXPECT_TRUE(Settings("Metal", 0, 0).IsEmpty());
    auto photo = Photo(50, 40);
    // Holds the original frame, so the pointer check below really means that no new frame was put
    // in its place.
    auto same = photo;
    Create(Settings("Metal", 0, 0))->Process(photo);
    EXPECT_EQ(photo.get(), same.get());
    EXPECT_TRUE(AnyRedLeft(*photo));
}

TEST_F(TextureTest, HalfOpacityMixesPhotoAndTexture)
{
    const QImage metal = Texture("texture/Metal").convertToFormat(QImage::Format_RGB888);
    auto result = Run(Settings("Metal", 1, 50, 0, 0), Photo(100, 80));
    // Alpha 50 % becomes 128 of 255.
    const std::uint8_t* pixel = Pixel(*result, 3, 4, 3);
    const std::uint8_t* texture = metal.constScanLine(4) + 3 * 3;
    // A texture red of 100 gives (255 * 127 + 100 * 128) / 255, about 177.2. The tolerance leaves
    // room for rounding. The photo has no green, so the next line has only the texture term.
    EXPECT_NEAR(pixel[0], (255 * 127 + texture[0] * 128) / 255.0, 1.5);
    EXPECT_NEAR(pixel[1], (texture[1] * 128) / 255.0, 1.5);
}
