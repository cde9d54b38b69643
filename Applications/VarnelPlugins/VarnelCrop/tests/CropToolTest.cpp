// The crop tool in the running editor on a real photo: the tab, the presets, the typed sizes,
// the crop against ImageMagick, undo and saving.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <TestSupport/FitPercent.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <VarnelUtil/Workspace/IScalableView.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QProcess>
#include <QSpinBox>
#include <QTest>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <functional>

namespace Zantro::Varnel::VarnelCrop::Test {

using PictureCore::IStatisticsEventHandler;
using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::FitPercent;
using Zantro::Testing::WaitUntil;

// Stands in for the parts of the editor that switch tools. Events enter the connector through
// signals, so the tests need an object that has them; ShowTool and ClickTool create one for a
// single emission.
class ToolSelector : public QObject
{
    Q_OBJECT

public:
    ToolSelector()
    {
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &ToolSelector::changeTool);
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::EMULATE_USERCLICK_TOOL, this,
                                                &ToolSelector::clickTool);
    }

signals:
    void changeTool(int id);
    // As the user's click on a tool button: the open panel is asked first.
    void clickTool(int id, int reason);
};

// Drives the panel through its widgets as a user would and reads results from the drawer. Each
// test has to call OpenPhoto first, since panel, drawer and original are set there.
class CropToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    CropToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    // Works on a copy in the test's folder, so the installed photo stays untouched. Call it inside
    // ASSERT_NO_FATAL_FAILURE: a failed ASSERT leaves only this helper, and the test would go on
    // with a null panel.
    void OpenPhoto(const char* name)
    {
        const QString source = QStringLiteral(SKIMAGE_DATA_DIR "/") + name;
        imagePath = (Folder() + "/" + name).toStdString();
        ASSERT_TRUE(QFile::copy(source, QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        ShowTool(4);
        // Waits in two steps because the panel may be created some time after the tool is chosen,
        // and shown later still.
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
    void ClickTool(int id)
    {
        ToolSelector selector;
        emit selector.clickTool(id, 0);
        Settle();
    }
    // Runs several passes because handling one event can post another, as the panel's queued
    // OnSetActive does. It does not wait for work that posts nothing yet; WaitUntil is used for
    // that.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    // A name that is not found, or belongs to a widget of another type, is recorded as a failure
    // and gives null.
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QSpinBox* Width() const { return Child<QSpinBox>("widthSpinBox"); }
    QSpinBox* Height() const { return Child<QSpinBox>("heightSpinBox"); }
    // Acts as a toggle: a second click on the same preset returns to the free frame, which the
    // tests use for cleaning up between cases.
    void ClickPreset(int id)
    {
        Child(QStringLiteral("presetButton%1").arg(id).toLatin1().constData())->click();
        Settle();
    }
    // The click only starts the crop, so the history position is noted beforehand and awaited.
    // Expecting exactly one step more also checks that a single Undo takes the crop back.
    void Crop()
    {
        const int before = drawer->GetHistoryPosition();
        Child("applyToolButton")->click();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
        Settle();
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }
    // Meant for a free frame. With a locked proportion the second value would change the first
    // again.
    void TypeSize(int width, int height)
    {
        Width()->setValue(width);
        Height()->setValue(height);
        Settle();
    }
    // Counts over the whole event list, so the result grows through a test unless the list is
    // cleared.
    int ResetEvents() const
    {
        const std::string name = IStatisticsEventHandler::NAME_CROP + IStatisticsEventHandler::SUFFIX_RESETED;
        return int(std::count_if(statistics.events.begin(), statistics.events.end(),
                                 [&](const auto& event) { return event.first == name; }));
    }

    QWidget* panel = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    // The photo as opened, for comparison after a crop and after Undo.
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
    // The frame is the largest that fits. 4/3 at the full height of 400 gives 533.33, shown as
    // 533. 16/9 would need 711 across, so the width of 600 decides and 337.5 is shown as 338.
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
        // The panel keeps its turned state when a preset is cleared, so an odd number of turns is
        // undone below; otherwise the next case would start turned.
        for (int i = 0; i < c.rotations; ++i) {
            Child("rotateCropToolButton")->click();
            Settle();
        }
        EXPECT_EQ(QSize(Width()->value(), Height()->value()), c.size) << c.preset << " " << c.rotations;
        // Nothing here clicks the lock: choosing a preset has to set it, and clearing the preset
        // has to release it.
        EXPECT_TRUE(Child<QCheckBox>("keepRatioCheckBox")->isChecked()) << c.preset;
        // Back to the free frame: clicking the checked preset again clears it.
        if (c.rotations % 2)
            Child("rotateCropToolButton")->click();
        ClickPreset(c.preset);
        EXPECT_EQ(QSize(Width()->value(), Height()->value()), QSize(600, 400));
        EXPECT_FALSE(Child<QCheckBox>("keepRatioCheckBox")->isChecked()) << c.preset << " " << c.rotations;
    }
}

// However far the photo was zoomed, after a crop the whole new image is in view, fitted when it
// is larger than the view and at 100 % otherwise.
TEST_F(CropToolTest, AfterACropTheViewFitsTheNewImage)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    auto* view = dynamic_cast<QGraphicsView*>(controller->GetView());
    auto* scalable = dynamic_cast<IScalableView*>(controller->GetView());
    ASSERT_TRUE(view && scalable);
    // The user's own zoom: the view no longer keeps the newly opened photo fitted by itself.
    auto* zoomIn = window->findChild<QAbstractButton*>(QStringLiteral("zoomInButton"));
    ASSERT_NE(zoomIn, nullptr);
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    // One zoom far above the fit and one far below, so the view has to shrink in one case and grow
    // in the other.
    for (const double zoom : {400.0, 20.0}) {
        scalable->ScaleToPercent(zoom);
        Settle();
        ClickPreset(1);
        ASSERT_NO_FATAL_FAILURE(Crop());
        // Taken after the crop, since the fitting percentage depends on the new 400 x 400 image.
        const double fit = FitPercent(*view);
        EXPECT_TRUE(WaitUntil([&] {
            Settle();
            return std::abs(scalable->GetCurrentScalePercent() - fit) < 0.5;
        })) << zoom
            << ": " << scalable->GetCurrentScalePercent() << " for " << fit;
        const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
        // One pixel of slack on each side, because mapFromScene rounds to whole pixels.
        EXPECT_TRUE(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shown)) << zoom;
        // The next zoom has to start from the full photo again, not from the square.
        controller->GetUndoEngine()->Undo();
        Settle();
    }
}

