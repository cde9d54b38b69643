// The resize tool in the running editor on a real photo: units and limits, presets, the resize
// against OpenCV, the resolution a centimetre resize records, undo and the zoom.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/Workspace/IScalableView.h>

#include <PictureCore/IPictureCoreUndoBase.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QProcess>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Zantro::Varnel::VarnelResize::Test {

using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;

class ToolSelector : public QObject
{
    Q_OBJECT

public:
    ToolSelector()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &ToolSelector::changeTool);
    }

signals:
    void changeTool(int id);
};

class ResizeToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    ResizeToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void SetUp() override
    {
        imagePath = (Folder() + "/coffee.png").toStdString();
        ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        ToolSelector selector;
        emit selector.changeTool(6);
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<QWidget*>("ResizeToolsWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        Settle();
        drawer = controller->GetVarnelDrawer();
        original = Image();
    }
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QDoubleSpinBox* Width() const { return Child<QDoubleSpinBox>("spinBoxWidth"); }
    QDoubleSpinBox* Height() const { return Child<QDoubleSpinBox>("spinBoxHeight"); }
    void Apply()
    {
        const int before = drawer->GetHistoryPosition();
        Child("applyToolButton")->click();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
        Settle();
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }

    QWidget* panel = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    cv::Mat original;
};

// The 600 x 400 photo records no resolution: centimetres and inches work at 300 dpi.
TEST_F(ResizeToolTest, UnitsShowTheSizeAndItsLimits)
{
    ASSERT_EQ(original.size(), cv::Size(600, 400));
    struct Case
    {
        int unit;
        double width, height, widthMax, heightMax;
    };
    const Case cases[] = {
        {0, 600, 400, 10000, 6666},
        {1, 100, 100, 10000.0 * 100 / 600, 6666.0 * 100 / 400},
        {2, 600 * 2.5400000025908 / 300, 400 * 2.5400000025908 / 300, 10000 * 2.5400000025908 / 300,
         6666 * 2.5400000025908 / 300},
        {3, 2, 400.0 / 300, 10000.0 / 300, 6666.0 / 300},
    };
    for (const Case& c : cases) {
        Child<QComboBox>("comboBoxUOM")->setCurrentIndex(c.unit);
        Settle();
        const double step = c.unit == 0 ? 0.5 : c.unit == 1 ? 0.005 : 0.0005;
        EXPECT_NEAR(Width()->value(), c.width, step) << c.unit;
        EXPECT_NEAR(Height()->value(), c.height, step) << c.unit;
        EXPECT_NEAR(Width()->maximum(), c.widthMax, step) << c.unit;
        EXPECT_NEAR(Height()->maximum(), c.heightMax, step) << c.unit;
    }
}

TEST_F(ResizeToolTest, ResizeMatchesOpenCvUndoRestoresAndTheZoomComesBack)
{
    IScalableView* view = controller->GetView();
    const double zoom = view->GetCurrentScalePercent();
    EXPECT_FALSE(Child("applyToolButton")->isEnabled());
    Width()->setValue(300);
    Settle();
    EXPECT_DOUBLE_EQ(Height()->value(), 200);
    EXPECT_TRUE(Child("resetToolButton")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Apply());
    const cv::Mat resized = Image();
    ASSERT_EQ(resized.size(), cv::Size(300, 200));
    cv::Mat expected;
    cv::resize(original, expected, cv::Size(300, 200), 0, 0, cv::INTER_CUBIC);
    EXPECT_GT(cv::PSNR(resized, expected), 35.0);
    EXPECT_NEAR(view->GetCurrentScalePercent(), zoom, 1e-6);
    // The panel follows the new image.
    EXPECT_DOUBLE_EQ(Width()->value(), 300);
    EXPECT_FALSE(Child("resetToolButton")->isEnabled());

    controller->GetUndoEngine()->Undo();
    Settle();
    const cv::Mat undone = Image();
    ASSERT_EQ(undone.size(), original.size());
    EXPECT_EQ(cv::norm(undone, original, cv::NORM_INF), 0.0);
}

TEST_F(ResizeToolTest, PresetsFitTheImageOrTakeTheirExactSize)
{
    Child("presetButton2_0")->click(); // 800 x 600
    Settle();
    EXPECT_NEAR(Width()->value(), 800, 0.5);
    EXPECT_NEAR(Height()->value(), 533, 0.5);
    Child<QCheckBox>("keepRatioCheckbox")->setChecked(false);
    Settle();
    EXPECT_NEAR(Width()->value(), 800, 0.5);
    EXPECT_NEAR(Height()->value(), 600, 0.5);
    // Clearing the preset returns to the image size.
    Child("presetButton2_0")->click();
    Settle();
    EXPECT_NEAR(Width()->value(), 600, 0.5);
    EXPECT_NEAR(Height()->value(), 400, 0.5);
}

TEST_F(ResizeToolTest, CentimetreResizeRecordsItsResolutionInTheSavedFile)
{
    Child<QCheckBox>("keepRatioCheckbox")->setChecked(false);
    Child<QComboBox>("comboBoxUOM")->setCurrentIndex(2);
    Settle();
    Width()->setValue(10);
    Height()->setValue(8);
    Settle();
    ASSERT_NO_FATAL_FAILURE(Apply());
    EXPECT_EQ(Image().size(), cv::Size(1181, 945));
    // The unit of the resize comes back with the panel.
    EXPECT_EQ(Child<QComboBox>("comboBoxUOM")->currentIndex(), 2);

    const QString saved = Folder() + "/resized.jpg";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    QProcess identify;
    identify.start("identify", {"-format", "%x %y", saved});
    ASSERT_TRUE(identify.waitForFinished());
    EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(), "300 300");
}

} // namespace Zantro::Varnel::VarnelResize::Test

#include "ResizeToolTest.moc"
