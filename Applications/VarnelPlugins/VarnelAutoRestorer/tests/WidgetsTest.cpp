// The panel, its download page and its advice box over a scripted history: the options that the
// frame events bring back in step, the remembered options, the page shown while models are
// missing, the download failure and its retry, and the advice box that shows once.
#include "RestorerFakes.h"

#include <VarnelAutoRestorer/Constants.h>
#include <VarnelAutoRestorer/EffectImpl.h>
#include <VarnelAutoRestorer/PhotoPlugin.h>
#include <VarnelAutoRestorer/UI/AutoRestorerWidget.h>
#include <VarnelAutoRestorer/UI/DownloadableStackedWidget.h>
#include <VarnelAutoRestorer/UI/InfoLabel.h>
#include <VarnelAutoRestorer/UI/InfoWidget.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResourceMonitor.h>
#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>
#include <Interfaces/PropertyConstants.h>

#include <PathTools/PathTools.h>
#include <PictureCore/ISettingsPainter.h>
#include <PictureCore/IToolsId.h>
#include <PrefsHub/PrefsHub.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>

#include <TestSupport/OwnProcess.h>
#include <TestSupport/ScopedEnvironment.h>
#include <TestSupport/WaitUntil.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelAutoRestorer::Test {
namespace {

// A restorer entry with ENHANCE brings the improve option on and one with COLORIZE the colorize
// option, while RESTORE by itself ticks neither.
const std::string RESTORE = Proc::SettingsEffectDeepRestorer::CLASS_ID;
const std::string COLORIZE = Proc::SettingsEffectDeepColorizer::CLASS_ID;
const std::string ENHANCE = Proc::SettingsEffectAutoEnhance::CLASS_ID;

// Handling one event may post another, so a single pass is not enough. The count is bounded so
// that widgets that keep posting cannot hang a test. It does not wait for time to pass, so
// anything that depends on a delay needs WaitUntil instead.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Gives each test its own settings file and data directory inside one temporary folder. The
// services are set in the constructor body, before a derived fixture's members are built, and
// cleared after those members are destroyed, so widgets held by a derived fixture find the
// settings during their whole life.
class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest()
    {
        ApplicationServices services;
        services.userSettings = std::make_shared<App::PrefsHub>(data.filePath("settings.ini"), QSettings::IniFormat);
        ApplicationServices::Set(services);
    }
    ~SettingsTest() override { ApplicationServices::Set({}); }

