/*
 * Blends an effect's result with its input, by one overall amount and by a grey mask, and keeps
 * reusable frames so that repeated mixes stay cheap. MixedCopy drives it: where a mask covers a
 * packed frame it finds the box around the mask's non-zero part and works there alone, else it
 * runs MixBack and MixByMask over a deep copy. A MixFrame carries state from one step to the next:
 * the input it was copied from, the box last mixed and the last mask. RenewSpareMixFrames replaces
 * frames that cannot be written again, and FillSpareMixFrame loads one with an input ahead of its
 * first step.
 */
#include "FrameMix.h"

#include <ConfIface/PixFmtDescription.h>
#include <PixelKernels/BlendKernels.h>
#include <ProcIface/DataVideoCopy.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Zantro::PictureCore::Internal {

// Compares address, pitch and size of plane 0 and reads no pixel, so equal pictures in two buffers
// count as different. A change written into the same memory goes unnoticed.
bool SamePixels(const Proc::IDataVideo& a, const Proc::IDataVideo& b)
{
    const Proc::PlaneReadOnly x = a.GetConstPlane(0);
    const Proc::PlaneReadOnly y = b.GetConstPlane(0);
    return x.GetData() == y.GetData() && x.GetPitch() == y.GetPitch() && x.GetWidth() == y.GetWidth() &&
           x.GetHeight() == y.GetHeight();
}

cv::Mat PlaneView(const Proc::IDataVideo& frame, int type)
{
    const Proc::PlaneReadOnly plane = frame.GetConstPlane(0);
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    // cv::Mat takes no const pointer, hence the cast: callers may only read through this matrix.
    // The size is the frame's, in pixels, so the channels of `type` have to match the bytes per
    // pixel.
    return cv::Mat(int(info.height), int(info.width), type, const_cast<std::uint8_t*>(plane.GetData()),
                   std::size_t(plane.GetPitch()));
}

cv::Mat WritableView(Proc::IDataVideo& frame, int type)
{
    const Proc::PlaneWritable plane = frame.GetPlane(0);
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    return cv::Mat(int(info.height), int(info.width), type, plane.GetData(), std::size_t(plane.GetPitch()));
}

bool CanMix(const Proc::IDataVideo& a, const Proc::IDataVideo& b)
{
    const Conf::FrameInfo& x = a.GetFrameInfo();
    const Conf::FrameInfo& y = b.GetFrameInfo();
    return x.width == y.width && x.height == y.height && a.GetPixFmt() == b.GetPixFmt() &&
           a.GetPlaneCount() == b.GetPlaneCount();
}

void MixBack(Proc::IDataVideo& result, const Proc::IDataVideo& input, int amount)
{
    amount = std::clamp(amount, 0, 255);
    // Nothing to mix: the result's planes are not even asked for writing.
    if (amount == 0)
        return;
    for (int i = 0; i < result.GetPlaneCount(); ++i) {
        Proc::PlaneWritable out = result.GetPlane(std::uint8_t(i));
        const Proc::PlaneReadOnly in = input.GetConstPlane(std::uint8_t(i));
        // Plane widths are in bytes, so each sample, alpha included, is mixed alike. An amount of
        // 51 gives the input 51/255, a fifth.
        Proc::BlendPlaneConstAlpha(out.GetData(), std::int32_t(out.GetPitch()), in.GetData(),
                                   std::int32_t(in.GetPitch()), out.GetWidth(), out.GetHeight(), std::uint32_t(amount));
    }
}

void MixByMask(Proc::IDataVideo& result, const Proc::IDataVideo& input, const Proc::IDataVideo& mask)
{
    const PixFmtDescription* d = PixFmtDescription::Find(result.GetPixFmt());
    // Planar and unknown formats count one byte per pixel; in every format just plane 0 is mixed.
    const std::uint32_t bytes = d && !d->IsPlanar() ? std::uint32_t(d->GetBytesPerPixel(0)) : 1;
    const Proc::PlaneReadOnly weights = mask.GetConstPlane(0);
    Proc::PlaneWritable out = result.GetPlane(0);
    const Proc::PlaneReadOnly in = input.GetConstPlane(0);
    // A 4000-byte row of BGRA is 1000 pixels, to compare with the mask's one byte per pixel.
    // Pixels beyond a smaller mask keep the result.
    const std::uint32_t width = std::min(out.GetWidth() / bytes, weights.GetWidth());
    const std::uint32_t height = std::min(out.GetHeight(), weights.GetHeight());
    // The input's share of each sample, for the blending kernel: 255 - w of the pixel's weight w.
    std::vector<std::uint8_t> share(std::size_t(width) * bytes);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* m = weights.GetOffsetPtr(0, y);
        if (bytes == 4) {
            // Four samples of a pixel at once.
            for (std::uint32_t x = 0; x < width; ++x) {
                // The multiplication repeats one byte four times: a weight of 55 gives a share of
                // 200 (0xC8), so 0xC8C8C8C8. As the bytes are equal, byte order does not matter.
                const std::uint32_t four = (255u - m[x]) * 0x01010101u;
                std::memcpy(&share[std::size_t(x) * 4], &four, 4);
            }
        } else {
            for (std::uint32_t x = 0; x < width; ++x)
                std::fill_n(&share[std::size_t(x) * bytes], bytes, std::uint8_t(255 - m[x]));
        }
        // One row per call, as `share` holds a single row and is filled again for the next; the
        // pitches of 0 are never stepped by.
        Proc::BlendPlaneMaskAlpha(out.GetOffsetPtr(0, y), 0, in.GetOffsetPtr(0, y), 0, share.data(), 0, width * bytes,
                                  1, 255);
    }
}

