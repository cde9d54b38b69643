/*
 * Works out presentation times for H.264 packets that arrive in decode order. AddPacket holds a
 * group in pending_ until a non-B frame or a null packet ends it; CloseGroup then stamps the group
 * and moves it to output_, where GetPacket takes entries one by one, still in decode order. The
 * last group comes out only after a null packet.
 */
#include "H264PTSRestorer.h"

#include "H264CodecParser.h"

namespace Zantro::Proc::CodecParsers {
namespace {

constexpr std::int32_t SLICE_B = 1;
constexpr std::int64_t NONE = IDataPacket::NO_TIMESTAMP;

// t + steps × duration, wrapping instead of overflowing on hostile time stamps.
std::int64_t Offset(std::int64_t t, std::int64_t steps, std::int64_t duration)
{
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(t) +
                                     static_cast<std::uint64_t>(steps) * static_cast<std::uint64_t>(duration));
}

} // namespace

H264PTSRestorer::H264PTSRestorer(bool lengthPrefixed, std::size_t lengthSize)
    : lengthPrefixed_(lengthPrefixed), lengthSize_(lengthSize)
{}

H264PTSRestorer::~H264PTSRestorer() = default;

void H264PTSRestorer::AddPacket(const PacketPtr& packet)
{
    std::int32_t sliceType = -1;
    std::int64_t dts = NONE;
    if (packet) {
        sliceType = H264_GetFrameInfo(packet, lengthPrefixed_, lengthSize_).slice_type;
        dts = packet->GetDecodeTime();
    } else if (pending_.empty()) {
        return;
    }
    // A packet without a slice has type -1 and closes the group too. CloseGroup may fill in a
    // missing dts, which the new packet is then queued with.
    if (!pending_.empty() && sliceType != SLICE_B)
        CloseGroup(dts);
    if (!packet)
        return;
    if (pending_.empty())
        firstIsB_ = sliceType == SLICE_B;
    pending_.push_back({packet, packet->GetTime(), dts});
}

void H264PTSRestorer::CloseGroup(std::int64_t& dts)
{
    const auto n = static_cast<std::int64_t>(pending_.size());
    const std::int64_t duration = pending_.front().packet->GetDuration();
    // The packet that ends the group stands at step n. With duration 40 and pending decode times
    // 0, none, 80, a missing dts becomes 0 + 3 × 40 = 120, and the gap is filled with 120 - 2 × 40
    // = 40.
    if (dts == NONE) {
        std::int64_t i = 0;
        for (const PTSRestorerEntry& entry : pending_) {
            if (entry.dts != NONE) {
                dts = Offset(entry.dts, n - i, duration);
                break;
            }
            ++i;
        }
    }
    if (dts != NONE) {
        std::int64_t i = 0;
        for (PTSRestorerEntry& entry : pending_) {
            if (entry.dts == NONE)
                entry.dts = Offset(dts, -(n - i), duration);
            ++i;
        }
    }
    const auto presentation = [](std::int64_t t, std::int64_t ownDuration) {
        return t == NONE ? NONE : Offset(t, -1, ownDuration);
    };
    const PTSRestorerEntry& first = pending_.front();
    // With duration 40, decode times 0, 40, 80 and the next frame at 120, the reference frame gets
    // 80 and the B frames 0 and 40. Splicing it out first keeps the loop below from stamping it
    // again.
    if (!firstIsB_) {
        pending_.front().pts = presentation(dts, first.packet->GetDuration());
        output_.splice(output_.end(), pending_, pending_.begin());
    }
    for (PTSRestorerEntry& entry : pending_)
        entry.pts = presentation(entry.dts, entry.packet->GetDuration());
    output_.splice(output_.end(), pending_);
}

PTSRestorerEntry H264PTSRestorer::GetPacket()
{
    if (output_.empty())
        return {};
    PTSRestorerEntry entry = std::move(output_.front());
    output_.pop_front();
    return entry;
}

void H264PTSRestorer::Reset()
{
    firstIsB_ = false;
    pending_.clear();
    output_.clear();
}

} // namespace Zantro::Proc::CodecParsers
