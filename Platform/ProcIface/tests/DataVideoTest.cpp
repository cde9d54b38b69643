/*
 * Checks in-memory frames, plane views and the copy helpers against bytes worked out by hand.
 * Frames come from MakeFrame; Number gives plane 0 a position pattern and At reads single bytes
 * back. Many tests write through one handle and read through another, which shows whether two
 * frames share pixels, and they also read just outside the written area to catch overruns. The
 * order inside a test matters: a pattern is laid down before the clone or region that is expected
 * to carry it.
 */
#include <ProcIface/DataVideoCopy.h>
#include <ProcIface/FactoryDataVideo.h>
#include <ProcIface/ProcException.h>

#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/Color.h>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

namespace Zantro::Proc {
namespace {

using Frame = boost::intrusive_ptr<IDataVideo>;

Frame MakeFrame(PixFmt format, std::uint32_t width, std::uint32_t height)
{
    return FactoryDataVideo::Create()->CreateFrame(format, Conf::FrameInfo(width, height));
}

// Plane 0 byte (x, y) set to a value that identifies its position.
void Number(const Frame& frame)
{
    // Byte (3, 2) gets 3 + 32 = 35. Values are unique within 16 bytes by 16 rows; larger planes
    // wrap modulo 256.
    const PlaneWritable plane = frame->GetPlane(0);
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y)
        for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
            *plane.GetOffsetPtr(x, y) = static_cast<std::uint8_t>(x + 16 * y);
}

// x counts bytes, not pixels, so pixel 5 of an RGB24 row starts at x = 15. Reading goes through
// GetConstPlane because asking a view for a writable plane separates it from its source.
std::uint8_t At(const Frame& frame, std::uint32_t x, std::uint32_t y, std::uint8_t plane = 0)
{
    return *frame->GetConstPlane(plane).GetOffsetPtr(x, y);
}

TEST(DataVideo, NewFrameHasTheFormatsPlanesZeroedAndAligned)
{
    struct Case
    {
        PixFmt format;
        int planes;
        std::uint32_t rowBytes1; // plane 1 row bytes for a 5x3 frame
        std::uint32_t rows1;
    };
    // Subsampled chroma rounds up: at 5x3, 4:2:0 has (5 + 1) / 2 = 3 bytes and (3 + 1) / 2 = 2
    // rows, while YUV440P halves the rows only. Plane 1 of PAL8 is the palette, 256 entries of 4
    // bytes in one row.
    const Case cases[] = {
        {PIX_FMT_RGB24, 1, 0, 0},   {PIX_FMT_GRAY8, 1, 0, 0},    {PIX_FMT_BGRA, 1, 0, 0},
        {PIX_FMT_YUV420P, 3, 3, 2}, {PIX_FMT_YUVJ444P, 3, 5, 3}, {PIX_FMT_YUVA420P, 4, 3, 2},
        {PIX_FMT_PAL8, 2, 1024, 1}, {PIX_FMT_YUV440P, 3, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const Frame frame = MakeFrame(c.format, 5, 3);
        EXPECT_EQ(frame->GetPixFmt(), c.format);
        EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(5, 3));
        // A wrong count ends the test here, because the checks below index planes by it.
        ASSERT_EQ(frame->GetPlaneCount(), c.planes);
        const PlaneReadOnly plane0 = frame->GetConstPlane(0);
        EXPECT_EQ(plane0.GetWidth(), 5u * PixFmtDescription::Find(c.format)->GetBytesPerPixel(0));
        EXPECT_EQ(plane0.GetHeight(), 3u);
        // 32 divides kPixelAlignment (64), so rows placed on that boundary pass.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(plane0.GetData()) % 32, 0u);
        EXPECT_EQ(plane0.GetPitch() % 32, 0);
        EXPECT_EQ(*plane0.GetOffsetPtr(plane0.GetWidth() - 1, 2), 0);
        if (c.planes > 1) {
            EXPECT_EQ(frame->GetConstPlane(1).GetWidth(), c.rowBytes1);
            EXPECT_EQ(frame->GetConstPlane(1).GetHeight(), c.rows1);
        }
        // Valid indexes end at count - 1; the next one must throw rather than yield an empty view.
        EXPECT_THROW(frame->GetConstPlane(static_cast<std::uint8_t>(c.planes)), ProcException);
    }
}

// Large frames reuse released memory of their size; a reused frame is zeroed like a new one
// and a deep copy into it holds exactly its source.
TEST(DataVideo, ReleasedMemoryOfALargeFrameIsReusedAndZeroedAgain)
{
    // Where the allocator puts a frame depends on what the process allocated before.
    Zantro::Testing::InAProcessOfItsOwn([] {
        // Only the address outlives the block below; holding the frame itself would keep its
        // memory from being released.
        const std::uint8_t* first = nullptr;
        {
            // 2048 x 1024 bytes is 2 MiB, above the 1 MiB from which AllocatePixels maps and pools
            // blocks.
            const Frame frame = MakeFrame(PIX_FMT_GRAY8, 2048, 1024);
            first = frame->GetConstPlane(0).GetData();
            // Dirties the memory, so the zeros checked later can only come from clearing it again.
            frame->Fill(Color(255, 255, 255));
        }
        const Frame again = MakeFrame(PIX_FMT_GRAY8, 2048, 1024);
        // The pool matches by exact block size, so an equal format and size gets back the block
        // just released.
        EXPECT_EQ(again->GetConstPlane(0).GetData(), first);
        EXPECT_EQ(At(again, 0, 0), 0);
        EXPECT_EQ(At(again, 2047, 1023), 0);
        EXPECT_EQ(At(again, 1000, 500), 0);

        Number(again);
        const Frame copy = again->Clone(IDataVideo::CLONE_DEEP);
        // The rows and columns include both ends. The last byte is 2047 + 16 * 1023 = 18415,
        // stored as 239.
        for (std::uint32_t y : {0u, 511u, 1023u})
            for (std::uint32_t x : {0u, 1u, 2047u})
                EXPECT_EQ(At(copy, x, y), At(again, x, y));
    });
}

TEST(DataVideo, UnknownFormatAndUnaddressableSizesThrow)
{
    EXPECT_THROW(MakeFrame(static_cast<PixFmt>(77), 4, 4), ProcException);
    // One row would take 0x40000000 * 4 = 2^32 bytes, one more than a 32-bit plane width can hold.
    EXPECT_THROW(MakeFrame(PIX_FMT_BGRA, 0x40000000, 1), ProcException);
    // Here a row fits, at 2^25 bytes, but 2^23 rows make 2^48 bytes in all. The failure must be a
    // ProcException; std::bad_alloc would not pass.
    EXPECT_THROW(MakeFrame(PIX_FMT_BGRA, 0x800000, 0x800000), ProcException);
    // An empty frame is valid, not an error.
    EXPECT_NO_THROW(MakeFrame(PIX_FMT_RGB24, 0, 0));
}

TEST(DataVideo, DeepCloneIsIndependent)
{
    const Frame frame = MakeFrame(PIX_FMT_GRAY8, 4, 4);
    Number(frame);
    frame->SetTime(11);
    frame->SetDuration(22);
    const Frame copy = frame->Clone(IDataVideo::CLONE_DEEP);
    EXPECT_NE(copy->GetConstPlane(0).GetData(), frame->GetConstPlane(0).GetData());
    EXPECT_EQ(At(copy, 3, 2), At(frame, 3, 2));
    EXPECT_EQ(copy->GetTime(), 11);
    EXPECT_EQ(copy->GetDuration(), 22);
    *copy->GetPlane(0).GetOffsetPtr(3, 2) = 200;
    *frame->GetPlane(0).GetOffsetPtr(0, 0) = 100;
    // Each frame keeps its numbered byte where the other was written: 3 + 16 * 2 = 35 here and 0
    // at (0, 0).
    EXPECT_EQ(At(frame, 3, 2), 3 + 32);
    EXPECT_EQ(At(copy, 0, 0), 0);
}

TEST(DataVideo, SharedCloneWritesReachBoth)
{
    const Frame frame = MakeFrame(PIX_FMT_RGB24, 4, 4);
    const Frame shared = frame->Clone(IDataVideo::CLONE_SHARED);
    // The clone is an object of its own, which lets it take a region while the original keeps its
    // full size; only the pixels are common.
    EXPECT_NE(shared.get(), frame.get());
    *shared->GetPlane(0).GetOffsetPtr(5, 1) = 7;
    EXPECT_EQ(At(frame, 5, 1), 7);
    *frame->GetPlane(0).GetOffsetPtr(0, 3) = 9;
    EXPECT_EQ(At(shared, 0, 3), 9);
}

TEST(DataVideo, ViewCloneSharesPixelsButNeverWritesTheSource)
{
    const Frame frame = MakeFrame(PIX_FMT_GRAY8, 4, 4);
    Number(frame);
    const Frame view = frame->Clone(IDataVideo::CLONE_VIEW);
    // Until something is written, the view reads the source's own bytes.
    EXPECT_EQ(view->GetConstPlane(0).GetData(), frame->GetConstPlane(0).GetData());

    *view->GetPlane(0).GetOffsetPtr(1, 1) = 250;
    // The source keeps 1 + 16 = 17, so the writable plane handed out above lies in other memory.
    EXPECT_EQ(At(frame, 1, 1), 17);
    EXPECT_EQ(At(view, 1, 1), 250);
    // A byte that was not written must come along when the view gets its own pixels: 2 + 48 = 50.
    EXPECT_EQ(At(view, 2, 3), 50);

    // Neither may a shared clone of a view, nor Fill on it.
    const Frame view2 = frame->Clone(IDataVideo::CLONE_VIEW)->Clone(IDataVideo::CLONE_SHARED);
    // The intermediate view is already gone here, so view2 itself has to keep the pixels alive and
    // carry on the protection of the source.
    view2->Fill(Color::White());
    EXPECT_EQ(At(frame, 0, 0), 0);
    EXPECT_EQ(At(view2, 0, 0), 255);
}

TEST(DataVideo, UnknownCloneModeThrows)
{
    // A mode that is not known must fail, not fall back to some kind of sharing.
    EXPECT_THROW(MakeFrame(PIX_FMT_GRAY8, 2, 2)->Clone(3), ProcException);
}

TEST(DataVideo, RegionWritesReachTheParent)
{
    const Frame frame = MakeFrame(PIX_FMT_YUV420P, 8, 6);
    Number(frame);
    const Frame region = frame->Clone(IDataVideo::CLONE_SHARED);
    // Coordinates are luma pixels: columns and rows 2 to 5. In 4:2:0 the chroma planes halve them,
    // giving 2x2 samples from (1, 1).
    region->SetRegion(2, 2, 4, 4);
    EXPECT_EQ(region->GetFrameInfo(), Conf::FrameInfo(4, 4));
    EXPECT_EQ(region->GetConstPlane(0).GetWidth(), 4u);
    EXPECT_EQ(region->GetConstPlane(1).GetWidth(), 2u);
    EXPECT_EQ(region->GetConstPlane(1).GetHeight(), 2u);
    EXPECT_EQ(At(region, 0, 0), At(frame, 2, 2));

    region->Fill(Color::White());
    EXPECT_EQ(At(frame, 2, 2), 235);
    EXPECT_EQ(At(frame, 5, 5), 235);
    // Column 6 is the first one right of the region and keeps its number, 86. The chroma checks
    // below do the same: samples inside become 128, while neighbours at (0, 0) and (3, 0) stay 0
    // as created.
    EXPECT_EQ(At(frame, 6, 5), 6 + 80);
    EXPECT_EQ(At(frame, 1, 1, 1), 128);
    EXPECT_EQ(At(frame, 2, 2, 2), 128);
    EXPECT_EQ(At(frame, 0, 0, 1), 0);
    EXPECT_EQ(At(frame, 3, 0, 2), 0);
}

TEST(DataVideo, RegionOutsideTheFrameIsRejected)
{
    struct Case
    {
        PixFmt format;
        std::uint32_t x, y, width, height;
        bool accepted;
    };
    // 0xFFFFFFFF + 2 wraps to 1 in 32 bits, so that case passes a bounds check unless the sum is
    // wider. With 4:2:0, an odd x or a width of 3 ending inside the frame would split a chroma
    // sample and is refused; 4:4:4 has no such limit.
    const Case cases[] = {
        {PIX_FMT_RGB24, 0, 0, 8, 6, true},    {PIX_FMT_RGB24, 7, 5, 1, 1, true},
        {PIX_FMT_RGB24, 7, 5, 2, 1, false},   {PIX_FMT_RGB24, 0, 6, 1, 1, false},
        {PIX_FMT_RGB24, 0, 0, 9, 6, false},   {PIX_FMT_RGB24, 0xFFFFFFFF, 0, 2, 1, false},
        {PIX_FMT_YUV420P, 1, 0, 2, 2, false}, {PIX_FMT_YUV420P, 2, 2, 3, 2, false},
        {PIX_FMT_YUV420P, 2, 2, 6, 4, true},  {PIX_FMT_YUV444P, 1, 1, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.x << "," << c.y << " " << c.width << "x" << c.height);
        const Frame frame = MakeFrame(c.format, 8, 6);
        if (c.accepted) {
            EXPECT_NO_THROW(frame->SetRegion(c.x, c.y, c.width, c.height));
            EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(c.width, c.height));
        } else {
            EXPECT_THROW(frame->SetRegion(c.x, c.y, c.width, c.height), ProcException);
            // A refused region leaves the frame as it was, so a caller may catch the exception and
            // go on using it.
            EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(8, 6));
        }
    }
}

