/*
 * Checks which containers and codecs are reported as working with a global header, using names as
 * FFmpeg spells them.
 */
#include <DataTools/GlobalHeaders.h>

#include <gtest/gtest.h>

namespace Zantro::Conf {
namespace {

TEST(GlobalHeaders, ContainersByFFmpegsFlag)
{
    struct Case
    {
        const char* format;
        bool global;
    };
    // The expected values follow the flags of the linked FFmpeg's muxers; an unknown name must
    // give false rather than fail.
    for (const Case& c : {Case{"mp4", true}, Case{"mov", true}, Case{"matroska", true}, Case{"mpegts", false},
                          Case{"mpeg", false}, Case{"no-such-format", false}})
        EXPECT_EQ(FormatHasGlobalHeader(c.format), c.global) << c.format;
}

TEST(GlobalHeaders, CodecsThatNeedTheirConfiguration)
{
    EXPECT_TRUE(CodecHasGlobalHeader("h264"));
    EXPECT_TRUE(CodecHasGlobalHeader("aac"));
    EXPECT_FALSE(CodecHasGlobalHeader("mjpeg"));
    EXPECT_FALSE(CodecHasGlobalHeader("pcm_s16le"));
}

} // namespace
} // namespace Zantro::Conf