    // Creates the two model files empty, which is enough for the panel to leave its download page.
    // A failed ASSERT here returns from this helper only, and the test itself goes on.
    static void PutModels()
    {
        const QString folder = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_LIBRARIES));
        QDir().mkpath(folder);
        for (const char* name : {"DeepRestorerEntire.dat", "DeepChromatron.dat"}) {
            QFile file(folder + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Must stay declared before dataHome, whose initialiser reads its path. Destruction runs the
    // other way, so the variable is put back before the folder is removed.
    QTemporaryDir data;
    // The models of the test's own: what one test put there is gone for the next.
    Zantro::Testing::ScopedEnvironmentVariable dataHome{"XDG_DATA_HOME", data.path().toUtf8()};
};

// Deriving from the registrator opens its static containers to the tests. Both come back by
// reference, so a later call shows what has been registered in the meantime.
struct RegistryPeek : IPaintToolsRegistrator
{
    static const std::map<std::string, PaintMode>& Modes() { return s_paintModes; }
    static const std::set<std::string>& Cached() { return s_cachedPaintModes; }
};

// The panel is built by Make() and not by the fixture, so that a test can first put models,
// settings or history in place. It is declared after the paint tool and the controller and is
// therefore destroyed before them. The three widget pointers belong to the panel and dangle after
// panel.reset() until the next Make().
class PanelTest : public SettingsTest
{
protected:
    // On a second call the new panel is constructed before the assignment destroys the old one,
    // and it gets the controller only after that. The old handler has left by then, so the
    // controller ends up with one handler, as Frame() requires.
    void Make()
    {
        panel = std::make_unique<AutoRestorerWidget>(paintTool);
        panel->SetWorkspaceController(controller);
        improve = panel->findChild<QCheckBox*>("improveCheckBox");
        colorize = panel->findChild<QCheckBox*>("colorizeCheckBox");
        pages = panel->findChild<QStackedWidget*>("stackedWidget");
    }
    ScriptedDrawer& Drawer() { return controller->Drawer(); }
    // Plays the engine's part: the event carries just a reason, so whatever the panel should read
    // must be in the drawer's history before the call.
    void Frame(int reason)
    {
        PictureCore::IDrawerEventHandler::DrawerEventFrame event;
        event.reason = reason;
        // Guards front() against an empty list and also shows that no earlier panel is still
        // listening. A failure leaves this helper only, and the caller's expectations still run.
        ASSERT_EQ(controller->handlers.size(), 1u);
        controller->handlers.front()->HandleFrame(event);
        Settle();
    }
    // Improve comes first and colorize second, the order used by every expected pair below.
    std::pair<bool, bool> Checked() const { return {improve->isChecked(), colorize->isChecked()}; }
    QWidget* Page() const { return pages->currentWidget(); }

    std::shared_ptr<PaintToolStandIn> paintTool = std::make_shared<PaintToolStandIn>();
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    std::unique_ptr<AutoRestorerWidget> panel;
    QCheckBox* improve = nullptr;
    QCheckBox* colorize = nullptr;
    QStackedWidget* pages = nullptr;
};

TEST_F(PanelTest, ThePluginRegistersTheEmptyCanvasToolUncachedAndOffersOnePanel)
{
    // The registry is process-wide: an expired registrator does not stop the registration, and
    // a second plug-in replaces the mode.
    std::weak_ptr<IPaintToolsRegistrator> expired;
    for (int run = 0; run < 2; ++run) {
        const boost::intrusive_ptr<IPhotoPlugin> plugin = PhotoPlugin::Create(expired, paintTool);
        ASSERT_EQ(RegistryPeek::Modes().count(PaintTools::AUTO_RESTORER), 1u);
        const IPaintToolsRegistrator::PaintMode& mode = RegistryPeek::Modes().at(PaintTools::AUTO_RESTORER);
        EXPECT_EQ(mode.toolId, PictureCore::IToolsId::AUTO_RESTORER);
        using ToolFactory = boost::intrusive_ptr<IDrawingTool> (*)(
            QGraphicsView&, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>&);
        // target() gives null unless the stored callable has exactly this type, so the assertion
        // both protects the dereference below and demands a plain function pointer, not a lambda
        // around it.
        ASSERT_NE(mode.drawingToolFactory.target<ToolFactory>(), nullptr);
        EXPECT_EQ(*mode.drawingToolFactory.target<ToolFactory>(), &DrawingToolEmpty::Create);
        using PainterFactory = boost::intrusive_ptr<PictureCore::ISettingsPainter> (*)();
        ASSERT_NE(mode.painterFactory.target<PainterFactory>(), nullptr);
        EXPECT_EQ(*mode.painterFactory.target<PainterFactory>(), &PictureCore::SettingsPainter::Create);
        EXPECT_TRUE(mode.statisticSettings.name.empty());
        EXPECT_TRUE(mode.statisticSettings.params.empty());
        EXPECT_EQ(RegistryPeek::Cached().count(PaintTools::AUTO_RESTORER), 0u);

        const std::vector<PhotoPluginItem>& items = plugin->GetPluginItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].toolId, PictureCore::IToolsId::AUTO_RESTORER);
        EXPECT_EQ(items[0].name, "autoRestorer");
        // Emptied in each run so that the two controls counted below are the ones filed by this
        // run's two widgets.
        paintTool->controls.clear();
        // The factory hands over a raw pointer that the caller must own. The check for a null
        // parent below matters here, because a parent would delete the widget as well.
        std::unique_ptr<QWidget> a(items[0].widgetFactory());
        std::unique_ptr<QWidget> b(items[0].widgetFactory());
        EXPECT_NE(a.get(), b.get());
        EXPECT_EQ(a->parent(), nullptr);
        EXPECT_TRUE(a->inherits("Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget"));
        EXPECT_EQ(paintTool->controls.size(), 2u) << "both panels file their activator with the same paint tool";
    }
}

