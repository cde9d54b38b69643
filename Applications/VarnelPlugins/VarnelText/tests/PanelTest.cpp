// The text panel's own rules: size stepping, the transformation sliders' mappings, the font box's
// groups and recent list, its stored settings, its signals and slots, failed buttons, previews from
// the groups, its drawer-event registration across controllers, and the plug-in's registration.
#include "TextTestFonts.h"

#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <VarnelText/TextToolConstants.h>
#include <VarnelText/UI/TextToolsWidget.h>
#include <VarnelText/Widgets/FontFamilyCombobox.h>
#include <VarnelText/Widgets/TextTransformationFrame.h>

#include <VarnelFactory/VarnelFactory.h>

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactory.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PluginNames.h>

#include <ModuleLoader/ModuleLoader.h>
#include <PictureCore/BalloonInfo.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/TextInfo.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <PrefsHub/PrefsHub.h>
#include <TestSupport/LogCapture.h>
#include <TestSupport/WaitUntil.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <CoreIface/Exception.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <TestSupport/OwnProcess.h>

#include <PanelLook.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelText::Test {

namespace {

using Testing::WaitUntil;

// A paint tool that only files controls.
class PaintToolStandIn : public IPaintTool
{
public:
    void AddControlToGroup(QPointer<QAbstractButton>, const std::string&) override {}
    void AddControlWithSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource) override {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&,
                                              PainterConfigurator) override
    {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource,
                                              PainterConfigurator) override
    {}
    void ActivateMode(const std::string& mode) override { active = mode; }
    bool IsModeRestorable(const std::string&) const override { return false; }
    const std::string& GetActiveMode() const override { return active; }
    const std::string& GetPreviousMode() const override { return active; }
    const std::string& GetRestorableMode() const override { return active; }
    void OnScaleChanged(double) override {}
    QAbstractButton* GetActiveButton() const override { return nullptr; }
    void UpdatePainterSettings() override {}

    std::string active;
};

// Deriving from the registrator gives access to its static tables. Both functions return
// references to the live tables, so a test sees whatever the plug-in has registered in this
// process so far.
struct RegistryPeek : IPaintToolsRegistrator
{
    static const std::map<std::string, PaintMode>& Modes() { return s_paintModes; }
    static const std::set<std::string>& Cached() { return s_cachedPaintModes; }
};

// Listens to the drawer lock and the reset mode, in the order they come.
class LockListener : public QObject
{
    Q_OBJECT

public:
    // The slots' parameters have to match the panel's signals setCoreDrawerLock(bool) and
    // resetModeActivated(ResetMode, bool), which the connector joins to them by event id.
    LockListener()
    {
        using Ids = VarnelInt::IObjectsConnectorID;
        Util::ObjectsConnector::RegisterReceiver(Ids::CORE_DRAWER_LOCK, this, &LockListener::OnLock);
        Util::ObjectsConnector::RegisterReceiver(Ids::RESET_MODE_ACTIVATED, this, &LockListener::OnResetMode);
    }
    // Both slots write to this one list, so a test can check how the lock and the reset mode nest,
    // not only that each came.
    std::vector<std::string> events;

public slots:
    void OnLock(bool on) { events.push_back(on ? "lock" : "unlock"); }
    void OnResetMode(ResetMode mode, bool on)
    {
        // The mode is written as its number: mode 1 switched on reads "reset 1", switched off
        // "reset end 1".
        events.push_back((on ? "reset " : "reset end ") + std::to_string(int(mode)));
    }
};

// Sends previews under the text group's connector event, with the groups' signal.
class PreviewSource : public QObject
{
    Q_OBJECT

public:
    // Registering in the constructor is enough: the tests then emit the signal directly, and the
    // connector carries it to a panel that already exists.
    PreviewSource()
    {
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::TEXT_ITEM_PREVIEW_TO_TAB, this,
                                                &PreviewSource::shapeItemPreview);
    }

