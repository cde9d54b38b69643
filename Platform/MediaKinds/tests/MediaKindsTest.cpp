/*
 * Checks the FFmpeg-backed blobs and packets through their public interfaces. The first test
 * covers copying and allocation limits; the second follows one AVPacket from CreatePacket into a
 * packet object and on to a payload blob that shares its bytes.
 */
#include <AvBridge/Packets.h>
#include <MediaKinds/BlobFF.h>
#include <MediaKinds/DataPacketFF.h>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/packet.h>
}

#include <cstring>
#include <limits>

namespace Zantro::Proc {
namespace {

TEST(BlobFF, CopiesAndAllocates)
{
    const std::uint8_t bytes[] = {1, 2, 3};
    const auto copy = BlobFF::Create(bytes, sizeof(bytes));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSize(), 3u);
    EXPECT_NE(copy->GetConstData(), bytes);
    EXPECT_EQ(std::memcmp(copy->GetConstData(), bytes, 3), 0);
    // Zero bytes still give a blob, not null; the result is dereferenced directly.
    EXPECT_EQ(BlobFF::Create(0)->GetSize(), 0u);
    EXPECT_EQ(BlobFF::Create(std::numeric_limits<std::size_t>::max()), nullptr);
}

TEST(DataPacketFF, WrapsTheAVPacket)
{
    AVPacketPtr avPacket = CreatePacket(4);
    ASSERT_TRUE(avPacket);
    EXPECT_EQ(avPacket->size, 4);
    std::memcpy(avPacket->data, "\x00\x00\x01\x65", 4);
    avPacket->flags |= AV_PKT_FLAG_KEY;
    // Taken before the move, which empties avPacket; it stays valid as long as packet lives.
    const AVPacket* raw = avPacket.get();
    // Four different numbers, so swapped arguments or getters would show.
    const auto packet = DataPacketFF::Create(std::move(avPacket), 1, 10, 9, 2);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->GetAVPacket(), raw);
    EXPECT_TRUE(packet->IsKeyFrame());
    EXPECT_EQ(packet->GetMediaType(), 1);
    EXPECT_EQ(packet->GetTime(), 10);
    EXPECT_EQ(packet->GetDecodeTime(), 9);
    EXPECT_EQ(packet->GetDuration(), 2);
    EXPECT_EQ(packet->GetPayloadSize(), 4);

    // The payload shares the packet's buffer and keeps it alive: writes reach the packet.
    boost::intrusive_ptr<IBlob> payload;
    packet->GetPayload(payload);
    ASSERT_TRUE(payload);
    // Overwrites the 0x65 copied in above, and raw must see it.
    payload->GetData()[3] = 0x41;
    EXPECT_EQ(raw->data[3], 0x41);

    EXPECT_EQ(DataPacketFF::Create(nullptr, 1, 0, 0, 0), nullptr);
    EXPECT_EQ(CreatePacket(std::numeric_limits<std::size_t>::max()), nullptr);
}

} // namespace
} // namespace Zantro::Proc