// Starts from an empty settings file, so the first pair is the built-in default. Both options are
// then flipped, (true, false) to (false, true), so a second panel that merely fell back to the
// defaults would fail.
TEST_F(PanelTest, TheOptionsDefaultToImproveOnlyAndOutliveThePanel)
{
    Make();
    EXPECT_EQ(Checked(), std::make_pair(true, false));
    ASSERT_EQ(paintTool->controls.size(), 1u);
    EXPECT_EQ(paintTool->controls.front().second, PaintTools::AUTO_RESTORER);
    improve->setChecked(false);
    colorize->setChecked(true);
    EXPECT_TRUE(Drawer().applied.empty()) << "before a restore a toggle only chooses";
    // The old panel goes before the new one is made, so the new one can take the values only from
    // what was stored.
    panel.reset();
    Make();
    EXPECT_EQ(Checked(), std::make_pair(false, true));
}

// Each case sets the boxes to a known pair, scripts a history, sends one frame event and compares
// the boxes. The before pair is chosen with the history still empty, when a toggle applies
// nothing.
TEST_F(PanelTest, FrameEventsBringTheOptionsInStepWithoutApplyingThem)
{
    const std::string restorer = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER;
    const std::string adjust = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
    const std::string reset = IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
    using Reason = PictureCore::IDrawerEventHandler::ChangeKind;
    struct Entry
    {
        std::string package;
        std::vector<std::string> effects;
        unsigned int frameIndex; // all ones: the state before
    };
    // The pairs are improve, then colorize. The before pair is set through the check boxes, and
    // the after pair is what they must show once the event has been handled.
    struct Case
    {
        const char* name;
        std::pair<bool, bool> before;
        std::vector<Entry> entries;
        int reason;
        std::pair<bool, bool> after;
    };
    // Marks an entry whose frame index is left as the fake made it. Only the two entries with
    // index 0 have it written: a full reset and an opened image.
    const unsigned int previous = 0xFFFFFFFFu;
    // The reset cases differ by index and by what precedes them. Index 0 after a restore clears
    // both boxes. A partial reset after a restore with colourising turns (true, true) into (true,
    // false), and the same reset after another tool's entry leaves (true, true) alone.
    for (const Case& c : std::vector<Case>{
             {"restorer alone", {true, true}, {{restorer, {RESTORE}, previous}}, Reason::CHANGE_APPLY, {false, false}},
             {"with colourising",
              {true, false},
              {{restorer, {RESTORE, COLORIZE}, previous}},
              Reason::CHANGE_APPLY,
              {false, true}},
             {"with both",
              {false, false},
              {{restorer, {RESTORE, COLORIZE, ENHANCE}, previous}},
              Reason::CHANGE_UNDO,
              {true, true}},
             {"a layer", {false, true}, {{restorer, {ENHANCE}, previous}}, Reason::CHANGE_APPLY, {true, false}},
             {"full reset",
              {true, true},
              {{restorer, {RESTORE}, previous}, {reset, {}, 0}},
              Reason::CHANGE_HISTORY_RESET,
              {false, false}},
             {"partial reset after a restore with colourising",
              {true, true},
              {{restorer, {RESTORE, COLORIZE}, previous}, {reset, {}, previous}},
              Reason::CHANGE_HISTORY_RESET,
              {true, false}},
             {"partial reset after another tool",
              {true, true},
              {{adjust, {ENHANCE}, previous}, {reset, {}, previous}},
              Reason::CHANGE_HISTORY_RESET,
              {true, true}},
             {"an opened image", {true, true}, {{reset, {}, 0}}, Reason::CHANGE_OPEN, {true, true}},
             {"another tool's entry",
              {true, false},
              {{adjust, {ENHANCE}, previous}},
              Reason::CHANGE_APPLY,
              {true, false}},
         }) {
        SCOPED_TRACE(c.name);
        // The drawer outlives the panels, so the history has to be emptied before Make(), or the
        // new panel would meet the entries of the previous case.
        Drawer().history.clear();
        Drawer().applied.clear();
        Make();
        improve->setChecked(c.before.first);
        colorize->setChecked(c.before.second);
        // Drops anything that setting up the boxes may have recorded, so the emptiness check after
        // the frame speaks for the event alone.
        Drawer().applied.clear();
        for (const Entry& entry : c.entries) {
            PictureCore::SettingsCore& settings = Drawer().Add(entry.package, entry.effects);
            if (entry.frameIndex != previous)
                settings.SetFrameIndex(entry.frameIndex);
        }
        Frame(c.reason);
        EXPECT_EQ(Checked(), c.after);
        EXPECT_TRUE(Drawer().applied.empty()) << "the sync never reaches the engine";
        // Following the history must not write to it either, so no undo reset may come out of the
        // event.
        EXPECT_TRUE(controller->undo->resets.empty());
    }
}

