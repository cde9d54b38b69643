// The resize tool in the running editor on a real photo: units and limits, presets, the resize
// against OpenCV, the resolution a centimetre resize records, undo and the zoom.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/Workspace/IScalableView.h>

#include <FailureLog.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Paramstore/SettingsResizer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/ResizeSettings.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QProcess>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace Zantro::Varnel::VarnelResize::Test {

using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;

// Stands in for the part of the editor that asks for a tool. Its signal is registered under
// START_ACTIVATE_TOOL_WIDGET, so emitting it sends the request through the connector and the test
// needs no direct call into the panel.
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

// Each test starts with the photo open, the resize panel visible and the untouched picture in
// original. The helpers drive the panel through its child widgets, found by object name, so the
// tests go the same way as a user's input.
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
        // The panel is looked up until it exists and then awaited until visible, because it
        // ignores frame events while hidden.
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<QWidget*>("ResizeToolsWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        Settle();
        drawer = controller->GetVarnelDrawer();
        original = Image();
    }
    // Handling one event can post others, and a single processEvents call may return before those
    // are done, hence several rounds.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    // A name that is not found is recorded as a failure with that name in the message, and null is
    // returned.
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QDoubleSpinBox* Width() const { return Child<QDoubleSpinBox>("spinBoxWidth"); }
    QDoubleSpinBox* Height() const { return Child<QDoubleSpinBox>("spinBoxHeight"); }
    // Returns once the history has grown by exactly one step. A failed ASSERT leaves only this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Apply()
    {
        const int before = drawer->GetHistoryPosition();
        Child("applyToolButton")->click();
        ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }));
        Settle();
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }
    // Opens a plain picture of that size, with that resolution recorded when dpi is given.
    void Reopen(int width, int height, double dpi = 0)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(90, 120, 150));
        if (dpi > 0) {
            // QImage takes dots per metre and an inch is 0.0254 m: 72 dpi becomes 2834.6, rounded
            // to 2835, which is 72.009 dpi.
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
        }
        // Size and dpi are part of the name, so pictures opened in one test do not overwrite each
        // other.
        const QString path = Folder() + QStringLiteral("/%1x%2-%3.png").arg(width).arg(height).arg(dpi);
        ASSERT_TRUE(image.save(path));
        imagePath = path.toStdString();
        // Back to pixels, because the wait below compares the boxes with the pixel size.
        Child<QComboBox>("comboBoxUOM")->setCurrentIndex(0);
        Open();
        // Fetched again, so the helpers read the picture just opened.
        drawer = controller->GetVarnelDrawer();
        ASSERT_TRUE(WaitUntil([&] {
            Settle();
            return Width()->value() == width && Height()->value() == height;
        })) << Width()->value()
            << " x " << Height()->value() << " for " << width << " x " << height;
    }
    QLabel* Caption(const char* button) const { return Child(button)->parentWidget()->findChild<QLabel*>("nameLabel"); }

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
    // The lock is on, so the height's limit is 400 * 10000 / 600, cut to 6666. In percent that
    // gives 1666.67 for the width and 1666.5 for the height; at 300 dpi the photo is 2 inches wide
    // and 1.333 high.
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
        // Half of the last decimal the box shows: it rounds to 0, 2 or 3 decimals, so a correct
        // value can be off by that much.
        const double step = c.unit == 0 ? 0.5 : c.unit == 1 ? 0.005 : 0.0005;
        EXPECT_NEAR(Width()->value(), c.width, step) << c.unit;
        EXPECT_NEAR(Height()->value(), c.height, step) << c.unit;
        EXPECT_NEAR(Width()->maximum(), c.widthMax, step) << c.unit;
        EXPECT_NEAR(Height()->maximum(), c.heightMax, step) << c.unit;
    }
}