TEST_F(CropToolTest, TypedSizesAreCappedAndAFullFrameCannotBeApplied)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    // The first frame covers the whole photo, so there is nothing to apply or to reset.
    EXPECT_FALSE(Child("applyToolButton")->isEnabled());
    EXPECT_FALSE(Child("resetToolButton")->isEnabled());
    // Well above the width of 600: the box itself accepts the number and the panel cuts it back.
    Width()->setValue(5000);
    Settle();
    EXPECT_EQ(Width()->value(), 600);
    Width()->setValue(300);
    Settle();
    EXPECT_EQ(Width()->value(), 300);
    EXPECT_TRUE(Child("applyToolButton")->isEnabled());
    EXPECT_TRUE(Child("resetToolButton")->isEnabled());
}

// With a locked proportion the other side follows a typed one to the nearest pixel.
TEST_F(CropToolTest, ALockedProportionRoundsTheOtherSideToTheNearestPixel)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    // The typed values stay inside the preset's first frame, so the cap on the image size plays no
    // part. Turned 4:5, for instance, starts at 320 x 400, and 300 is typed into it: 300 * 5 / 4 =
    // 375.
    const struct Case
    {
        int preset;
        bool turned;
        int width; // typed when not 0, else height is
        int height;
        QSize size;
    } cases[] = {
        {4, true, 300, 0, {300, 375}},  // 4:5, a ratio that is no exact float
        {4, false, 0, 300, {375, 300}}, // 5:4
        {5, false, 500, 0, {500, 282}}, // the 16:9 frame as drawn, 600:338, 281.67
        {5, false, 0, 250, {444, 250}}, // 444.44
        {3, true, 250, 0, {250, 333}},  // 3:4, 333.33
        {3, false, 0, 301, {401, 301}}, // 4:3, 401.33
    };
    for (const Case& c : cases) {
        ClickPreset(c.preset);
        if (c.turned) {
            Child("rotateCropToolButton")->click();
            Settle();
        }
        // Just one side is typed. The 500 wide case tells the drawn frame from the exact ratio:
        // 500 * 338 / 600 = 281.67 rounds to 282, while 500 * 9 / 16 = 281.25 would give 281.
        if (c.width != 0)
            Width()->setValue(c.width);
        else
            Height()->setValue(c.height);
        Settle();
        EXPECT_EQ(QSize(Width()->value(), Height()->value()), c.size) << c.preset << (c.turned ? " turned" : "");
        if (c.turned) {
            Child("rotateCropToolButton")->click();
            Settle();
        }
        ClickPreset(c.preset);
    }
}