// The restore with ENHANCE ticks improve alone. Ticking colorize then makes both options active,
// and the one package applied holds two effects.
TEST_F(PanelTest, AToggleAfterARestoreAppliesTheLayerAndOneAfterAPartialResetToo)
{
    PutModels();
    Make();
    Drawer().AddRestore({ENHANCE});
    Frame(PictureCore::IDrawerEventHandler::CHANGE_APPLY);
    colorize->setChecked(true);
    ASSERT_EQ(Drawer().applied.size(), 1u);
    EXPECT_EQ(Drawer().applied.back().EffectsConst().size(), 2u);

    // No frame index is set, so this is a partial reset, and no frame event announces it. The
    // toggle that follows has to judge by the history as it stands at that moment.
    Drawer().Add(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET, {});
    improve->setChecked(false);
    ASSERT_EQ(Drawer().applied.size(), 2u) << "a partial reset reaches the restored state";
    EXPECT_EQ(Drawer().applied.back().GetResetIndex(), 1u);
}

// The models are absent at first because the test's data directory is new. Only this tool's own id
// triggers the check on activation.
TEST_F(PanelTest, MissingModelsShowTheDownloadPageOnActivationAndRestore)
{
    Make();
    QWidget* controls = panel->findChild<QWidget*>("pluginPage");
    QWidget* download = panel->findChild<QWidget*>("downloadPage");
    EXPECT_EQ(Page(), controls);
    panel->OnCurrentToolsChanged(PictureCore::IToolsId::DENOISE);
    EXPECT_EQ(Page(), controls) << "another tool's id";
    panel->OnCurrentToolsChanged(PictureCore::IToolsId::AUTO_RESTORER);
    EXPECT_EQ(Page(), download);
    panel->OnDownloadFinish();
    // Restore makes its own check for the models: the click must end on the download page and send
    // nothing to the engine.
    panel->findChild<QToolButton*>("restoreButton")->click();
    EXPECT_EQ(Page(), download);
    EXPECT_TRUE(Drawer().applied.empty());

    PutModels();
    panel->OnDownloadFinish();
    panel->OnCurrentToolsChanged(PictureCore::IToolsId::AUTO_RESTORER);
    EXPECT_EQ(Page(), controls);
    // The page asks again by itself once downloads are allowed; with the models there the
    // controls stay.
    emit panel->findChild<DownloadableStackedWidget*>("downloadPage")->startDownload();
    EXPECT_EQ(Page(), controls);
}

// The models are put in place first, so that missing ones cannot be the reason why the restore
// click applies nothing.
TEST_F(PanelTest, WithoutAControllerTheSlotsLogAndChangeNothing)
{
    PutModels();
    Make();
    panel->SetWorkspaceController({});
    EXPECT_TRUE(controller->handlers.empty()) << "the previous controller no longer reaches the panel";
    improve->setChecked(false);
    panel->findChild<QToolButton*>("restoreButton")->click();
    EXPECT_TRUE(Drawer().applied.empty());
    // Setting the controller again registers the panel once more, and one handler, not two, shows
    // that the registrations do not add up.
    panel->SetWorkspaceController(controller);
    EXPECT_EQ(controller->handlers.size(), 1u);
    panel.reset();
    EXPECT_TRUE(controller->handlers.empty()) << "a destroyed panel leaves no handler";
}