// Below an inch or a centimetre a side still shows its own size: the boxes stop at one pixel.
TEST_F(ResizeToolTest, SidesSmallerThanOneUnitShowTheirSize)
{
    Reopen(256, 128, 300);
    constexpr double cmPerInch = 2.5400000025908;
    const struct
    {
        int unit;
        double width, height;
    } cases[] = {
        {3, 256.0 / 300, 128.0 / 300},
        {2, 256 * cmPerInch / 300, 128 * cmPerInch / 300},
        {0, 256, 128},
    };
    for (const auto& c : cases) {
        Child<QComboBox>("comboBoxUOM")->setCurrentIndex(c.unit);
        Settle();
        EXPECT_NEAR(Width()->value(), c.width, 0.0005) << c.unit;
        EXPECT_NEAR(Height()->value(), c.height, 0.0005) << c.unit;
        // The box shows 0.853 inch, which is 255.9 pixels, yet nothing counts as changed: the
        // panel compares its pixel targets, not the rounded display.
        EXPECT_FALSE(Child("applyToolButton")->isEnabled()) << c.unit << ": nothing to apply yet";
    }
    Child<QComboBox>("comboBoxUOM")->setCurrentIndex(3);
    Settle();
    EXPECT_DOUBLE_EQ(Width()->value(), 0.853);
    // One pixel is 0.00333 inch, which the box rounds to 0.003; half a step is allowed for that.
    EXPECT_LE(Width()->minimum(), 1.0 / 300 + 0.0005) << "one pixel is the smallest size";
}

TEST_F(ResizeToolTest, ResizeMatchesOpenCvUndoRestoresAndTheZoomComesBack)
{
    IScalableView* view = controller->GetView();
    const double zoom = view->GetCurrentScalePercent();
    EXPECT_FALSE(Child("applyToolButton")->isEnabled());
    // Only the width is set; the lock makes the height 400 * 300 / 600 = 200.
    Width()->setValue(300);
    Settle();
    EXPECT_DOUBLE_EQ(Height()->value(), 200);
    EXPECT_TRUE(Child("resetToolButton")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Apply());
    const cv::Mat resized = Image();
    ASSERT_EQ(resized.size(), cv::Size(300, 200));
    cv::Mat expected;
    // OpenCV's bicubic resize of the same photo is the reference. The comparison uses a PSNR above
    // 35 dB, so small differences in rounding between two bicubic filters do not fail it.
    cv::resize(original, expected, cv::Size(300, 200), 0, 0, cv::INTER_CUBIC);
    EXPECT_GT(cv::PSNR(resized, expected), 35.0);
    // The zoom comes back with the frame event of the resize, which Apply has already let through
    // by settling.
    EXPECT_NEAR(view->GetCurrentScalePercent(), zoom, 1e-6);
    // The panel follows the new image.
    EXPECT_DOUBLE_EQ(Width()->value(), 300);
    EXPECT_FALSE(Child("resetToolButton")->isEnabled());

    controller->GetUndoEngine()->Undo();
    Settle();
    const cv::Mat undone = Image();
    // The sizes must match before the pixels are compared, as cv::norm needs equal sizes. A
    // maximum norm of 0 means that no channel of any pixel differs.
    ASSERT_EQ(undone.size(), original.size());
    EXPECT_EQ(cv::norm(undone, original, cv::NORM_INF), 0.0);
}

TEST_F(ResizeToolTest, PresetsFitTheImageOrTakeTheirExactSize)
{
    Child("presetButton2_0")->click(); // 800 x 600
    Settle();
    EXPECT_NEAR(Width()->value(), 800, 0.5);
    // The preset is wider than the photo's ratio allows in height: 400 * 800 / 600 = 533.33, shown
    // as 533.
    EXPECT_NEAR(Height()->value(), 533, 0.5);
    Child<QCheckBox>("keepRatioCheckbox")->setChecked(false);
    Settle();
    // Without the lock the preset's exact 800 x 600 returns, not the fitted height.
    EXPECT_NEAR(Width()->value(), 800, 0.5);
    EXPECT_NEAR(Height()->value(), 600, 0.5);
    // Clearing the preset returns to the image size.
    Child("presetButton2_0")->click();
    // A second click on the chosen button deselects it, the panel gets a null preset and reloads
    // the size from the image.
    Settle();
    EXPECT_NEAR(Width()->value(), 600, 0.5);
    EXPECT_NEAR(Height()->value(), 400, 0.5);
}