TEST_F(CropToolTest, CropMatchesImageMagickUndoRestoresAndTheResultSaves)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    ClickPreset(1);
    ASSERT_EQ(Width()->value(), 400);
    ASSERT_NO_FATAL_FAILURE(Crop());
    // The square is centred, so (600 - 400) / 2 = 100 columns are cut on the left and none at the
    // top. The region below and ImageMagick's 400x400+100+0 both use this offset.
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
    // Needs the convert program on the search path; if it cannot be started, execute returns a
    // nonzero value and the test stops. +repage drops the page offset that -crop would leave in
    // the PNG.
    ASSERT_EQ(
        QProcess::execute("convert", {QString::fromStdString(imagePath), "-crop", "400x400+100+0", "+repage", oracle}),
        0);
    // Reading both files as colour gives them the same channel layout. PNG is lossless, so the
    // comparison can demand a difference of exactly 0.
    const cv::Mat expected = cv::imread(oracle.toStdString(), cv::IMREAD_COLOR);
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_COLOR);
    // imread reports a failure by returning an empty matrix, not by throwing. The sizes are
    // asserted as well, since cv::norm throws when they differ.
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(reread.size(), cv::Size(400, 400));
    EXPECT_EQ(cv::norm(reread, expected, cv::NORM_INF), 0.0);

    controller->GetUndoEngine()->Undo();
    Settle();
    const cv::Mat undone = Image();
    // Asserted before the pixels are compared: after a failed Undo the image would still be 400 x
    // 400.
    ASSERT_EQ(undone.size(), original.size());
    EXPECT_EQ(cv::norm(undone, original, cv::NORM_INF), 0.0);
}

TEST_F(CropToolTest, ValuesSurviveAToolSwitch)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    ClickPreset(4);
    const QSize frame(Width()->value(), Height()->value());
    // 5:4 at the full height of 400 gives 500, which differs from the free 600 x 400 frame. Lost
    // values would therefore show up after the switch.
    ASSERT_EQ(frame, QSize(500, 400));
    ShowTool(6);
    ASSERT_TRUE(WaitUntil([this] { return !panel->isVisible(); }));
    // Hiding the panel is not enough: its queued OnSetActive(false) has to run so that the values
    // are saved before the tool comes back.
    Settle();
    ShowTool(4);
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    Settle();
    EXPECT_EQ(QSize(Width()->value(), Height()->value()), frame);
    EXPECT_TRUE(Child<QCheckBox>("keepRatioCheckBox")->isChecked());
}