TEST_F(PanelTest, TheTipShowsThePinAndTheAnimationIsAPicture)
{
    Make();
    const QString tip = panel->GetToolTipText();
    EXPECT_TRUE(tip.contains("<img src=\":/VarnelAutoRestorer/ToolTip/Pin/tooltipPin.png\"/> Image will become"));
    // An image that cannot be found or decoded loads as a null one, so this ties the tip's path to
    // a resource that is really built in.
    EXPECT_FALSE(QImage(HINT_PIN_IMAGE).isNull());
    for (const char* button : {"infoButton", "downloadButton"})
        EXPECT_FALSE(panel->findChild<QAbstractButton*>(button)->icon().pixmap(24).isNull()) << button;
    QMovie movie(panel->GetAnimationPath());
    EXPECT_TRUE(movie.isValid());
    // A valid movie may still be a single picture. More than one frame is what makes it an
    // animation.
    EXPECT_GT(movie.frameCount(), 1);
    EXPECT_EQ(panel->GetToolTipName(), "Zantro::Varnel::VarnelAutoRestorer::AutoRestorerWidget");
}

// Gives every text of the tool's contexts back in capitals.
class CapitalTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Texts are looked up under the fully qualified class names as well as under the bare
        // names of the forms, so both kinds have to match. Anything else gets a null string, which
        // sends Qt on to the next translator or to the source text.
        const QString name = QString::fromLatin1(context);
        if (name.startsWith("Zantro::Varnel::VarnelAutoRestorer::") || name == "AutoRestorerWidget" ||
            name == "InfoWidget" || name == "DownloadableStackedWidget")
            return QString::fromUtf8(source).toUpper();
        return {};
    }
    // A translator that has loaded no file counts as empty, and installTranslator() then returns
    // false and announces no language change. Saying no here is what makes the installation take
    // effect.
    bool isEmpty() const override { return false; }
};

// The failure is put on show before the translator is installed, so the page has to translate a
// tooltip that is already there and not just build the next one in the new language.
TEST_F(PanelTest, ALanguageChangeTranslatesTheFormTheAdviceAndAShowingFailureAgain)
{
    Make();
    auto* page = panel->findChild<DownloadableStackedWidget*>("downloadPage");
    auto* button = page->findChild<QToolButton*>("downloadButton");
    page->HandleStatus(DownloadInfo{Failed, 0});
    CapitalTranslator capitals;
    ASSERT_TRUE(QCoreApplication::installTranslator(&capitals));
    // The widgets learn of the new language through events, so the loop must run before their
    // texts are read.
    Settle();
    EXPECT_EQ(panel->findChild<QLabel*>("colorizeLabel")->text(), "COLORIZE PHOTO");
    EXPECT_EQ(panel->findChild<QToolButton*>("restoreButton")->text(), "RESTORE");
    // The check box has no text of its own; its caption is the separate colorizeLabel checked
    // above.
    EXPECT_TRUE(colorize->text().isEmpty());
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(DownloadableStackedWidget::FAILURE_MESSAGE).toUpper());
    EXPECT_EQ(page->findChild<QLabel*>("titleLabel")->text(), "DOWNLOAD RECOVERY PLUGIN");
    const auto rows = panel->findChildren<InfoLabel*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->GetText(), "TEXT OF THE FIRST ADVICE");
    EXPECT_EQ(panel->findChild<QCheckBox*>("checkBox")->text(), "DO NOT SHOW");
    // Going back to mixed case works only if each row keeps its source text. A row that had stored
    // the translated capitals could not recover it.
    QCoreApplication::removeTranslator(&capitals);
    Settle();
    EXPECT_EQ(rows[0]->GetText(), "Text of the first advice");
    page->HandleStatus(DownloadInfo{NotDownloaded, 0});
    EXPECT_TRUE(button->toolTip().isEmpty());
}

// Watches one page from outside through two signal spies. The page is declared first because the
// spies and the button lookup need it. The spies attach after its constructor has finished, so
// they count just what is emitted from then on.
class DownloadPageTest : public SettingsTest
{
protected:
    // The monitor is the process's: a failure's five-minute retry never fires in a later test.
    ~DownloadPageTest() override
    {
        if (QTimer* retry = RetryTimer())
            retry->stop();
    }

