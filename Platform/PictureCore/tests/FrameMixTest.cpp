#include <PictureCore/Internal/FrameMix.h>

#include <ConfIface/PixFmt.h>
#include <ProcIface/FactoryDataVideo.h>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Zantro::PictureCore::Internal {
namespace {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

Frame MakeFrame(PixFmt format, int width, int height, unsigned seed)
{
    Frame frame = Proc::FactoryDataVideo::Create()->CreateFrame(
        format, Conf::FrameInfo(std::uint32_t(width), std::uint32_t(height)));
    cv::Mat pixels = WritableView(*frame, format == PIX_FMT_GRAY8 ? CV_8U : CV_8UC4);
    cv::RNG(seed).fill(pixels, cv::RNG::UNIFORM, 0, 256);
    return frame;
}

Frame Mask(int width, int height, const cv::Rect& box)
{
    Frame mask = MakeFrame(PIX_FMT_GRAY8, width, height, 7);
    cv::Mat weights = WritableView(*mask, CV_8U);
    cv::Mat kept = weights(box).clone();
    weights.setTo(0);
    kept.copyTo(weights(box));
    return mask;
}

// The mix by a mask rounds as every blend of the engine does, D(t) = (u + (u >> 8)) >> 8 with
// u = t + 128, each pixel's weight on its four samples; rows of odd widths end in a kernel's tail.
TEST(FrameMix, AMixByAMaskRoundsAsTheBlendsDo)
{
    for (const cv::Size size : {cv::Size(61, 7), cv::Size(256, 3), cv::Size(1, 1)}) {
        const Frame result = MakeFrame(PIX_FMT_BGRA, size.width, size.height, 4);
        const Frame input = MakeFrame(PIX_FMT_BGRA, size.width, size.height, 5);
        const Frame mask = MakeFrame(PIX_FMT_GRAY8, size.width, size.height, 6);
        const cv::Mat r = PlaneView(*result, CV_8UC4).clone();
        const cv::Mat i = PlaneView(*input, CV_8UC4);
        const cv::Mat w = PlaneView(*mask);
        cv::Mat expected(r.size(), CV_8UC4);
        for (int y = 0; y < r.rows; ++y) {
            for (int x = 0; x < r.cols; ++x) {
                for (int c = 0; c < 4; ++c) {
                    const int weight = w.at<std::uint8_t>(y, x);
                    const int u = r.at<cv::Vec4b>(y, x)[c] * weight + i.at<cv::Vec4b>(y, x)[c] * (255 - weight) + 128;
                    expected.at<cv::Vec4b>(y, x)[c] = std::uint8_t((u + (u >> 8)) >> 8);
                }
            }
        }
        MixByMask(*result, *input, *mask);
        EXPECT_EQ(cv::norm(PlaneView(*result, CV_8UC4), expected, cv::NORM_INF), 0) << size;
    }
}

// Steps written into one kept frame show what a new frame shows, whatever the last step's box
// or input was; the kept frame's storage is the one written.
TEST(FrameMix, AMixIntoAKeptFrameShowsWhatANewFrameShows)
{
    constexpr int w = 96, h = 64;
    const boost::intrusive_ptr<const Proc::IDataVideo> inputs[] = {MakeFrame(PIX_FMT_BGRA, w, h, 1),
                                                                   MakeFrame(PIX_FMT_BGRA, w, h, 2)};
    const Frame result = MakeFrame(PIX_FMT_BGRA, w, h, 3);
    struct Step
    {
        const char* what;
        cv::Rect box;
        int input;
        int amount;
    };
    const Step steps[] = {
        {"the first step", {10, 10, 30, 20}, 0, 60},     {"a new amount", {10, 10, 30, 20}, 0, 140},
        {"a smaller box", {20, 12, 5, 5}, 0, 60},        {"a box elsewhere", {60, 30, 30, 30}, 0, 0},
        {"another input", {60, 30, 30, 30}, 1, 90},      {"the whole frame", {0, 0, w, h}, 1, 200},
        {"back to a small box", {40, 40, 8, 8}, 1, 255},
    };
    MixFrame kept;
    for (const Step& step : steps) {
        const Frame mask = Mask(w, h, step.box);
        const Frame fresh = MixedCopy(*result, inputs[step.input], step.amount, mask.get());
        const Frame written = MixedCopy(*result, inputs[step.input], step.amount, mask.get(), &kept);
        EXPECT_EQ(written->GetConstPlane(0).GetData(), kept.frame->GetConstPlane(0).GetData()) << step.what;
        EXPECT_EQ(cv::norm(PlaneView(*written, CV_8UC4), PlaneView(*fresh, CV_8UC4), cv::NORM_INF), 0) << step.what;
    }
}

// The steps of a slider run mix through one mask, given anew as a view of the same pixels: its
// box is found once, not by a scan of the whole frame each step. A mark written into the mask
// afterwards (as no caller does: a mask is never written once given) shows whether a step
// scanned it again.
TEST(FrameMix, StepsThroughTheSameMaskFindItsBoxWithoutAScanOfTheFrame)
{
    constexpr int w = 96, h = 64;
    const boost::intrusive_ptr<const Proc::IDataVideo> input = MakeFrame(PIX_FMT_BGRA, w, h, 1);
    const Frame result = MakeFrame(PIX_FMT_BGRA, w, h, 3);
    const Frame mask = Mask(w, h, {10, 10, 30, 20});
    const Frame clean = mask->Clone(Proc::IDataVideo::CLONE_DEEP);
    MixFrame kept;
    MixedCopy(*result, input, 60, mask.get(), &kept);
    WritableView(*mask, CV_8U).at<std::uint8_t>(50, 80) = 255;
    for (const int amount : {140, 20}) {
        const Frame view = mask->Clone(Proc::IDataVideo::CLONE_VIEW);
        const Frame written = MixedCopy(*result, input, amount, view.get(), &kept);
        const Frame fresh = MixedCopy(*result, input, amount, clean.get());
        EXPECT_EQ(cv::norm(PlaneView(*written, CV_8UC4), PlaneView(*fresh, CV_8UC4), cv::NORM_INF), 0)
            << "amount " << amount;
    }
}

// After a run of a retouch the frames its next steps write are made beside the window: those the
// history holds are replaced (their holders keep the pixels), first the empty ones, then the ones
// written longest ago, until two are ready. One the window or a job holds is ready: the window
// lets go by the next step, and a job is making it.
TEST(FrameMix, SpareMixFramesReplaceWhatTheHistoryHoldsUntilTheNextStepsHaveTheirs)
{
    enum Slot
    {
        EMPTY,
        HISTORY,
        WINDOW,
        FREE,
        JOB
    };
    struct Case
    {
        const char* what;
        Slot kinds[3];
        std::uint64_t steps[3];
        bool renewed[3];
    };
    const Case cases[] = {
        {"a new photo", {EMPTY, EMPTY, EMPTY}, {0, 0, 0}, {true, true, false}},
        {"after three strokes", {HISTORY, HISTORY, HISTORY}, {5, 2, 7}, {true, true, false}},
        {"after a change", {HISTORY, FREE, HISTORY}, {9, 8, 3}, {false, false, true}},
        {"the window shows one", {HISTORY, WINDOW, FREE}, {1, 2, 3}, {false, false, false}},
        {"a job makes one", {HISTORY, JOB, HISTORY}, {4, 1, 6}, {true, false, false}},
        {"an empty one goes first", {HISTORY, FREE, EMPTY}, {1, 2, 0}, {false, false, true}},
    };
    for (const Case& c : cases) {
        std::vector<Frame> history, window;
        std::vector<std::shared_ptr<MixFrame>> jobs;
        std::shared_ptr<MixFrame> frames[3];
        for (int i = 0; i < 3; ++i) {
            frames[i] = std::make_shared<MixFrame>();
            frames[i]->step = c.steps[i];
            if (c.kinds[i] != EMPTY)
                frames[i]->frame = MakeFrame(PIX_FMT_BGRA, 8, 4, unsigned(i));
            if (c.kinds[i] == HISTORY)
                history.push_back(frames[i]->frame->Clone(Proc::IDataVideo::CLONE_SHARED));
            if (c.kinds[i] == WINDOW)
                window.push_back(frames[i]->frame->Clone(Proc::IDataVideo::CLONE_SHARED));
            if (c.kinds[i] == JOB)
                jobs.push_back(frames[i]);
        }
        // Addresses only: a copy of a slot's pointer would hold it as a job does.
        const MixFrame* before[3] = {frames[0].get(), frames[1].get(), frames[2].get()};
        const auto historyHolds = [&history](const Proc::IDataVideo& frame) {
            return std::any_of(history.begin(), history.end(),
                               [&frame](const Frame& held) { return SamePixels(*held, frame); });
        };
        const std::vector<std::shared_ptr<MixFrame>> renewed = RenewSpareMixFrames(frames, 3, 2, historyHolds);
        std::size_t count = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(frames[i].get() != before[i], c.renewed[i]) << c.what << ": slot " << i;
            if (c.renewed[i]) {
                EXPECT_FALSE(frames[i]->frame) << c.what << ": slot " << i;
                EXPECT_NE(std::find(renewed.begin(), renewed.end(), frames[i]), renewed.end()) << c.what;
                ++count;
            }
        }
        EXPECT_EQ(renewed.size(), count) << c.what;
    }
}

