// The crop tool in the running editor on a real photo: the tab, the presets, the typed sizes,
// the crop against ImageMagick, undo and saving.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QProcess>
#include <QSpinBox>

#include <opencv2/imgcodecs.hpp>

namespace Zantro::Varnel::VarnelCrop::Test {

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

class CropToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    CropToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void OpenPhoto(const char* name)
    {
        const QString source = QStringLiteral(SKIMAGE_DATA_DIR "/") + name;
        imagePath = (Folder() + "/" + name).toStdString();
        ASSERT_TRUE(QFile::copy(source, QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        ShowTool(4);
        ASSERT_TRUE(WaitUntil([this] { return (panel = window->findChild<QWidget*>("CropToolsWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        Settle();
        original = Image();
    }
    void ShowTool(int id)
    {
        ToolSelector selector;
        emit selector.changeTool(id);
        Settle();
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
    QSpinBox* Width() const { return Child<QSpinBox>("widthSpinBox"); }
    QSpinBox* Height() const { return Child<QSpinBox>("heightSpinBox"); }
    void ClickPreset(int id)
    {
        Child(QStringLiteral("presetButton%1").arg(id).toLatin1().constData())->click();
        Settle();
    }
    void Crop()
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

// Preset frames on real photos, as the panel shows them: (photo, preset, rotations) -> size.
TEST_F(CropToolTest, PresetsShapeTheFrame)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    ASSERT_EQ(original.cols, 600);
    ASSERT_EQ(original.rows, 400);
    struct Case
    {
        int preset;
        int rotations;
        QSize size;
    };
    const Case cases[] = {
        {1, 0, {400, 400}}, // square
        {2, 0, {600, 400}}, // 1.5 fills the 3:2 photo
        {3, 0, {533, 400}}, // 4/3
        {3, 1, {300, 400}}, // turned to 3/4
        {6, 0, {600, 375}}, // 1.6
        {5, 0, {600, 338}}, // 16/9
    };
    for (const Case& c : cases) {
        ClickPreset(c.preset);
        for (int i = 0; i < c.rotations; ++i) {
            Child("rotateCropToolButton")->click();
            Settle();
        }
        EXPECT_EQ(QSize(Width()->value(), Height()->value()), c.size) << c.preset << " " << c.rotations;
        EXPECT_TRUE(Child<QCheckBox>("keepRatioCheckBox")->isChecked()) << c.preset;
        // Back to the free frame: clicking the checked preset again clears it.
        if (c.rotations % 2)
            Child("rotateCropToolButton")->click();
        ClickPreset(c.preset);
        EXPECT_EQ(QSize(Width()->value(), Height()->value()), QSize(600, 400));
        EXPECT_FALSE(Child<QCheckBox>("keepRatioCheckBox")->isChecked()) << c.preset << " " << c.rotations;
    }
}

TEST_F(CropToolTest, TypedSizesAreCappedAndAFullFrameCannotBeApplied)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    EXPECT_FALSE(Child("applyToolButton")->isEnabled());
    EXPECT_FALSE(Child("resetToolButton")->isEnabled());
    Width()->setValue(5000);
    Settle();
    EXPECT_EQ(Width()->value(), 600);
    Width()->setValue(300);
    Settle();
    EXPECT_EQ(Width()->value(), 300);
    EXPECT_TRUE(Child("applyToolButton")->isEnabled());
    EXPECT_TRUE(Child("resetToolButton")->isEnabled());
}

TEST_F(CropToolTest, CropMatchesImageMagickUndoRestoresAndTheResultSaves)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    ClickPreset(1);
    ASSERT_EQ(Width()->value(), 400);
    ASSERT_NO_FATAL_FAILURE(Crop());
    const cv::Mat cropped = Image();
    ASSERT_EQ(cropped.cols, 400);
    ASSERT_EQ(cropped.rows, 400);

    // The engine's crop is the photo's region, pixel for pixel.
    EXPECT_EQ(cv::norm(cropped, original(cv::Rect(100, 0, 400, 400)), cv::NORM_INF), 0.0);
    // After the crop the panel follows the new image.
    EXPECT_EQ(QSize(Width()->value(), Height()->value()), QSize(400, 400));

    // The saved file equals ImageMagick's crop of the photo.
    const QString saved = Folder() + "/cropped.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const QString oracle = Folder() + "/oracle.png";
    ASSERT_EQ(
        QProcess::execute("convert", {QString::fromStdString(imagePath), "-crop", "400x400+100+0", "+repage", oracle}),
        0);
    const cv::Mat expected = cv::imread(oracle.toStdString(), cv::IMREAD_COLOR);
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_COLOR);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(reread.size(), cv::Size(400, 400));
    EXPECT_EQ(cv::norm(reread, expected, cv::NORM_INF), 0.0);

    controller->GetUndoEngine()->Undo();
    Settle();
    const cv::Mat undone = Image();
    ASSERT_EQ(undone.size(), original.size());
    EXPECT_EQ(cv::norm(undone, original, cv::NORM_INF), 0.0);
}

TEST_F(CropToolTest, ValuesSurviveAToolSwitch)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    ClickPreset(4);
    const QSize frame(Width()->value(), Height()->value());
    ASSERT_EQ(frame, QSize(500, 400));
    ShowTool(6);
    ASSERT_TRUE(WaitUntil([this] { return !panel->isVisible(); }));
    Settle();
    ShowTool(4);
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    Settle();
    EXPECT_EQ(QSize(Width()->value(), Height()->value()), frame);
    EXPECT_TRUE(Child<QCheckBox>("keepRatioCheckBox")->isChecked());
}

} // namespace Zantro::Varnel::VarnelCrop::Test

#include "CropToolTest.moc"