boost::intrusive_ptr<Proc::IDataVideo> MixedCopy(const Proc::IDataVideo& result,
                                                 const boost::intrusive_ptr<const Proc::IDataVideo>& inputFrame,
                                                 int amount, const Proc::IDataVideo* mask, MixFrame* into)
{
    const Proc::IDataVideo& input = *inputFrame;
    // Frames that differ in geometry or format cannot be mixed, so the result is passed on as a
    // view and `into` stays untouched.
    if (!CanMix(result, input))
        return result.Clone(Proc::IDataVideo::CLONE_VIEW);
    const PixFmtDescription* d = PixFmtDescription::Find(result.GetPixFmt());
    const Conf::FrameInfo& info = result.GetFrameInfo();
    const Proc::PlaneReadOnly weights = mask ? mask->GetConstPlane(0) : Proc::PlaneReadOnly();
    // The box path needs a packed single-plane format and a weight for each pixel. A larger mask
    // will do, its surplus being cut off below.
    const bool covers = mask && d && !d->IsPlanar() && result.GetPlaneCount() == 1 &&
                        weights.GetWidth() >= info.width && weights.GetHeight() >= info.height;
    if (!covers) {
        boost::intrusive_ptr<Proc::IDataVideo> out = result.Clone(Proc::IDataVideo::CLONE_DEEP);
        MixBack(*out, input, amount);
        if (mask)
            MixByMask(*out, input, *mask);
        return out;
    }
    // Compares memory, not content, so it relies on masks staying unwritten once given.
    const bool knownMask = into && into->mask && SamePixels(*into->mask, *mask);
    const cv::Rect box = knownMask
                             ? into->maskBox
                             : cv::boundingRect(PlaneView(*mask)(cv::Rect(0, 0, int(info.width), int(info.height))));
    if (into && !knownMask) {
        // Holding the mask keeps its memory from being reused for another one, which SamePixels
        // would take for the same mask.
        into->mask = boost::intrusive_ptr<const Proc::IDataVideo>(mask);
        into->maskBox = box;
    }
    // An all-zero mask leaves the input alone. The frame in `into` is not written, so what is
    // known of it still holds for the next step.
    if (box.empty())
        return input.Clone(Proc::IDataVideo::CLONE_VIEW);
    // Narrows a clone to `rect`; `mode` decides whether writes may reach the original's pixels
    // (CLONE_SHARED) or the region is for reading (CLONE_VIEW).
    const auto part = [](const Proc::IDataVideo& frame, int mode, const cv::Rect& rect) {
        boost::intrusive_ptr<Proc::IDataVideo> region = frame.Clone(mode);
        region->SetRegion(std::uint32_t(rect.x), std::uint32_t(rect.y), std::uint32_t(rect.width),
                          std::uint32_t(rect.height));
        return region;
    };
    boost::intrusive_ptr<Proc::IDataVideo> out;
    if (!into) {
        out = input.Clone(Proc::IDataVideo::CLONE_DEEP);
    } else {
        // From dearest to cheapest: a new frame when there is none of this geometry, a whole copy
        // when its content is unknown or from another input, else just the last box. With a last
        // box over columns 10 to 19, a new one over 0 to 29 needs no restoring, while one over 15
        // to 29 does.
        if (!into->frame || !CanMix(*into->frame, input)) {
            into->frame = input.Clone(Proc::IDataVideo::CLONE_DEEP);
        } else if (!into->known || into->input != inputFrame) {
            Proc::CopyPlane(input.GetConstPlane(0), into->frame->GetPlane(0));
        } else if (!into->box.empty() && (into->box & box) != into->box) {
            // What the last step mixed goes back to the input, unless this step writes it all.
            Paste(*into->frame, *part(input, Proc::IDataVideo::CLONE_VIEW, into->box), into->box);
        }
        // Set again only after the mix: if a kernel or a clone throws in between, the next step
        // copies the whole input instead of trusting a half-written frame.
        into->known = false;
        out = into->frame->Clone(Proc::IDataVideo::CLONE_SHARED);
    }
    if (d->GetBytesPerPixel(0) == 4) {
        // Both mixes in one pass over the box.
        const Proc::PlaneWritable to = out->GetPlane(0);
        const Proc::PlaneReadOnly back = result.GetConstPlane(0);
        const Proc::PlaneReadOnly from = input.GetConstPlane(0);
        // The frames' offset is in bytes, the mask's in pixels: a box starting at column 10 is
        // byte 40 in the frames and byte 10 in the mask.
        const std::size_t x = std::size_t(box.x) * 4, y = std::size_t(box.y);
        Proc::BlendPackedConstThenMask(to.GetOffsetPtr(x, y), std::int32_t(to.GetPitch()), back.GetOffsetPtr(x, y),
                                       std::int32_t(back.GetPitch()), from.GetOffsetPtr(x, y),
                                       std::int32_t(from.GetPitch()), weights.GetOffsetPtr(std::size_t(box.x), y),
                                       std::int32_t(weights.GetPitch()), std::uint32_t(box.width),
                                       std::uint32_t(box.height), std::uint32_t(std::clamp(amount, 0, 255)));
    } else {
        // The box must hold the result before the two mixes, which work in place and take the
        // input's share from `source`.
        Paste(*out, *part(result, Proc::IDataVideo::CLONE_VIEW, box), box);
        // A shared region writes into `out`.
        const boost::intrusive_ptr<Proc::IDataVideo> target = part(*out, Proc::IDataVideo::CLONE_SHARED, box);
        const boost::intrusive_ptr<Proc::IDataVideo> source = part(input, Proc::IDataVideo::CLONE_VIEW, box);
        MixBack(*target, *source, amount);
        // The mask is cropped to the same box, so that its first weight meets the target's first
        // pixel.
        MixByMask(*target, *source, *part(*mask, Proc::IDataVideo::CLONE_VIEW, box));
    }
    // Recorded for the next step, which compares its input by pointer and restores this box if it
    // has to.
    if (into) {
        into->input = inputFrame;
        into->box = box;
        into->known = true;
    }
    return out;
}

