#pragma once

#include <ProcIface/IDataVideo.h>

#include <opencv2/core/mat.hpp>

namespace Zantro::PictureCore::Internal {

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
// `crop` (a frame of `region`'s size and `target`'s format) written into `target` at `region`.
void Paste(Proc::IDataVideo& target, const Proc::IDataVideo& crop, const cv::Rect& region);

} // namespace Zantro::PictureCore::Internal