signals:
    void shapeItemPreview(const PictureCore::ShapeInfoBase& info);
};

// Reports statistics failures as the statistics sink does.
class StatisticErrorSource : public QObject
{
    Q_OBJECT

public:
    StatisticErrorSource()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::STATISTIC_ERROR, this,
                                                &StatisticErrorSource::statisticError);
    }

signals:
    void statisticError(const std::string& error, const std::string& description);
};

// A drawer that holds one text block and refuses to remove it.
class RefusingDrawer : public Varnel::Test::FakeDrawer
{
public:
    // Only a description is attached to the exception, which is why the log line expected further
    // down holds the same words twice.
    void RemoveShapes(int) override { throw Exception() << TagDescription("the history is full"); }
    // The count of one keeps the panel's remove button enabled, before the click and after the
    // refusal, so that the click gets as far as RemoveShapes.
    int CountShapes(int) const override { return 1; }
};

// Group headings and separators are rows of the box too and are returned with the families; a
// separator reads as an empty string.
QStringList Rows(const QComboBox& box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i)
        rows << box.itemText(i);
    return rows;
}

} // namespace

// Inside the list a step goes to the nearest listed size in that direction, also from an unlisted
// one: 13 goes down to 12 and up to 14. Past the largest size steps are of one, so 16 goes up to
// 17 and 20 down to 19, not to 16. A step down with nothing smaller gives -1.
TEST(TextPanelRulesTest, FontSizesStepToTheNeighbouringListedSize)
{
    const std::set<int> listed = {8, 9, 10, 11, 12, 14, 16};
    const struct
    {
        int from;
        bool up;
        int to;
    } cases[] = {{10, true, 11},  {16, true, 17}, {10, false, 9}, {8, false, -1},     {20, false, 19},
                 {13, false, 12}, {13, true, 14}, {5, true, 8},   {9999, true, 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(TextToolsWidget::StepFontSize(listed, c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
    // An empty list has no neighbour to offer: up still adds one, while down answers -1 as it does
    // at the smallest size.
    EXPECT_EQ(TextToolsWidget::StepFontSize({}, 12, true), 13);
    EXPECT_EQ(TextToolsWidget::StepFontSize({}, 12, false), -1);
}

TEST(TextPanelRulesTest, TransformationSlidersWriteTheirRangesIntoTheRecord)
{
    // The frame keeps a pointer to this record and writes through it, so the record is declared
    // first and outlives the frame.
    PictureCore::TextInfo record;
    TextTransformationFrame frame(nullptr);
    frame.SetTextInfo(&record);
    const struct
    {
        const char* button;
        const char* slider;
        int position;
        // Reads the field at the time of the call, after the slider has moved, instead of copying
        // its value when the table is built.
        std::function<double()> field;
        double expected;
    } cases[] = {
        {"waveToolButton", "sliderWaveStrength", 50, [&] { return record.rendering.waveStrength; }, 0.5},
        {"shearToolButton", "sliderHorizontalShear", -100, [&] { return record.rendering.shearX; }, -3},
        {"shearToolButton", "sliderVerticalShear", 50, [&] { return record.rendering.shearY; }, 1},
        {"perspectiveToolButton", "sliderHorizontalPerspective", 100, [&] { return record.rendering.perspectiveX; },
         89},
        {"rotateTextToolButton", "sliderRotationAngle", 90, [&] { return record.GetPosition().angle; }, 90},
        {"rotateLettersToolButton", "sliderDirectionAngle", -45, [&] { return record.rendering.directionAngle; }, -45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        auto* button = frame.findChild<QAbstractButton*>(c.button);
        ASSERT_NE(button, nullptr);
        // Two rows in succession use shearToolButton. For the second the button is already
        // checked, and another click could change the state that the first row set up.
        if (!button->isChecked())
            button->click();
        auto* slider = frame.findChild<LinearConversionSlider*>(c.slider);
        ASSERT_NE(slider, nullptr);
        // The base class call takes the slider's position, while GetValue on
        // LinearConversionSlider gives the converted value: position -100 of the horizontal shear
        // stands for -3. The signal is emitted by hand, so the check does not depend on SetValue
        // announcing the change.
        static_cast<AbstractSliderWidget*>(slider)->SetValue(c.position);
        emit slider->valueChanging(c.position);
        EXPECT_NEAR(c.field(), c.expected, 1e-9);
    }
    EXPECT_EQ(record.rendering.wave, 3) << "the wave kind is written with the strength";
    // The record holds 1.5 throughout, so a new slider that starts at 0 can only owe that to the
    // reset. Going to the wave button and back makes the frame build the shear sliders anew.
    record.rendering.shearX = 1.5;
    frame.findChild<QAbstractButton*>("shearToolButton")->click();
    frame.ResetSliders();
    frame.findChild<QAbstractButton*>("waveToolButton")->click();
    frame.findChild<QAbstractButton*>("shearToolButton")->click();
    EXPECT_EQ(frame.findChild<LinearConversionSlider*>("sliderHorizontalShear")->GetValue(), 0)
        << "after a reset new sliders start at 0";
    frame.SetTextInfo(&record);
    // Setting the record again brings its value back to the slider. Positions are whole numbers
    // and 100 of them span 3, so one position is worth 0.03, which is the tolerance.
    EXPECT_NEAR(frame.findChild<LinearConversionSlider*>("sliderHorizontalShear")->GetValue(), 1.5, 0.03);
}

TEST(FontFamilyComboboxTest, TheRecentListTakesAChoiceToTheFrontOnceAndKeepsFive)
{
    std::vector<QString> recent = {"A", "B", "C", "D", "E"};
    // A family already in the list is moved, not added, so the length stays five and the others
    // keep their order.
    recent = FontFamilyCombobox::PushRecent(recent, "C");
    EXPECT_EQ(recent, (std::vector<QString>{"C", "A", "B", "D", "E"}));
    recent = FontFamilyCombobox::PushRecent(recent, "F");
    EXPECT_EQ(recent, (std::vector<QString>{"F", "C", "A", "B", "D"})) << "a sixth family drops the oldest";
}

// Fonts and settings of the user, private to each test.
class SettingsTest : public ::testing::Test
{
protected:
    // Widgets take their settings from the process-wide ApplicationServices, so the temporary
    // store has to be installed before a test creates a box or a panel.
    void SetUp() override
    {
        RegisterTestFonts();
        ASSERT_TRUE(dir.isValid());
        ApplicationServices services;
        services.userSettings = std::make_shared<App::PrefsHub>(dir.filePath("settings.ini"), QSettings::IniFormat);
        ApplicationServices::Set(services);
    }
    // Runs after the test body, so widgets local to the test are already destroyed and could still
    // reach the settings while they were going.
    void TearDown() override { ApplicationServices::Set({}); }

    QTemporaryDir dir;
};

class FontBoxTest : public SettingsTest
{
protected:
    // Has to name the same setting that the box reads and writes; with another key the stored
    // lists in these tests would never reach it.
    std::string Key() const
    {
        return PictureUtil::Settings::Name("lastUsedFonts", "Value", "Zantro::Varnel::VarnelText::FontFamilyCombobox");
    }
    std::shared_ptr<App::ISettingsManager> Settings() const { return ApplicationServices::Get().userSettings; }
};

TEST_F(FontBoxTest, GroupsListEveryFamilyOnceAndUpAndDownAtTheEndsAreConsumed)
{
    // Written before the box exists, because the box reads its recent list on construction: the
    // next check finds the three names before any scan.
    Settings()->SetString(Key(), "DejaVu Sans;;Gone Family");
    FontFamilyCombobox box;
    EXPECT_EQ(box.GetRecentFamilies(), (std::vector<QString>{"DejaVu Sans", "", "Gone Family"}))
        << "a stored \"A;;B\" reads as three names";
    bool loaded = false;
    box.LoadFontsAsync([&] { loaded = true; });
    // The callback arrives through the event loop, so the test has to keep handling events until
    // it has run.
    ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    const QStringList rows = Rows(box);
    EXPECT_EQ(box.GetRecentFamilies(), (std::vector<QString>{"DejaVu Sans"})) << "absent families leave at the scan";
    // Row 0 is the heading of the recent group, so the first recent family stands in row 1.
    EXPECT_EQ(rows.value(1), "DejaVu Sans");
    EXPECT_EQ(rows.count("DejaVu Sans"), 1);
    EXPECT_FALSE(rows.contains("Popular")) << "no popular family is installed";
    EXPECT_EQ(box.currentText(), "DejaVu Sans");
    EXPECT_TRUE(box.GetFontSizes().count(96));

    for (int key : {Qt::Key_Up, Qt::Key_Down}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        const QString before = box.currentText();
        // The key handling is called through QObject, where event() is public; the call is virtual
        // and still ends in the box.
        EXPECT_TRUE(static_cast<QObject&>(box).event(&press));
        EXPECT_TRUE(press.isAccepted());
        // Only Up has a fixed result here. Down may move to a further family, and which one
        // depends on the fonts installed.
        if (key == Qt::Key_Up) {
            EXPECT_EQ(box.currentText(), before) << "nothing before the database's first family";
        }
    }
}

TEST_F(FontBoxTest, EscapeEndsTheSearchAndIsPassedOn)
{
    FontFamilyCombobox box;
    int exits = 0;
    QObject::connect(&box, &FontFamilyCombobox::exitSearchMode, [&exits] { ++exits; });
    // One box goes through both states, the search first, so the count at the end shows that
    // Escape outside a search emits nothing.
    for (bool searching : {true, false}) {
        box.OnSearchModeChanged(searching);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        static_cast<QObject&>(box).event(&press);
        // A key event starts out accepted, so it reads as not accepted only if the box has
        // explicitly ignored it.
        EXPECT_FALSE(press.isAccepted()) << "searching " << searching << ": the panel must get Escape too";
    }
    EXPECT_EQ(exits, 1) << "only a search is left";
}

TEST_F(FontBoxTest, APopularFamilyHasItsGroupUntilItIsRecent)
{
    // The font it adds stays in the process's font database: the process is this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        // addApplicationFont answers -1 on failure. The font has to be in the database before the
        // scan starts, or the box would not list it.
        ASSERT_GE(QFontDatabase::addApplicationFont(POPULAR_FONT_FILE), 0);
        Settings()->SetString(Key(), "DejaVu Sans");
        FontFamilyCombobox box;
        bool loaded = false;
        box.LoadFontsAsync([&] { loaded = true; });
        ASSERT_TRUE(WaitUntil([&] { return loaded; }));
        const QStringList grouped = {"LastUse", "DejaVu Sans", "", "Popular", "Blogger Sans", "", "Other"};
        EXPECT_EQ(Rows(box).mid(0, grouped.size()), grouped);
        EXPECT_EQ(Rows(box).count("Blogger Sans"), 1);

        // Choosing the row makes the family recent. It was the only one in the popular group, so
        // that group's heading and separator go with it.
        box.setCurrentIndex(box.findText("Blogger Sans"));
        const QStringList recent = {"LastUse", "Blogger Sans", "DejaVu Sans", "", "Other"};
        EXPECT_EQ(Rows(box).mid(0, recent.size()), recent) << "a recent popular family is listed once, as recent";
        EXPECT_EQ(Rows(box).count("Blogger Sans"), 1);
    });
}

TEST_F(FontBoxTest, ABoxDestroyedDuringTheScanLeavesNothingBehind)
{
    for (int i = 0; i < 3; ++i) {
        auto box = std::make_unique<FontFamilyCombobox>();
        bool loaded = false;
        box->LoadFontsAsync([&] { loaded = true; });
        // No event has been handled since the scan started, so the completion cannot have run yet.
        // The event rounds that follow would deliver one that was still queued, and it would set
        // loaded, which is still in scope.
        box.reset();
        for (int j = 0; j < 5; ++j)
            QApplication::processEvents();
        EXPECT_FALSE(loaded);
    }
}

class PanelTest : public SettingsTest
{
protected:
    // The fixture is built anew for each test, so no active mode is carried from one test to the
    // next.
    std::shared_ptr<PaintToolStandIn> paintTool = std::make_shared<PaintToolStandIn>();
};

TEST_F(PanelTest, FailedButtonsAreLoggedAndRemoveAllAlwaysEndsTheLockAndTheResetMode)
{
    // The reset mode lies inside the lock: the lock is taken first and released last, also when
    // the removal in between fails.
    const std::vector<std::string> bracketed = {"lock", "reset 1", "reset end 1", "unlock"};
    {
        // Without a controller nothing reaches an engine, and nothing leaves the slots.
        LockListener listener;
        Testing::LogCapture log;
        TextToolsWidget panel(paintTool);
        panel.findChild<QAbstractButton*>("toolButtonRemoveAll")->click();
        EXPECT_EQ(listener.events, bracketed);
        panel.findChild<QAbstractButton*>("toolButtonAddText")->click();
        // One line for each click: both slots catch the failure themselves and log it, so click()
        // returns normally in both cases.
        ASSERT_EQ(log.Errors().size(), 2u);
        for (const std::string& line : log.Errors())
            EXPECT_NE(line.find("The WorkspaceController is not defined."), std::string::npos) << line;
    }
    {
        // The engine refuses: its text, a line break and its description.
        LockListener listener;
        Testing::LogCapture log;
        TextToolsWidget panel(paintTool);
        const auto controller = std::make_shared<Varnel::Test::FakeController>(new RefusingDrawer);
        panel.SetWorkspaceController(controller);
        auto* removeAll = panel.findChild<QAbstractButton*>("toolButtonRemoveAll");
        // click() does nothing on a disabled button, so without this check a wrongly disabled
        // button would show up only as missing events and log lines.
        ASSERT_TRUE(removeAll->isEnabled());
        removeAll->click();
        EXPECT_EQ(listener.events, bracketed);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"the history is full\nthe history is full"});
        EXPECT_TRUE(removeAll->isEnabled()) << "the blocks are still there";
    }
}

// Code that connects or invokes by index relies on these positions. The moc numbers signals before
// slots, each in order of declaration, so the 13 signals take 0 to 12 and the slots 13 to 18; a
// method put in between shifts all that follow.
TEST(TextPanelRulesTest, SignalsAndSlotsKeepTheirMetaObjectIndexes)
{
    const QMetaObject& meta = TextToolsWidget::staticMetaObject;
    const struct
    {
        int index;
        QMetaMethod::MethodType type;
        const char* signature;
    } methods[] = {
        {0, QMetaMethod::Signal, "trackEventString(const std::string&, const PictureCore::ParamListString&)"},
        {1, QMetaMethod::Signal, "itemPreview(PictureCore::ShapeInfo)"},
        {2, QMetaMethod::Signal, "itemStateChanged(PictureCore::ShapeInfo)"},
        {3, QMetaMethod::Signal, "itemPreviewStart()"},
        {4, QMetaMethod::Signal, "currentStateChanged()"},
        {5, QMetaMethod::Signal, "setWorkspaceFocus(bool)"},
        {6, QMetaMethod::Signal, "disableRedo(bool)"},
        {7, QMetaMethod::Signal, "requestDrawingTool(IRequestCurrentDrawingTool&)"},
        {8, QMetaMethod::Signal, "setCoreDrawerLock(bool)"},
        {9, QMetaMethod::Signal, "resetModeActivated(ResetMode, bool)"},
        {10, QMetaMethod::Signal, "addTextItem(const PictureCore::ShapeInfo&)"},
        {11, QMetaMethod::Signal, "setShapeAlignment(PictureCore::AlignmentDirection, PictureCore::AlignmentValue)"},
        {12, QMetaMethod::Signal, "resetSelection()"},
        {13, QMetaMethod::Slot, "OnRequestToolChange()"},
        {14, QMetaMethod::Slot, "OnCurrentToolsChanged(int)"},
        {15, QMetaMethod::Slot, "OnShapeItemChanged(int)"},
        {16, QMetaMethod::Slot, "OnShapeItemPreview(const PictureCore::ShapeInfoBase&)"},
        {17, QMetaMethod::Slot, "OnStatisticError(const std::string&, const std::string&)"},
        {18, QMetaMethod::Slot, "OnItemStateChanged()"},
    };
    for (const auto& m : methods) {
        // The indexes in the table count from the panel's own first method; methodOffset() skips
        // those inherited from its base classes.
        const QMetaMethod method = meta.method(meta.methodOffset() + m.index);
        // Normalising drops spaces and the const reference, so "setShapeAlignment(A, B)" compares
        // without its space and "const std::string&" as "std::string".
        EXPECT_EQ(method.methodSignature(), QMetaObject::normalizedSignature(m.signature)) << m.index;
        EXPECT_EQ(method.methodType(), m.type) << m.signature;
        EXPECT_EQ(method.access(), m.type == QMetaMethod::Signal ? QMetaMethod::Public : QMetaMethod::Private)
            << m.signature;
    }
    // The loop looks only at listed indexes, so a method added at the end would go unnoticed
    // without this count.
    EXPECT_EQ(meta.methodCount() - meta.methodOffset(), int(std::size(methods))) << "no method beyond the table";
}

TEST_F(PanelTest, AStatisticsErrorIsLoggedAsItsTwoTexts)
{
    TextToolsWidget panel(paintTool);
    StatisticErrorSource source;
    // Starts after the panel is built, so only what the signal causes is captured.
    Testing::LogCapture log;
    emit source.statisticError("Cannot send: ", "no network");
    // The two texts are joined as they are; the space between them belongs to the first.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Cannot send: no network"});
}

TEST_F(PanelTest, APreviewedTextRecordIsShownAndABalloonRecordIsNot)
{
    TextToolsWidget panel(paintTool);
    PreviewSource group;
    PictureCore::TextInfo text(PictureCore::IToolsId::TEXT);
    text.rendering.fontSize = 33;
    emit group.shapeItemPreview(text);
    EXPECT_EQ(panel.GetTextInfo().rendering.fontSize, 33) << "the group's preview reaches the panel";
    EXPECT_EQ(panel.findChild<QComboBox*>("comboBoxFontSize")->currentText(), "33");
    // Carries the same tool id as the text record, so it is the record's type and not the id that
    // makes the panel pass it over.
    PictureCore::BalloonInfo balloon(PictureCore::IToolsId::TEXT);
    emit group.shapeItemPreview(balloon);
    EXPECT_EQ(panel.GetTextInfo().rendering.fontSize, 33);
}

TEST_F(PanelTest, OnlyTheCurrentControllerReachesThePanelAndNoneAfterItIsGone)
{
    // Controllers live on in the cache after the panel that listened to them.
    const auto first = std::make_shared<Varnel::Test::FakeController>(nullptr);
    const auto second = std::make_shared<Varnel::Test::FakeController>(nullptr);
    auto panel = std::make_unique<TextToolsWidget>(paintTool);
    // Controllers know the panel by this interface. The pointer is taken while the panel lives and
    // serves only for comparison.
    const PictureCore::IDrawerEventHandler* handler = panel.get();
    panel->SetWorkspaceController(first);
    EXPECT_TRUE(first->IsRegistered(handler));
    panel->SetWorkspaceController(second);
    EXPECT_FALSE(first->IsRegistered(handler)) << "the previous image's controller lets go";
    EXPECT_TRUE(second->IsRegistered(handler));
    panel->SetWorkspaceController(second);
    EXPECT_EQ(second->handlers.size(), 1u) << "the same controller again registers once";
    // Both controllers are still held here, so the panel has to sign off by itself when it is
    // destroyed; otherwise the second would keep a dangling handler.
    panel.reset();
    EXPECT_TRUE(second->handlers.empty()) << "a destroyed panel is no longer called";
    EXPECT_TRUE(first->handlers.empty());
}

TEST_F(PanelTest, AColourChangedWithNothingSelectedCommitsTheBalloonRecord)
{
    TextToolsWidget panel(paintTool);
    std::vector<PictureCore::ShapeInfo> commits;
    QObject::connect(&panel, &TextToolsWidget::itemStateChanged,
                     [&commits](const PictureCore::ShapeInfo& info) { commits.push_back(info); });
    for (const char* picker : {"figureColorPicker", "textColorPicker"}) {
        // Cleared for each picker, so the count of one below belongs to that picker alone.
        commits.clear();
        auto* labelled = panel.findChild<ColorPickerWidgetLabeled*>(picker);
        ASSERT_TRUE(labelled) << picker;
        // Emitted on the inner picker, as a choice by the user would be. The panel has no
        // controller here, hence no selected shape.
        emit labelled->GetColorPicker()->colorChanged(QColor(10, 20, 30));
        ASSERT_EQ(commits.size(), 1u) << picker;
        // The text colour commits a balloon record too, so the type is checked for both pickers
        // and the fill colour only for the one that sets it.
        const auto* balloon = commits.front()->As<PictureCore::BalloonInfo>();
        ASSERT_TRUE(balloon) << picker;
        if (std::string(picker) == "figureColorPicker") {
            // The record keeps red in the lowest byte, the reverse of QRgb: 10, 20, 30 are 0A, 14,
            // 1E and give FF 1E 14 0A from the top byte down.
            EXPECT_EQ(balloon->rendering.fillColor, 0xFF1E140Au) << "the new fill colour, alpha in the top byte";
        }
    }
}

TEST_F(PanelTest, ColoursAndTheSizeComeBackInTheNextPanel)
{
    {
        TextToolsWidget panel(paintTool);
        auto* picker = panel.findChild<QWidget*>("textColorPicker");
        ASSERT_NE(picker, nullptr);
        // The slot is called by its name through the meta-object, so renaming it breaks this line
        // at run time and not at compile time.
        QMetaObject::invokeMethod(panel.findChild<QWidget*>("comboBoxFontFamily"), "updateFontSizes");
        // The values are written straight into the panel's records, past its widgets and signals.
        // Nothing follows but the panel's destruction at the end of the block, so the values have
        // to be stored from the records by then.
        const_cast<PictureCore::TextInfo&>(panel.GetTextInfo()).rendering.textColor = 0x80123456;
        const_cast<PictureCore::TextInfo&>(panel.GetTextInfo()).rendering.fontSize = 77;
        const_cast<PictureCore::BalloonInfo&>(panel.GetBalloonInfo()).rendering.fillColor = 0xFF00FF00;
    }
    // Built on the same settings store as the first panel, which is the only link between the two.
    TextToolsWidget again(paintTool);
    EXPECT_EQ(again.GetTextInfo().rendering.textColor, 0x80123456u);
    EXPECT_EQ(again.GetTextInfo().rendering.fontSize, 77);
    EXPECT_EQ(again.GetBalloonInfo().rendering.fillColor, 0xFF00FF00u);
}

// The panel's column is this wide in the editor window at its smallest; every language's words,
// under every theme, stay inside it and whole.
TEST_F(PanelTest, ThePanelFitsItsColumnInEveryLanguage)
{
    using Zantro::Testing::PanelLook;
    const std::vector<std::string> locales = PanelLook::Locales();
    // An empty list of locales would let the loops below pass without measuring anything.
    ASSERT_NE(std::find(locales.begin(), locales.end(), "ru_RU"), locales.end());
    TextToolsWidget panel(paintTool);
    panel.resize(438, 713);
    // The panel has to be shown at its size first, so that its layout is in force when the texts
    // are measured.
    panel.show();
    for (const std::string& locale : locales) {
        // The result stays in scope for the whole round, across all themes of this language.
        const auto language = PanelLook::SpeakLanguage(locale);
        ASSERT_TRUE(language) << locale;
        // Pending events have to reach the panel first, or the widths would be measured with the
        // texts and layout of the previous round.
        QApplication::processEvents();
        for (const std::string& theme : PanelLook::Themes()) {
            ASSERT_TRUE(PanelLook::ApplyTheme(theme)) << theme;
            const QStringList overflows = PanelLook::Overflows(panel);
            EXPECT_TRUE(overflows.isEmpty()) << locale << ", " << theme << ":\n" << overflows.join('\n').toStdString();
        }
    }
    // The style sheet belongs to the application, so the last theme would otherwise carry over
    // into the tests that follow.
    qApp->setStyleSheet(QString());
}

TEST(TextPluginTest, TheModuleRegistersOneCreatorAndEachRunACachedTextModeAndANewPlugin)
{
    // The modules folder is a setting of a singleton, so it is set for the Create call alone and
    // changed again at once.
    Core::ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR);
    const boost::intrusive_ptr<IPluginFactory> factory = VarnelFactory::Create({PluginNames::TEXT});
    Core::ModuleLoader::Instance().SetModulesFolder("");
    auto paintTool = std::make_shared<PaintToolStandIn>();
    // The same factory runs twice with the same paint tool, which shows whether a run hands out a
    // new plugin or the one made before.
    const auto first = factory->CreatePluginsCollection({}, paintTool);
    const auto second = factory->CreatePluginsCollection({}, paintTool);
    ASSERT_EQ(first.count(PluginNames::TEXT), 1u);
    ASSERT_EQ(second.count(PluginNames::TEXT), 1u);
    EXPECT_NE(first.at(PluginNames::TEXT).get(), second.at(PluginNames::TEXT).get());
    // The tables are filled by the runs above. The mode and the plug-in item have to carry the
    // same tool id, so 9 is checked in both.
    const auto mode = RegistryPeek::Modes().find(PaintTools::TEXT);
    ASSERT_NE(mode, RegistryPeek::Modes().end());
    EXPECT_EQ(mode->second.toolId, 9);
    EXPECT_TRUE(mode->second.statisticSettings.name.empty());
    EXPECT_EQ(RegistryPeek::Cached().count(PaintTools::TEXT), 1u);
    const std::vector<PhotoPluginItem>& items = first.at(PluginNames::TEXT)->GetPluginItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].toolId, 9);
    EXPECT_EQ(items[0].name, "text");
    // The factory returns a bare widget without a parent, so the caller owns it; here the unique
    // pointers delete both.
    std::unique_ptr<QWidget> a(items[0].widgetFactory());
    std::unique_ptr<QWidget> b(items[0].widgetFactory());
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    // Compared by class name through the meta-object, so no cast to a type from the module is
    // needed.
    EXPECT_TRUE(a->inherits("Zantro::Varnel::VarnelText::TextToolsWidget")) << "the module's own panel class";

    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", TEST_MODULES_DIR "/libVarnelText.so"});
    ASSERT_TRUE(nm.waitForFinished(30000));
    const QString symbols = QString::fromLocal8Bit(nm.readAllStandardOutput());
    // In nm's listing T marks a global function in the code section. The pattern wants the bare
    // name up to the end of the line, so a name mangled for C++, such as _Z11Registratorv, does
    // not match.
    EXPECT_TRUE(symbols.contains(QRegularExpression(" T Registrator\\n"))) << "exported undecorated";
}

} // namespace Zantro::Varnel::VarnelText::Test

#include "PanelTest.moc"