std::vector<std::shared_ptr<MixFrame>>
RenewSpareMixFrames(std::shared_ptr<MixFrame>* frames, std::size_t count, std::size_t wanted,
                    const std::function<bool(const Proc::IDataVideo&)>& historyHolds)
{
    std::size_t ready = 0;
    std::vector<std::shared_ptr<MixFrame>*> empty;
    std::vector<std::shared_ptr<MixFrame>*> held;
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<MixFrame>& kept = frames[i];
        // One a job holds is being written: it is ready once the job is done.
        if (kept.use_count() != 1)
            ++ready;
        else if (!kept->frame)
            empty.push_back(&kept);
        else if (Proc::SharesPixels(*kept->frame) && historyHolds(*kept->frame))
            held.push_back(&kept);
        else
            ++ready;
    }
    // Oldest step first, and behind the frames without pixels, which lose nothing by being
    // replaced.
    std::stable_sort(held.begin(), held.end(), [](const auto* a, const auto* b) { return (*a)->step < (*b)->step; });
    empty.insert(empty.end(), held.begin(), held.end());
    std::vector<std::shared_ptr<MixFrame>> renewed;
    for (std::shared_ptr<MixFrame>* slot : empty) {
        // With two wanted and one ready, a single slot is renewed; with enough ready, none is.
        if (ready + renewed.size() >= wanted)
            break;
        *slot = std::make_shared<MixFrame>();
        renewed.push_back(*slot);
    }
    return renewed;
}

// The empty box says that nothing is mixed in yet, so a step with this same input pointer goes
// straight to its own box. The mask is left as it was.
void FillSpareMixFrame(MixFrame& spare, const boost::intrusive_ptr<const Proc::IDataVideo>& input)
{
    spare.frame = input->Clone(Proc::IDataVideo::CLONE_DEEP);
    spare.input = input;
    spare.box = cv::Rect();
    spare.known = true;
}

void Paste(Proc::IDataVideo& target, const Proc::IDataVideo& crop, const cv::Rect& region)
{
    const PixFmtDescription* d = PixFmtDescription::Find(target.GetPixFmt());
    const std::size_t bytes = d && !d->IsPlanar() ? std::size_t(d->GetBytesPerPixel(0)) : 1;
    Proc::PlaneWritable out = target.GetPlane(0);
    const Proc::PlaneReadOnly in = crop.GetConstPlane(0);
    // Row by row, because the two pitches may differ. The crop is read from its own corner, while
    // a region at column 10 of a BGRA target starts at byte 40. The region must lie inside the
    // target, as no bound is checked here.
    for (int y = 0; y < region.height; ++y)
        std::memcpy(out.GetOffsetPtr(std::size_t(region.x) * bytes, std::size_t(region.y + y)),
                    in.GetOffsetPtr(0, std::size_t(y)), std::size_t(region.width) * bytes);
}

} // namespace Zantro::PictureCore::Internal