// A step into a spare made beside mixes only its box: the spare holds the input already, so the
// step copies no whole frame. A mark written into the spare beyond the box (as no caller does)
// shows whether the step copied the input again; the input stays as it was.
TEST(FrameMix, AStepIntoASpareMixFrameMixesOnlyItsBox)
{
    constexpr int w = 96, h = 64;
    const Frame input = MakeFrame(PIX_FMT_BGRA, w, h, 1);
    const cv::Mat inputPixels = PlaneView(*input, CV_8UC4).clone();
    const Frame result = MakeFrame(PIX_FMT_BGRA, w, h, 3);
    const Frame mask = Mask(w, h, {10, 10, 30, 20});
    MixFrame spare;
    FillSpareMixFrame(spare, input);
    ASSERT_NE(spare.frame->GetConstPlane(0).GetData(), input->GetConstPlane(0).GetData());
    EXPECT_EQ(cv::norm(PlaneView(*spare.frame, CV_8UC4), inputPixels, cv::NORM_INF), 0);
    const cv::Vec4b mark(1, 2, 3, 4);
    WritableView(*spare.frame, CV_8UC4).at<cv::Vec4b>(50, 80) = mark;
    const Frame written = MixedCopy(*result, input, 60, mask.get(), &spare);
    EXPECT_EQ(written->GetConstPlane(0).GetData(), spare.frame->GetConstPlane(0).GetData());
    const cv::Rect box(10, 10, 30, 20);
    const Frame fresh = MixedCopy(*result, input, 60, mask.get());
    EXPECT_EQ(cv::norm(PlaneView(*written, CV_8UC4)(box), PlaneView(*fresh, CV_8UC4)(box), cv::NORM_INF), 0);
    EXPECT_EQ(PlaneView(*written, CV_8UC4).at<cv::Vec4b>(50, 80), mark);
    EXPECT_EQ(cv::norm(PlaneView(*input, CV_8UC4), inputPixels, cv::NORM_INF), 0);
}

} // namespace
} // namespace Zantro::PictureCore::Internal
