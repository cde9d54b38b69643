#pragma once

#include <ProcIface/IDataVideo.h>

#include <opencv2/core/mat.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal {

// Whether two frames show the same pixels of the same memory.
bool SamePixels(const Proc::IDataVideo& a, const Proc::IDataVideo& b);
// Plane 0 of `frame` as a matrix of `type` over its pixels (no copy); valid while the frame lives.
cv::Mat PlaneView(const Proc::IDataVideo& frame, int type = CV_8U);
// The same, for writing them: through the frame's writable plane.
cv::Mat WritableView(Proc::IDataVideo& frame, int type);
// Mixes of an effect's result with its input, on the blending kernels' one rounding. Frames
// mix only when they agree in size and pixel format (CanMix); a result of another geometry
// (a crop, a rotation) stays as it is.
bool CanMix(const Proc::IDataVideo& a, const Proc::IDataVideo& b);
// `input` mixed back into `result` by `amount`, its share from 0 (none) to 255 (all of it).
void MixBack(Proc::IDataVideo& result, const Proc::IDataVideo& input, int amount);
// `result` where `mask` (8-bit grey of the same size) is 255, `input` where it is 0, and the
// mix between.
void MixByMask(Proc::IDataVideo& result, const Proc::IDataVideo& input, const Proc::IDataVideo& mask);
// A frame of the engine's own that a mix writes again in place of a new one, so that a step
// neither allocates nor copies a whole frame: beyond `box` it holds `input` as it is.
struct MixFrame
{
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    boost::intrusive_ptr<const Proc::IDataVideo> input;
    cv::Rect box;
    // False while a step writes it, or after one failed: it may hold anything.
    bool known = false;
    // The mask of the last step and the box around its non-zero part. A mask is never written
    // once given, so a step through the same pixels (a view of them too) finds the box here
    // instead of scanning the whole frame.
    boost::intrusive_ptr<const Proc::IDataVideo> mask;
    cv::Rect maskBox;
    // Counts the steps given the frame, so that the one written longest ago is known.
    std::uint64_t step = 0;
};
// A new frame of what MixBack of `input` by `amount`, then MixByMask by `mask` (when given),
// make of a copy of `result`. With a mask covering the frame only the box around its non-zero
// part is mixed; beyond it the new frame is a copy of `input`, as a mix by 0 gives. Given `into`
// (which no one else may read or write meanwhile), that mix goes into its frame, returned as a
// frame sharing its pixels, so that the frame stays busy while the returned one lives.
boost::intrusive_ptr<Proc::IDataVideo> MixedCopy(const Proc::IDataVideo& result,
                                                 const boost::intrusive_ptr<const Proc::IDataVideo>& input, int amount,
                                                 const Proc::IDataVideo* mask, MixFrame* into = nullptr);
// The mix frames of `frames` (`count` of them) to make anew so that `wanted` are ready for the
// next steps: one with pixels that no job holds and whose pixels `historyHolds` does not hold.
// What the window holds it lets go of by the next step, so that counts as ready. A frame without
// pixels is taken first, then the one written longest ago; each taken one is replaced by a new,
// empty mix frame, whose holders keep the old one's pixels. Returns the new ones, for their
// pixels to be made beside the window: a new frame of a camera photo costs a step many times over.
std::vector<std::shared_ptr<MixFrame>>
RenewSpareMixFrames(std::shared_ptr<MixFrame>* frames, std::size_t count, std::size_t wanted,
                    const std::function<bool(const Proc::IDataVideo&)>& historyHolds);
// `spare` made a copy of `input`, known to hold it: a step mixing into it copies no whole frame.
void FillSpareMixFrame(MixFrame& spare, const boost::intrusive_ptr<const Proc::IDataVideo>& input);
// `crop` (a frame of `region`'s size and `target`'s format) written into `target` at `region`.
void Paste(Proc::IDataVideo& target, const Proc::IDataVideo& crop, const cv::Rect& region);

} // namespace Zantro::PictureCore::Internal