    // Calls the monitor's slot by name through the meta-object system. On the same thread it runs
    // before the call returns. A wrong name would not fail to compile, and only the counts in the
    // test would show it.
    static void MakeMonitorReady()
    {
        QMetaObject::invokeMethod(&DownloadableResourceMonitor::Instance(), "OnStartDownloadingMedia");
    }
    // Finds the timer by type alone, so it relies on the monitor having no other QTimer child. It
    // gives null if there is none, which the destructor allows for.
    static QTimer* RetryTimer() { return DownloadableResourceMonitor::Instance().findChild<QTimer*>(); }
    // Takes a plain int so that a state unknown to the page, such as 7 below, can be sent too.
    static DownloadInfo Status(int state) { return DownloadInfo{state, 0}; }

    DownloadableStackedWidget page;
    QSignalSpy starts{&page, &DownloadableStackedWidget::startDownload};
    QSignalSpy finishes{&page, &DownloadableStackedWidget::downloadFinish};
    QToolButton* button = page.findChild<QToolButton*>("downloadButton");
};

// All cases run on the same page, so their order matters and finishes is a running total. State 1
// opens page 1, and repeating it changes nothing. State 2 reports a finish without changing the
// page, 3 returns to page 0 with a tooltip, and the next 2 clears that tooltip and brings the
// total to 2.
TEST_F(DownloadPageTest, StatusesChooseThePageAndAFailureBecomesTheTooltip)
{
    EXPECT_EQ(page.CurrentPage(), 0);
    struct Case
    {
        int state;
        int page;
        bool tooltip;
        int finishes;
    };
    for (const Case& c : std::vector<Case>{{1, 1, false, 0},
                                           {1, 1, false, 0},
                                           {2, 1, false, 1},
                                           {3, 0, true, 1},
                                           {2, 0, false, 2},
                                           {0, 0, false, 2},
                                           {7, 0, false, 2}}) {
        SCOPED_TRACE(c.state);
        page.HandleStatus(Status(c.state));
        EXPECT_EQ(page.CurrentPage(), c.page);
        EXPECT_EQ(button->toolTip().isEmpty(), !c.tooltip);
        EXPECT_EQ(finishes.count(), c.finishes);
    }
    EXPECT_EQ(starts.count(), 0) << "no click, no start";
}

// Once the retry has run, the process's monitor allows downloads for good, and every page made
// later starts by itself: this test and the next have a process of their own.
TEST_F(DownloadPageTest, AFailureArmsTheRetryAndTheRetryStartsAgain)
{
    Zantro::Testing::InAProcessOfItsOwn([this] {
        page.HandleStatus(Status(3));
        QTimer* retry = RetryTimer();
        ASSERT_NE(retry, nullptr);
        EXPECT_TRUE(retry->isActive());
        EXPECT_EQ(retry->interval(), DownloadableResourceMonitor::RETRY_INTERVAL_MS);
        // Pins the constant itself at 300000 ms, since the comparison above would pass with any
        // value.
        EXPECT_EQ(retry->interval(), 5 * 60 * 1000);
        // The five minutes, cut short.
        QMetaObject::invokeMethod(retry, "timeout");
        EXPECT_EQ(starts.count(), 1);
        EXPECT_EQ(page.CurrentPage(), 1);
        // Emitting timeout by hand does not stop a timer, so an inactive one means that the
        // retry's handler stopped it.
        EXPECT_FALSE(retry->isActive());
    });
}

// The click is what earns the popup. The first failure after it shows the tooltip at once, and the
// second one, with no click in between, just sets it.
TEST_F(DownloadPageTest, AClickStartsAtOnceAndOnlyItsFailurePopsUpOnce)
{
    button->click();
    EXPECT_EQ(starts.count(), 1);
    EXPECT_EQ(page.CurrentPage(), 1);
    page.HandleStatus(Status(3));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(DownloadableStackedWidget::FAILURE_MESSAGE));
    EXPECT_TRUE(button->property(PropertyConstants::TOOLTIP).toString().contains("\n please check"));
    Settle();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), button->toolTip());
    QToolTip::hideText();
    // The tip may stay up for a moment after hideText(), so its end is polled for. Otherwise the
    // first failure's tip could pass for a popup of the second.
    ASSERT_TRUE(Testing::WaitUntil([] { return !QToolTip::isVisible(); }));
    page.HandleStatus(Status(3));
    Settle();
    EXPECT_FALSE(QToolTip::isVisible()) << "a second failure without a click";
}

