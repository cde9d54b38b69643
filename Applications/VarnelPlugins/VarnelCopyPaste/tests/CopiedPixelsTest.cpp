// The pixels a copy gives and a cut takes on the coffee photo, against ImageMagick and OpenCV.
#include "CopyPasteTestSupport.h"

#include <VarnelCopyPaste/DrawingTools/DrawingToolLasso.h>
#include <VarnelCopyPaste/DrawingTools/DrawingToolRectangle.h>

#include <QProcess>

#include <cmath>

namespace Zantro::Varnel::VarnelCopyPaste::Test {
namespace {

using VarnelDrawingTools::Test::Differing;
using VarnelDrawingTools::Test::MatOf;

// Each test makes a selection with mouse events, sends the menu action through Take(), and checks
// the frame it gets back against a result computed independently from the same photo.
class CopiedPixelsTest : public CopyToolTest
{
protected:
    // A freehand lasso round a wavy outline of whole pixels; the points the engine gets.
    std::vector<cv::Point> Lasso()
    {
        tool = DrawingToolLasso::Create(view, core);
        std::vector<cv::Point> outline;
        for (int i = 0; i < 48; ++i) {
            const double angle = 2 * M_PI * i / 48;
            // The radius swings between 90 and 150 around (300, 200), which makes five lobes, so
            // the outline has hollows as well as bulges. The first point, at angle 0, is (420,
            // 200).
            const double radius = 120 + 30 * std::sin(5 * angle);
            outline.emplace_back(int(std::lround(300 + radius * std::cos(angle))),
                                 int(std::lround(200 + radius * std::sin(angle))));
        }
        Press(QPointF(outline.front().x, outline.front().y));
        for (std::size_t i = 1; i < outline.size(); ++i)
            Move(QPointF(outline[i].x, outline[i].y));
        // The path ends near its start, at (423, 203), with no release sent. That point reaches
        // the tool too, so it belongs in the outline that the expected mask is filled from.
        const cv::Point close = outline.front() + cv::Point(3, 3);
        Move(QPointF(close.x, close.y));
        outline.push_back(close);
        return outline;
    }
    QRect Rectangle(const QRect& area)
    {
        tool = DrawingToolRectangle::Create(view, core);
        // The drag ends one past the last pixel: (123, 71, 241, 157) is dragged to (364, 228), and
        // its last pixel is (363, 227).
        Drag(area.topLeft(), area.topLeft() + QPoint(area.width(), area.height()));
        return area;
    }
    Frame Take(MenuActionType type)
    {
        // Cleared first, so that only frames from this action count. An action that yields no
        // frame, or more than one, gives an empty Frame, which then fails the caller's comparison.
        menu.frames.clear();
        emit menu.action(type);
        return menu.frames.size() == 1 ? menu.frames.front() : Frame();
    }
};

TEST_F(CopiedPixelsTest, ARectangleCopiesWhatImageMagickCropsOfIt)
{
    const QRect area = Rectangle({123, 71, 241, 157});
    const QImage copied = Argb(Take(MenuActionCopy));
    const QString cropped = dir.filePath("cropped.png");
    // The geometry comes out as 241x157+123+71. The +repage drops the crop's offset, so the file
    // holds just the cropped area.
    const int status = QProcess::execute(
        "convert", {SKIMAGE_DATA_DIR "/coffee.png", "-crop",
                    QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
                    "+repage", cropped});
    ASSERT_EQ(status, 0);
    const QImage expected = QImage(cropped).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(expected.size(), area.size());
    EXPECT_EQ(copied, expected);
}

TEST_F(CopiedPixelsTest, ALassoCopiesThePhotoUnderOpenCvsFillOfItsOutline)
{
    const auto outline = Lasso();
    EXPECT_EQ(Argb(Take(MenuActionCopy)), MaskedCopy(Photo(), Filled(outline)));
}

TEST_F(CopiedPixelsTest, ACutLeavesTransparencyInsideThePhotoOutsideAndIsUndoneByteForByte)
{
    const cv::Mat original = MatOf(core->GetCurrentImage());
    const QImage photo = Photo();
    // The selections are stored as functions because each one replaces the tool and selects on the
    // canvas; each must run in its own turn, after the previous cut has been undone.
    const std::vector<std::pair<const char*, std::function<cv::Mat()>>> selections = {
        {"lasso",
         [this] {
             return Filled(Lasso());
         }},
        {"rectangle",
         [this] {
             const QRect area = Rectangle({50, 60, 200, 120});
             cv::Mat mask = cv::Mat::zeros(size.height(), size.width(), CV_8U);
             mask(cv::Rect(area.x(), area.y(), area.width(), area.height())) = 255;
             return mask;
         }},
    };
    for (const auto& [name, select] : selections) {
        SCOPED_TRACE(name);
        const cv::Mat mask = select();
        const int position = core->GetHistoryPosition();
        EXPECT_EQ(Argb(Take(MenuActionCut)), MaskedCopy(photo, mask)) << "copied first";
        EXPECT_EQ(core->GetHistoryPosition(), position + 1);
        const QImage cut = Photo();
        int wrong = 0;
        // Inside the mask a pixel must be transparent black, outside it exactly the photo's.
        // Counting the mismatches gives one failure with a total, not one for each pixel.
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                wrong += cut.pixel(x, y) != (mask.at<std::uint8_t>(y, x) ? 0u : photo.pixel(x, y));
        EXPECT_EQ(wrong, 0);
        core->Undo();
        // Compares the engine's own frames without a conversion to QImage. The undo also restores
        // the photo for the next selection, which is checked against the same reference.
        EXPECT_EQ(Differing(MatOf(core->GetCurrentImage()), original), 0);
        EXPECT_EQ(core->GetHistoryPosition(), position);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelCopyPaste::Test