// What the engine reports for each crop: (how the frame was made) -> the record's values.
TEST_F(CropToolTest, EachCropReportsItsPresetProportionAndLock)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    using S = IStatisticsEventHandler;
    struct Case
    {
        const char* name;
        std::function<void()> frame;
        PictureCore::ParamListString expected;
    };
    const Case cases[] = {
        {"square preset",
         [&] { ClickPreset(1); },
         {{S::KEY_PRESET_APPLIED, S::VAL_YES},
          {S::KEY_PRESET_NAME, "Square"},
          {S::KEY_CROP_WIDTH_TO_HEIGHT, "1.0"},
          {S::KEY_SAVE_PROPORTION, S::VAL_YES}}},
        // 1.4981: one decimal, not the exact quotient.
        {"typed 400 x 267",
         [&] { TypeSize(400, 267); },
         {{S::KEY_PRESET_APPLIED, S::VAL_NO},
          {S::KEY_CROP_WIDTH_TO_HEIGHT, "1.5"},
          {S::KEY_SAVE_PROPORTION, S::VAL_NO}}},
        // Unlocking keeps the preset the frame came from; the typed width then frees the shape.
        {"photo preset, unlocked",
         [&] {
             // The preset gives 500 x 400. Once unlocked, typing 280 leaves the height at 400, and
             // 280 / 400 is the 0.7 expected below.
             ClickPreset(4);
             Child<QCheckBox>("keepRatioCheckBox")->click();
             Settle();
             Width()->setValue(280);
             Settle();
         },
         {{S::KEY_PRESET_APPLIED, S::VAL_YES},
          {S::KEY_PRESET_NAME, "Photo"},
          {S::KEY_CROP_WIDTH_TO_HEIGHT, "0.7"},
          {S::KEY_SAVE_PROPORTION, S::VAL_NO}}},
    };
    for (const Case& c : cases) {
        c.frame();
        // Making the frame may add events of its own; after clearing, the first entry is the one
        // from the crop.
        statistics.events.clear();
        ASSERT_NO_FATAL_FAILURE(Crop());
        ASSERT_TRUE(WaitUntil([&] { return !statistics.events.empty(); })) << c.name;
        const auto& [name, params] = statistics.events.front();
        EXPECT_EQ(name, S::NAME_CROP) << c.name;
        // Compares the listed keys and ignores further ones in the record.
        for (const auto& [key, value] : c.expected) {
            const auto found = params.find(key);
            ASSERT_NE(found, params.end()) << c.name << ": " << key;
            EXPECT_EQ(found->second, value) << c.name << ": " << key;
        }
        // Catches a preset name in a record that should have none: for the typed frame both counts
        // have to be 0.
        EXPECT_EQ(params.count(S::KEY_PRESET_NAME), c.expected.count(S::KEY_PRESET_NAME)) << c.name;
        // The tool is back on a free frame over the cropped image.
        EXPECT_EQ(Child<QCheckBox>("keepRatioCheckBox")->isChecked(), false) << c.name;
        EXPECT_EQ(QSize(Width()->value(), Height()->value()), QSize(Image().cols, Image().rows)) << c.name;
        // Brings back the 600 x 400 photo on which the next case's numbers are based.
        controller->GetUndoEngine()->Undo();
        Settle();
    }
}

// Uses ClickTool because the report hangs on the request that goes to the open panel before the
// tool changes.
TEST_F(CropToolTest, LeavingWithAnUnappliedFrameReportsItOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    ClickTool(6);
    ClickTool(4);
    EXPECT_EQ(ResetEvents(), 0) << "a frame over the whole image is no abandoned crop";
    TypeSize(300, 200);
    // 300 x 200 differs from the 600 x 400 photo, so leaving now counts as an abandoned crop.
    ClickTool(6);
    EXPECT_EQ(ResetEvents(), 1);
    ClickTool(4);
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    // The frame of 300 x 200 came back with the tool and is still unapplied, so Reset adds a
    // second report before it restores the whole photo.
    Child("resetToolButton")->click();
    Settle();
    EXPECT_EQ(ResetEvents(), 2);
    EXPECT_EQ(QSize(Width()->value(), Height()->value()), QSize(600, 400));
}

TEST_F(CropToolTest, AnImageChangeWhileAwayDiscardsTheValues)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto("coffee.png"));
    ClickPreset(4);
    ShowTool(6);
    ASSERT_TRUE(WaitUntil([this] { return !panel->isVisible(); }));
    // A flip keeps the size at 600 x 400, so comparing sizes would not reveal it. The panel has to
    // drop its saved values on the new frame itself, even while hidden.
    drawer->ApplyEffect(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    Settle();
    ShowTool(4);
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    Settle();
    // The frame, the lock and the button are checked one by one, because each is held by its own
    // widget and could keep the old preset alone.
    EXPECT_EQ(QSize(Width()->value(), Height()->value()), QSize(600, 400));
    EXPECT_FALSE(Child<QCheckBox>("keepRatioCheckBox")->isChecked());
    EXPECT_FALSE(Child("presetButton4")->isChecked());
}

} // namespace Zantro::Varnel::VarnelCrop::Test

#include "CropToolTest.moc"
