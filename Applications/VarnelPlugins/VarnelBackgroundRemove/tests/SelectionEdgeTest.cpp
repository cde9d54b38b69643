// Where the found area's edge runs on a real photo: the cat, enlarged as a camera's photo is so
// that the engine cuts a reduced copy, marked on its face and on the blurred room beside it.
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/Plane.h>

#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using namespace PictureCore;
using Points = std::vector<cv::Point>;

// The photo is enlarged four times; points below are on the photo as it comes.
constexpr int ENLARGED = 4;

// The cat's right outline against the room, drawn once from the photo: from the tip of the ear
// down the cheek to the chin. Below it white fur meets the pale room and no line is certain.
const Points CAT_OUTLINE = {{398, 0},   {380, 25},  {372, 50},  {363, 62},  {360, 75},  {360, 90},
                            {363, 105}, {366, 115}, {365, 125}, {362, 150}, {350, 175}, {336, 205}};

cv::Mat Plane(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    const Proc::PlaneReadOnly plane = frame->GetConstPlane(0);
    cv::Mat m(int(frame->GetFrameInfo().height), int(frame->GetFrameInfo().width), CV_8U);
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(m.ptr(y), plane.GetOffsetPtr(0, std::size_t(y)), std::size_t(m.cols));
    return m;
}

class SelectionEdgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const cv::Mat photo = cv::imread(SKIMAGE_DATA_DIR "/chelsea.png");
        ASSERT_FALSE(photo.empty());
        cv::Mat large;
        cv::resize(photo, large, photo.size() * ENLARGED, 0, 0, cv::INTER_CUBIC);
        const std::string path = dir.filePath("cat.png").toStdString();
        ASSERT_TRUE(cv::imwrite(path, large));
        IPictureCore::Initializer init;
        init.path = ioPath(path);
        init.sessionId = "session";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        core = IPictureCore::Create(init);
        SettingsBrush brush;
        brush.SetSize(12 * ENLARGED);
        core->SetBrushSettings(brush);
    }

    void Stroke(const boost::intrusive_ptr<ISettingsPainter>& painter, const Points& points)
    {
        painter->SetToolId(IToolsId::BACKGROUND_REMOVE);
        core->SetPainter(painter);
        core->BeginPaint(points.front().x * ENLARGED, points.front().y * ENLARGED);
        for (const cv::Point& p : points)
            core->Paint(p.x * ENLARGED, p.y * ENLARGED);
        core->EndPaint(points.back().x * ENLARGED, points.back().y * ENLARGED, 0);
    }

    // The selection once the cut beside the window has found it, at the photo's own size.
    cv::Mat Selection()
    {
        core->GetCutoutFrame({});
        cv::Mat small;
        const cv::Mat marks = Plane(core->GetSelectionMask(-1));
        const cv::Mat selected =
            (marks == IPictureCoreBrush::INDEX_SELECT_FOREGROUND) | (marks == IPictureCoreBrush::INDEX_SELECT_FOUND);
        cv::resize(selected, small, cv::Size(), 1.0 / ENLARGED, 1.0 / ENLARGED, cv::INTER_AREA);
        return small >= 128;
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
};

// Strokes on the face and on the room: the selection's right edge follows the cat's outline
// from the ear down to the chin, and does not cut across the fur in a straight line.
TEST_F(SelectionEdgeTest, TheSelectionFollowsTheCatsOutlineThroughSoftFur)
{
    Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(),
           {{100, 80}, {200, 60}, {300, 150}, {250, 240}, {150, 200}});
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), {{430, 10}, {435, 150}, {425, 280}});
    Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), {{10, 10}, {15, 100}});
    const cv::Mat selected = Selection();

    cv::Mat outline(selected.size(), CV_8U, cv::Scalar(0));
    cv::polylines(outline, std::vector<Points>{CAT_OUTLINE}, false, cv::Scalar(255), 1);
    int worst = 0;
    for (int y = 0; y <= CAT_OUTLINE.back().y; ++y) {
        const cv::Mat row = outline.row(y);
        cv::Point reference;
        cv::minMaxLoc(row, nullptr, nullptr, nullptr, &reference);
        // The selection's last pixel in the row, right of the cat's eye.
        int edge = 300;
        for (int x = 300; x < selected.cols; ++x)
            if (selected.at<std::uint8_t>(y, x))
                edge = x;
        worst = std::max(worst, std::abs(edge - reference.x));
    }
    EXPECT_LE(worst, 6) << "pixels between the selection's edge and the cat's outline";
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
