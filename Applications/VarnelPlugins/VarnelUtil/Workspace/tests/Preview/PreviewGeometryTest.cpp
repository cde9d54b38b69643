/*
 * Checks the arithmetic behind preview pictures and the order in which preview tasks are served.
 * CoverCrop scales a source until it covers a box and centres the cut, CacheFrameInfo limits the
 * size of cached copies, and PreviewTaskQueue puts raw files behind the others.
 */
#include <VarnelUtil/Workspace/PreviewRendering.h>
#include <VarnelUtil/Workspace/PreviewTaskQueue.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zantro;
using namespace Zantro::Varnel;

TEST(PreviewGeometryTest, PicturesCoverTheBoxAndAreCroppedAroundTheCentre)
{
    struct Case
    {
        const char* name;
        std::uint32_t sourceWidth, sourceHeight, boxWidth, boxHeight;
        // Shifts for subsampled chroma: the crop origin is rounded down to a multiple of 1 <<
        // shift. An x of 45 with shift 1 becomes 44, and a y of 50 with shift 2 becomes 48.
        int shiftW, shiftH;
        std::uint32_t scaledWidth, scaledHeight, x, y;
    };
    // For 1000 x 500 into 100 x 100 the height decides: scaled to 200 x 100, the picture is 100
    // too wide, so x is 50.
    const Case cases[] = {
        {"wide into square", 1000, 500, 100, 100, 0, 0, 200, 100, 50, 0},
        {"wide into odd square", 1000, 500, 90, 90, 0, 0, 180, 90, 45, 0},
        {"wide into odd square, half chroma", 1000, 500, 90, 90, 1, 1, 180, 90, 44, 0},
        {"tall into square", 500, 1000, 100, 100, 0, 0, 100, 200, 0, 50},
        {"tall into square, quarter chroma rows", 500, 1000, 100, 100, 0, 2, 100, 200, 0, 48},
        {"same proportions", 400, 300, 80, 60, 0, 0, 80, 60, 0, 0},
    };
    for (const Case& c : cases) {
        const PreviewCrop crop =
            CoverCrop({c.boxWidth, c.boxHeight, 1, 1}, c.sourceWidth, c.sourceHeight, c.shiftW, c.shiftH);
        EXPECT_EQ(crop.scaled, Conf::FrameInfo(c.scaledWidth, c.scaledHeight, 1, 1)) << c.name;
        EXPECT_EQ(crop.x, c.x) << c.name;
        EXPECT_EQ(crop.y, c.y) << c.name;
    }
}

TEST(PreviewGeometryTest, CacheCopiesAreAtMost160PixelsOnTheSmallerSide)
{
    struct Case
    {
        Conf::FrameInfo frame;
        Conf::FrameInfo cached;
    };
    // 4000 x 3000 is scaled by 160 / 3000, and the width of 213.3 is cut to 213. Frames whose
    // smaller side is 160 or less keep their size.
    const Case cases[] = {
        {{4000, 3000, 1, 1}, {213, 160, 1, 1}}, {{1000, 3000, 1, 1}, {160, 480, 1, 1}},
        {{160, 900, 1, 1}, {160, 900, 1, 1}},   {{161, 161, 2, 3}, {160, 160, 2, 3}},
        {{50, 40, 1, 1}, {50, 40, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CacheFrameInfo(c.frame), c.cached) << c.frame.width << "x" << c.frame.height;
}

namespace {

std::string Serve(const std::vector<std::pair<std::string, bool>>& added)
{
    PreviewTaskQueue queue;
    for (const auto& [name, raw] : added) {
        auto task = std::make_unique<ThreadWorkerParameter>();
        task->key = QString::fromStdString(name);
        task->isRaw = raw ? 1 : 0;
        queue.Push(task);
        // Push takes the task over and leaves the caller's pointer empty.
        EXPECT_FALSE(task);
    }
    std::string served;
    while (auto task = queue.Pop())
        served += task->key.toStdString() + " ";
    EXPECT_TRUE(queue.Empty());
    return served;
}

} // namespace

TEST(PreviewGeometryTest, NewestTasksFirstWithRawFilesBehindTheOthers)
{
    EXPECT_EQ(Serve({{"N1", false}, {"N2", false}, {"N3", false}}), "N3 N2 N1 ");
    // With raw tasks queued, the others are expected in the order they were added, and the raw
    // ones newest first.
    EXPECT_EQ(Serve({{"N1", false}, {"R1", true}, {"N2", false}, {"R2", true}}), "N1 N2 R2 R1 ");
    EXPECT_EQ(Serve({{"N1", false}, {"N2", false}, {"R1", true}}), "N1 N2 R1 ");
    EXPECT_EQ(Serve({{"R1", true}, {"R2", true}}), "R2 R1 ");
}