TEST_F(DownloadPageTest, APageMadeWhileDownloadsAreAllowedStartsByItselfOnce)
{
    Zantro::Testing::InAProcessOfItsOwn([this] {
        MakeMonitorReady();
        EXPECT_EQ(starts.count(), 1) << "the monitor's signal reaches a page that exists";
        DownloadableStackedWidget later;
        QSignalSpy laterStarts(&later, &DownloadableStackedWidget::startDownload);
        // The page does not start inside its constructor but when events are processed. That
        // leaves its owner time to connect to startDownload, as the spy above does, before the
        // signal comes.
        EXPECT_EQ(later.CurrentPage(), 0);
        Settle();
        EXPECT_EQ(laterStarts.count(), 1);
        EXPECT_EQ(later.CurrentPage(), 1);
    });
}

// The boxes made with new are children of parent and are deleted with it.
class AdviceBoxTest : public SettingsTest
{
protected:
    std::vector<QString> Rows(const InfoWidget& box) const
    {
        std::vector<QString> rows;
        for (const InfoLabel* row : box.findChildren<InfoLabel*>())
            rows.push_back(row->GetText());
        return rows;
    }
    // Asks the settings and not the box, so it shows that a tick has been written. A key that was
    // never stored reads as false.
    bool Stored(const InfoWidget& box) const
    {
        return ApplicationServices::Get().userSettings->GetBool(box.DontShowKey(), false);
    }
    QWidget parent;
};

TEST_F(AdviceBoxTest, TheBoxShowsOnceAndTheChoiceIsStoredAtOnce)
{
    // A child counts as visible only while its parent is shown, so without this the visibility
    // checks below could not succeed.
    parent.show();
    auto* box = new InfoWidget(&parent);
    box->SetTexts(AUTO_RESTORER_ADVICE_TEXTS);
    EXPECT_EQ(Rows(*box), (std::vector<QString>{"Text of the first advice", "Text of the second advice"}));
    EXPECT_FALSE(box->isVisible());
    box->show();
    EXPECT_TRUE(box->isVisible());
    box->findChild<QToolButton*>("closeButton")->click();
    EXPECT_FALSE(box->isVisible());
    // The refusal belongs to this object and is not stored: closing without a tick leaves the next
    // box free to appear.
    box->show();
    EXPECT_FALSE(box->isVisible()) << "once per box";

    auto* next = new InfoWidget(&parent);
    next->SetTexts(AUTO_RESTORER_ADVICE_TEXTS);
    next->show();
    auto* dontShow = next->findChild<QCheckBox*>("checkBox");
    dontShow->setChecked(true);
    EXPECT_TRUE(Stored(*next));
    EXPECT_TRUE(next->isVisible()) << "ticking does not close";
    dontShow->setChecked(false);
    EXPECT_FALSE(Stored(*next));
    // Ticked again after the untick, so that the stored choice is true when the third box asks for
    // it.
    dontShow->setChecked(true);

    auto* suppressed = new InfoWidget(&parent);
    suppressed->SetTexts(AUTO_RESTORER_ADVICE_TEXTS);
    suppressed->show();
    EXPECT_FALSE(suppressed->isVisible());
    EXPECT_NE(box->DontShowKey().find("InfoWidget_InfoWidget_Zantro"), std::string::npos) << box->DontShowKey();
}

// Goes from three rows to one and then to two, so both shrinking and growing are covered. The rows
// are read without running the event loop, so SetTexts() must detach the old ones before it
// returns.
TEST_F(AdviceBoxTest, AnotherListGetsRowsOfItsOwn)
{
    InfoWidget box;
    box.SetTexts({"one", "two", "three"});
    box.SetTexts({"four"});
    EXPECT_EQ(Rows(box), std::vector<QString>{"four"});
    box.SetTexts({"five", "six"});
    EXPECT_EQ(Rows(box), (std::vector<QString>{"five", "six"}));
    // Refreshing the labels must keep both the number of rows and their texts.
    box.UpdateLabels();
    EXPECT_EQ(Rows(box), (std::vector<QString>{"five", "six"}));
}

} // namespace
} // namespace Zantro::Varnel::VarnelAutoRestorer::Test
