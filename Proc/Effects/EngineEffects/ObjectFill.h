#pragma once

#include <opencv2/core/mat.hpp>

#include <functional>
#include <memory>

namespace Zantro::Proc::PlatformEffects {

// The number of steps an ObjectFill reports for a hole.
int ObjectFillSteps(const cv::Mat& hole);

// The squared colour distance of the 7 x 7 patches of `bgr` (8-bit, 3 channels) centred at p and
// at s, which the fill compares pieces by; once it reaches `bound` it may stop and return what it
// has summed. Pixels of p's patch past the frame's edge are left out; s's patch lies inside.
// A patch whole inside the frame is compared 16 bytes at a time where the processor allows; the
// scalar form, which takes the rest, is the reference the wide one agrees with.
int ObjectPatchDistance(const cv::Mat& bgr, cv::Point p, cv::Point s, int bound);
int ObjectPatchDistanceScalar(const cv::Mat& bgr, cv::Point p, cv::Point s, int bound);

// The fill of one object's hole, which shows its progress from its start: on a large photo finding
// the hole's width, taking the picture to BGR and building its pyramid take a while before the
// fill proper begins.
class ObjectFill
{
public:
    // For the hole non-zero in `hole` (its box or a larger part of the picture) and the lookup size
    // `lookup`, of which its width is found here. `step` is called with the steps of the progress
    // bar each stage completes (ObjectFillSteps in all), the first at once, and with none where a
    // stage completes none; it may throw to stop the fill, which then leaves any picture it had
    // been given partly filled.
    ObjectFill(const cv::Mat& hole, double lookup, std::function<void(int)> step);
    ~ObjectFill();
    ObjectFill(const ObjectFill&) = delete;
    ObjectFill& operator=(const ObjectFill&) = delete;

    // How far past the hole the fill takes its pieces from: `lookup` tenths of the hole's width
    // (twice its widest inscribed radius), and at least a few patches.
    int Reach() const { return reach_; }

    // Fills the hole of `bgr` (8-bit, 3 channels; the hole is non-zero in `hole`, of bgr's size, the
    // one this fill was made for) from the picture within Reach() pixels around it, coarse to fine:
    // each patch of the hole takes the most alike patch of the surroundings (one in colours the ring
    // next to the hole does not show only where nothing else fits, and deep inside the hole one
    // carrying an edge that runs along the hole's border, which it would lay again as a copy of the
    // border, only where little else fits), and the patches are laid so
    // that they agree where they overlap, so the fill carries the surroundings' colours and texture
    // on. A smooth change of lightness and hue then takes out the steps in tone and the faint hue
    // boundaries where pieces from different places meet, and where the fill meets its surroundings
    // (a sky lit from one side, a wall warmer on one side); a piece made darker or lighter there
    // takes on the colour the surroundings of its hue show at that light (a lit cloth's orange
    // deepens in the shade). Only the hole changes. `bgr` is the picture just taken to BGR: that
    // work is counted done here.
    void Fill(cv::Mat& bgr, const cv::Mat& hole);

private:
    class Progress;

    double radius_;
    int reach_;
    std::unique_ptr<Progress> progress_;
};

} // namespace Zantro::Proc::PlatformEffects