TEST(DataVideo, NestedRegionsAndDeepCloneOfARegion)
{
    const Frame frame = MakeFrame(PIX_FMT_GRAY8, 8, 8);
    Number(frame);
    const Frame region = frame->Clone(IDataVideo::CLONE_SHARED);
    region->SetRegion(2, 2, 5, 5);
    // The second region is relative to the first: (2, 2) plus (1, 1) is (3, 3) in the parent.
    region->SetRegion(1, 1, 3, 3);
    EXPECT_EQ(At(region, 0, 0), At(frame, 3, 3));
    const Frame copy = region->Clone(IDataVideo::CLONE_DEEP);
    EXPECT_EQ(copy->GetFrameInfo(), Conf::FrameInfo(3, 3));
    EXPECT_EQ(At(copy, 2, 2), At(frame, 5, 5));
    // The limit is the current 3x3 region, not the parent: 1 + 3 = 4 exceeds 3 although the parent
    // has room.
    EXPECT_THROW(region->SetRegion(1, 1, 3, 3), ProcException);
}

TEST(DataVideo, FillWritesTheColourInEachLayout)
{
    const Color color(10, 20, 30, 40);
    struct Case
    {
        PixFmt format;
        std::vector<std::uint8_t> plane0; // bytes of the first pixel
    };
    // Bytes are listed in memory order. The unused byte of RGB0 and 0BGR is filled with 255, and
    // PAL8 pixels all take index 0.
    const Case cases[] = {
        {PIX_FMT_RGB24, {10, 20, 30}},     {PIX_FMT_BGR24, {30, 20, 10}},
        {PIX_FMT_RGBA, {10, 20, 30, 40}},  {PIX_FMT_BGRA, {30, 20, 10, 40}},
        {PIX_FMT_ARGB, {40, 10, 20, 30}},  {PIX_FMT_ABGR, {40, 30, 20, 10}},
        {PIX_FMT_RGB0, {10, 20, 30, 255}}, {PIX_FMT_0BGR, {255, 30, 20, 10}},
        {PIX_FMT_GRAY8, {color.y()}},      {PIX_FMT_PAL8, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const Frame frame = MakeFrame(c.format, 3, 2);
        frame->Fill(color);
        // The length of plane0 is also the pixel size, so it serves as the step from one pixel to
        // the next.
        const PlaneReadOnly plane = frame->GetConstPlane(0);
        for (std::uint32_t y = 0; y < 2; ++y)
            for (std::uint32_t x = 0; x < 3; ++x)
                for (std::size_t b = 0; b < c.plane0.size(); ++b)
                    EXPECT_EQ(*plane.GetOffsetPtr(x * c.plane0.size() + b, y), c.plane0[b]);
    }
    const Frame palette = MakeFrame(PIX_FMT_PAL8, 3, 2);
    palette->Fill(color);
    // For PAL8 the colour goes into palette entry 0, stored as blue, green, red, alpha.
    const std::uint8_t* entry = palette->GetConstPlane(1).GetData();
    EXPECT_EQ(std::vector<std::uint8_t>(entry, entry + 4), (std::vector<std::uint8_t>{30, 20, 10, 40}));
}

TEST(DataVideo, FillPlanarUsesTheRangeOfTheFormat)
{
    struct Case
    {
        PixFmt format;
        Color color;
        std::uint8_t y, u, v;
    };
    // Full-range red gives y 76.245, u 128 - 43.03 and v near 255.5, hence 76, 85 and a clamped
    // 255. Limited-range white is 16 + 219 = 235.
    const Case cases[] = {
        {PIX_FMT_YUVJ444P, Color::White(), 255, 128, 128}, {PIX_FMT_YUV444P, Color::White(), 235, 128, 128},
        {PIX_FMT_YUV444P, Color::Black(), 16, 128, 128},   {PIX_FMT_YUVJ420P, Color(255, 0, 0), 76, 85, 255},
        {PIX_FMT_YUV420P, Color(0, 0, 255), 41, 240, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const Frame frame = MakeFrame(c.format, 3, 3);
        frame->Fill(c.color);
        EXPECT_EQ(At(frame, 2, 2, 0), c.y);
        // For 4:2:0 a 3x3 frame has 2x2 chroma samples, so (1, 1) is the last one and exists only
        // because sizes round up.
        EXPECT_EQ(At(frame, 1, 1, 1), c.u);
        EXPECT_EQ(At(frame, 1, 1, 2), c.v);
    }
    const Frame alpha = MakeFrame(PIX_FMT_YUVA444P, 2, 2);
    alpha->Fill(Color::Black(Color::TRANSPARENT));
    EXPECT_EQ(At(alpha, 1, 1, 3), 0);
}

TEST(DataVideo, FillPlanarRgbPutsEachComponentInItsPlane)
{
    const Frame frame = MakeFrame(PIX_FMT_GBRP, 3, 2);
    frame->Fill(Color(10, 20, 30));
    // GBRP stores its planes as green, blue, red; (2, 1) is the last pixel, so the whole plane has
    // to be reached.
    EXPECT_EQ(At(frame, 2, 1, 0), 20);
    EXPECT_EQ(At(frame, 2, 1, 1), 30);
    EXPECT_EQ(At(frame, 2, 1, 2), 10);
}

TEST(DataVideo, ExtraAlphaPlaneIsACopyThatFollowsRegionAndClone)
{
    const Frame frame = MakeFrame(PIX_FMT_BGRA, 4, 4);
    Frame mask = MakeFrame(PIX_FMT_GRAY8, 4, 4);
    Number(mask);
    frame->SetExtraAlphaPlane(1, mask->GetConstPlane(0));
    // With the mask released, the values read below must come from the frame's own copy.
    mask.reset();
    EXPECT_TRUE(frame->GetExtraAlphaPlane(0).IsEmpty());
    EXPECT_EQ(*frame->GetExtraAlphaPlane(1).GetOffsetPtr(3, 3), 3 + 48);

    const Frame copy = frame->Clone(IDataVideo::CLONE_DEEP);
    copy->SetRegion(1, 2, 2, 2);
    // The region is in pixels, and the mask has one byte per pixel, so its origin moves to byte
    // (1, 2), value 33, whatever the pixel size of BGRA.
    EXPECT_EQ(*copy->GetExtraAlphaPlane(1).GetOffsetPtr(0, 0), 1 + 32);
    EXPECT_EQ(copy->GetExtraAlphaPlane(1).GetWidth(), 2u);

    // Setting an empty view removes the plane.
    frame->SetExtraAlphaPlane(1, PlaneReadOnly());
    EXPECT_TRUE(frame->GetExtraAlphaPlane(1).IsEmpty());
    EXPECT_THROW(frame->SetExtraAlphaPlane(2, copy->GetConstPlane(0)), ProcException);
}

TEST(PlaneTemplate, SubplaneAndOffsets)
{
    std::uint8_t bytes[4 * 10] = {};
    const PlaneWritable plane(bytes, 10, 8, 4);
    const PlaneWritable sub = plane.MakeSubplane(2, 1, 4, 2);
    // Row 1 at pitch 10 plus byte 2 is offset 12; the sub-view keeps the pitch, so its (3, 1) is
    // 12 + 10 + 3 = 25.
    EXPECT_EQ(sub.GetData(), bytes + 12);
    EXPECT_EQ(sub.GetOffsetPtr(3, 1), bytes + 25);
    const PlaneReadOnly readOnly = sub;
    EXPECT_EQ(readOnly.GetPitch(), 10);
    // 5 + 4 = 9 exceeds the width of 8. The two padding bytes up to the pitch do not count as
    // room.
    EXPECT_THROW(plane.MakeSubplane(5, 0, 4, 1), ProcException);
    EXPECT_THROW(plane.MakeSubplane(0, 3, 1, 2), ProcException);
}

TEST(CopyPlane, CopiesEqualSizesAcrossPitchesAndRejectsOthers)
{
    // Rows are 3 bytes wide at pitch 5; the zeros are padding that must not reach the tightly
    // packed destination.
    std::uint8_t from[2 * 5] = {1, 2, 3, 0, 0, 4, 5, 6, 0, 0};
    std::uint8_t to[2 * 3] = {};
    CopyPlane(PlaneReadOnly(from, 5, 3, 2), PlaneWritable(to, 3, 3, 2));
    EXPECT_EQ(std::vector<std::uint8_t>(to, to + 6), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_THROW(CopyPlane(PlaneReadOnly(from, 5, 4, 2), PlaneWritable(to, 3, 3, 2)), ProcException);
    EXPECT_THROW(CopyPlane(PlaneReadOnly(from, 5, 3, 1), PlaneWritable(to, 3, 3, 2)), ProcException);
}

TEST(CopyDataVideo, PastesAtAnOffsetAndClips)
{
    struct Case
    {
        int x, y;
        std::uint32_t dx, dy; // a destination pixel that receives source (sx, sy)
        std::uint32_t sx, sy;
    };
    // An offset is where the source's top left pixel lands, and may be negative: at (-1, -2),
    // destination (0, 0) receives source (1, 2). At (5, 5) only one source pixel fits.
    const Case cases[] = {{0, 0, 0, 0, 0, 0}, {2, 1, 3, 2, 1, 1}, {-1, -2, 0, 0, 1, 2}, {5, 5, 5, 5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const Frame source = MakeFrame(PIX_FMT_RGB24, 3, 3);
        Number(source);
        const Frame destination = MakeFrame(PIX_FMT_RGB24, 6, 6);
        destination->Fill(Color(99, 99, 99));
        CopyDataVideo(source, destination, c.x, c.y);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(At(destination, c.dx * 3 + b, c.dy), At(source, c.sx * 3 + b, c.sy));
        // None of the four offsets covers pixel (5, 0), so it must keep the fill.
        EXPECT_EQ(At(destination, 5 * 3, 0), 99);
    }
}

TEST(CopyDataVideo, PlanarChromaAndFormatMismatch)
{
    const Frame source = MakeFrame(PIX_FMT_YUV420P, 4, 4);
    source->Fill(Color::White());
    const Frame destination = MakeFrame(PIX_FMT_YUV420P, 8, 8);
    // The luma offset (4, 2) becomes (2, 1) in the chroma planes.
    CopyDataVideo(source, destination, 4, 2);
    EXPECT_EQ(At(destination, 4, 2), 235);
    EXPECT_EQ(At(destination, 3, 2), 0);
    EXPECT_EQ(At(destination, 2, 1, 1), 128);
    EXPECT_EQ(At(destination, 1, 1, 1), 0);
    // Copying does not convert between formats; a mismatch throws.
    EXPECT_THROW(CopyDataVideo(source, MakeFrame(PIX_FMT_RGB24, 8, 8), 0, 0), ProcException);
}

} // namespace
} // namespace Zantro::Proc
