/*
 * Checks ioPath on joining and splitting, with a non-ASCII name to cover UTF-8, and on file
 * queries, which answer for a missing file instead of throwing.
 */
#include <CoreIface/IoPath.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace Zantro;

TEST(IoPath, JoinsAndSplits)
{
    const ioPath path = ioPath("/photos") / "trip" / "été.jpg";
    EXPECT_EQ(path.utf8string(), "/photos/trip/été.jpg");
    EXPECT_EQ(path.filename().utf8string(), "été.jpg");
    EXPECT_EQ(path.stem().utf8string(), "été");
    EXPECT_EQ(path.extension(), ".jpg");
    EXPECT_EQ(path.parent_path().utf8string(), "/photos/trip");
    // path is const, so the new extension appears in a returned copy.
    EXPECT_EQ(path.replace_extension(".png").utf8string(), "/photos/trip/été.png");
    EXPECT_TRUE(ioPath().empty());
}

TEST(IoPath, FileQueriesDoNotThrow)
{
    const ioPath missing("/nonexistent/file.jpg");
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.file_size(), 0u);
    EXPECT_EQ(missing.last_write_time(), 0);

    const ioPath file = ioPath(testing::TempDir()) / "iopath-test.bin";
    // The temporary stream is closed at the end of this statement, so all five bytes are written
    // before the size is read.
    std::ofstream(file.native()) << "12345";
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.file_size(), 5u);
    EXPECT_GT(file.last_write_time(), 1600000000);
}