TEST_F(ResizeToolTest, CentimetreResizeRecordsItsResolutionInTheSavedFile)
{
    // Unlocked, so both sides can be set freely; otherwise the height of 8 would change the width
    // again.
    Child<QCheckBox>("keepRatioCheckbox")->setChecked(false);
    Child<QComboBox>("comboBoxUOM")->setCurrentIndex(2);
    Settle();
    Width()->setValue(10);
    Height()->setValue(8);
    Settle();
    ASSERT_NO_FATAL_FAILURE(Apply());
    // At 300 dpi, 10 cm is 1181.1 pixels and 8 cm is 944.9, rounded to 1181 and 945.
    EXPECT_EQ(Image().size(), cv::Size(1181, 945));
    // The unit of the resize comes back with the panel.
    EXPECT_EQ(Child<QComboBox>("comboBoxUOM")->currentIndex(), 2);

    const QString saved = Folder() + "/resized.jpg";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    // ImageMagick's identify reads the file back, so the check does not depend on the editor's own
    // reader. The program must be on the path.
    QProcess identify;
    identify.start("identify", {"-format", "%x %y", saved});
    ASSERT_TRUE(identify.waitForFinished());
    // 300 is the resolution centimetres are converted with, and it differs from the image's, so
    // Apply records it in the resize.
    EXPECT_EQ(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(), "300 300");
}

// A 4000 x 3000 photo recording 72 dpi: (unit, resolution) -> the size shown and its limits.
// Keeping proportions holds the short side to 10000 x 3 / 4.
TEST_F(ResizeToolTest, UnitsShowTheSizeAndItsLimitsOnALargePhoto)
{
    ASSERT_NO_FATAL_FAILURE(Reopen(4000, 3000, 72));
    constexpr double cmPerInch = 2.5400000025908;
    struct Case
    {
        int unit;
        double resolution, width, height, widthMax, heightMax;
    };
    // The height's limit is 3000 * 10000 / 4000 = 7500, and both limits are 250 percent.
    // Centimetres and inches use 300 dpi although the photo records 72, so 3000 pixels are 10
    // inches, not 41.67.
    const Case cases[] = {
        {0, 72, 4000, 3000, 10000, 7500},
        {1, 72, 100, 100, 250, 250},
        {2, 300, 4000 * cmPerInch / 300, 3000 * cmPerInch / 300, 10000 * cmPerInch / 300, 7500 * cmPerInch / 300},
        {3, 300, 4000.0 / 300, 10.0, 10000.0 / 300, 25.0},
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

// (image, preset button, unit) -> caption and orientation of the button.
TEST_F(ResizeToolTest, PresetsTakeTheImagesOrientation)
{
    struct Case
    {
        int width, height;
        const char* button;
        int unit;
        QString caption;
        bool vertical;
    };
    const QString x = QStringLiteral(" \u00D7 ");
    // The 500 x 500 case pins down the tie: a square image gets the vertical form, so the 800 x
    // 600 preset reads 600 x 800.
    const Case cases[] = {
        {600, 400, "presetButton2_0", 0, "800" + x + "600 px", false},
        {400, 600, "presetButton2_0", 0, "600" + x + "800 px", true},
        {500, 500, "presetButton2_0", 0, "600" + x + "800 px", true},
        {600, 400, "presetButton5_2", 2, "A4 (29.7" + x + "21 cm)", false},
        {400, 600, "presetButton5_2", 2, "A4 (21" + x + "29.7 cm)", true},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Reopen(c.width, c.height));
        // Chosen after Reopen, which sets the unit back to pixels.
        Child<QComboBox>("comboBoxUOM")->setCurrentIndex(c.unit);
        Settle();
        EXPECT_EQ(Caption(c.button)->text(), c.caption) << c.width << "x" << c.height << " " << c.button;
        EXPECT_EQ(Child(c.button)->property("orientation").toString(), c.vertical ? "vertical" : "")
            << c.width << "x" << c.height << " " << c.button;
    }
    // Each state of each orientation has its picture.
    for (const char* file : {"normal", "hover", "pressed", "disabled", "vertical/normal", "vertical/pressed"})
        EXPECT_FALSE(QPixmap(QStringLiteral(":/VarnelResize/Background/sizePresets/cm/5/%1.png").arg(file)).isNull())
            << file;
}

// What Apply hands to the engine, read back from the history: (unit, size) -> resizer, recorded
// resolution and the statistics record.
TEST_F(ResizeToolTest, ApplySendsTheResizerTheResolutionOnlyWhenItChangesAndItsStatistics)
{
    // Recording 72 dpi makes the two cases differ: pixels keep 72, while centimetres are converted
    // at 300.
    ASSERT_NO_FATAL_FAILURE(Reopen(600, 400, 72));
    using S = PictureCore::IStatisticsEventHandler;
    struct Case
    {
        int unit;
        double width;
        QSize pixels;
        double resolution; // 0: none recorded
        PictureCore::ParamListString statistics;
    };
    // Both cases should give the same pixels: 2.54 cm at 300 dpi is just under 300 and rounds to
    // it, and the lock gives the height of 200. Only the centimetre case is expected to record a
    // resolution.
    const Case cases[] = {
        {0,
         300,
         {300, 200},
         0,
         {{S::KEY_RESIZE_UNITS, "0"},
          {S::KEY_PRESET_APPLIED, S::VAL_NO},
          {S::KEY_WIDTH, "300.000000"},
          {S::KEY_HEIGHT, "200.000000"},
          {S::KEY_SAVE_PROPORTION, S::VAL_YES}}},
        {2,
         2.54,
         {300, 200},
         300,
         {{S::KEY_RESIZE_UNITS, "2"}, {S::KEY_PRESET_APPLIED, S::VAL_NO}, {S::KEY_SAVE_PROPORTION, S::VAL_YES}}},
    };
    for (const Case& c : cases) {
        Child<QComboBox>("comboBoxUOM")->setCurrentIndex(c.unit);
        Settle();
        Width()->setValue(c.width);
        Settle();
        // Emptied just before Apply, so the first event found afterwards belongs to this resize.
        statistics.events.clear();
        ASSERT_NO_FATAL_FAILURE(Apply());
        const PictureCore::SettingsCore applied =
            drawer->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
        const auto resize = boost::dynamic_pointer_cast<const PictureCore::ResizeSettings>(
            PictureCore::IEffectSettings::Find(applied.EffectsConst(), Proc::SettingsResizer::CLASS_ID));
        ASSERT_TRUE(resize) << c.unit;
        const auto& resizer = dynamic_cast<const Proc::SettingsResizer&>(resize->GetSettings());
        EXPECT_EQ(resizer.GetResizeMode(), Proc::SettingsResizer::RESIZE_TO_FRAME);
        EXPECT_EQ(resizer.GetCustomMode(), Proc::SettingsResizer::CUSTOM_EXACT);
        EXPECT_EQ(resizer.GetResizeMethod(), Proc::SettingsResizer::METHOD_BICUBIC);
        EXPECT_EQ(QSize(int(resizer.GetOutputFrameInfo().width), int(resizer.GetOutputFrameInfo().height)), c.pixels)
            << c.unit;
        EXPECT_EQ(int(resize->GetUOM()), c.unit);
        EXPECT_DOUBLE_EQ(resize->GetResolution(), c.resolution) << c.unit;
        // The record need not be there when Apply returns, so it is awaited.
        ASSERT_TRUE(WaitUntil([&] { return !statistics.events.empty(); })) << c.unit;
        const auto& [name, params] = statistics.events.front();
        EXPECT_EQ(name, S::NAME_RESIZE);
        // Only the listed keys are compared; further ones in the record do not fail the test.
        for (const auto& [key, value] : c.statistics) {
            const auto found = params.find(key);
            ASSERT_NE(found, params.end()) << c.unit << ": " << key;
            EXPECT_EQ(found->second, value) << c.unit << ": " << key;
        }
        // Goes back to 600 x 400, so the next case starts from the full picture and not from the
        // 300 x 200 result.
        controller->GetUndoEngine()->Undo();
        Settle();
    }
}

// Address space of this process now, in bytes.
std::uint64_t AddressSpace()
{
    // Linux reports the size in kB on the VmSize line. The label is seven characters long; stoull
    // skips the blanks after it and stops at the unit. Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// OpenCV's pool starts its threads lazily and one from another, so some may still be starting when
// the limit below is set: a thread that cannot get its stack then aborts the process. Every stripe
// waits (briefly) until the whole pool has joined, so all of its threads exist before the limit.
void StartEveryParallelThread()
{
    const int threads = cv::getNumThreads();
    std::mutex guard;
    std::set<std::thread::id> joined;
    std::atomic<int> count{0};
    cv::parallel_for_(
        cv::Range(0, threads),
        [&](const cv::Range&) {
            {
                // insert succeeds only for an id not seen before, so a thread that runs several
                // stripes counts once. The block ends before the wait, because holding the lock
                // there would keep the other threads from joining.
                const std::lock_guard<std::mutex> lock(guard);
                if (joined.insert(std::this_thread::get_id()).second)
                    ++count;
            }
            // The deadline keeps the test from hanging if fewer threads than expected take part.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            while (count < threads && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
        },
        threads);
}

// 10000 x 10000 needs 400 MB the process is not given: the user is told, the image and the
// history stay, and the panel still offers the resize.
TEST_F(ResizeToolTest, AResizeThatCannotBeAllocatedIsReportedNotApplied)
{
    // With the lock on, the height would stop at 6666 and 10000 x 10000 could not be entered.
    Child<QCheckBox>("keepRatioCheckbox")->setChecked(false);
    Settle();
    Width()->setValue(10000);
    Height()->setValue(10000);
    Settle();
    ASSERT_EQ(QSize(int(Width()->value()), int(Height()->value())), QSize(10000, 10000));
    const int position = drawer->GetHistoryPosition();
    Zantro::Testing::FailureLog catcher;
    StartEveryParallelThread();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    // Leaves 150 MiB above what is in use, well short of the 400 MB that 10000 * 10000 pixels of 4
    // bytes need. Only the soft limit is lowered, so the process may raise it again afterwards.
    tight.rlim_cur = AddressSpace() + (150u << 20);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    Child("applyToolButton")->click();
    // Only the click runs under the tight limit. The checks come after it is lifted, so they have
    // memory to work with and a failing one cannot leave later tests restricted.
    ASSERT_EQ(setrlimit(RLIMIT_AS, &saved), 0);
    Settle();
    ASSERT_EQ(catcher.Count(), 1u);
    const std::string failure = catcher.Diagnostics().front();
    EXPECT_NE(failure.find("bad_alloc"), std::string::npos) << failure;
    EXPECT_EQ(drawer->GetHistoryPosition(), position);
    EXPECT_EQ(Image().size(), original.size());
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0);
    // The targets still differ from the image, so the user can try again.
    EXPECT_TRUE(Child("applyToolButton")->isEnabled());
}

} // namespace Zantro::Varnel::VarnelResize::Test

#include "ResizeToolTest.moc"
