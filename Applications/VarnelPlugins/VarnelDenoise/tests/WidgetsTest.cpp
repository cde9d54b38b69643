// The preset widgets over the shipped presets and the real engine: rows and their buttons per
// group, the user group's notice, the settings popup's place, its busy state and the dialogs.
#include "PresetsTestSupport.h"

#include <VarnelDenoise/Constants.h>
#include <VarnelDenoise/EffectPresetController.h>
#include <VarnelDenoise/UI/EffectPresetItemWidget.h>
#include <VarnelDenoise/UI/EffectPresetSettingsWidget.h>
#include <VarnelDenoise/UI/EffectPresetTabWidget.h>

#include <VarnelPresetsUtil/EffectPresets/EffectPresetModel.h>
#include <VarnelPresetsUtil/Widgets/NewPresetDialog.h>

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>

#include <ConfStore/PresetConfig.h>
#include <ZQtUtil/AlertBox.h>

#include <CoreIface/IProgressController.h>

#include <PanelLook.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <new>

namespace Zantro::Varnel::VarnelDenoise::Test {
namespace {

using namespace VarnelPresets;
using namespace VarnelPresets::Test;

// Drives the preset rows, their tabs and the settings popup as a user would, with clicks and keys,
// over the shipped presets and the engine of the fixture. Each test shares one model, tied to the
// fixture's workspace, so a click on a row goes through the model to the engine and its effect can
// be read from both. Message boxes are answered by a responder that notes their text and returns a
// preset answer, so no test stops at one. The name below keeps the store of user presets apart
// from that of the other tests.
const char* const PANEL = "Zantro::Varnel::VarnelDenoise::Test::Widgets";

class WidgetsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // Comes first because the base fixture provides the workspace that the model is given
        // below.
        EngineTest::SetUp();
        ConfStore::PresetConfig(PANEL).Parse(model, PRESETS_CONFIG_MODULE, PRESETS_CONFIG_FILE, true);
        model.SetWorkspaceController(workspace);
        // The answer is read when a box appears, not now, so a test can change it between two
        // clicks.
        Util::AlertBox::SetResponder([this](Util::AlertBox& box) {
            alerts.push_back(box.text());
            return answer;
        });
    }
    void TearDown() override
    {
        // The responder holds a pointer to this fixture and must be gone before the fixture is.
        Util::AlertBox::SetResponder({});
        QFile::remove(ConfStore::PresetConfig::PresetsInfoPath(PANEL));
    }
    QModelIndex Preset(int group, int row) const { return model.index(row, 0, model.index(group, 0)); }
    static ButtonWithPopup<QToolButton>* SettingsButton(EffectPresetItemWidget& row)
    {
        // The search goes by the base class because Qt's meta-object system does not support class
        // templates. The cast is unchecked: it holds only as long as the widget named
        // "settingsBtn" is a button with a popup.
        return static_cast<ButtonWithPopup<QToolButton>*>(row.findChild<QToolButton*>("settingsBtn"));
    }

    EffectPresetModel model{std::make_shared<EffectPresetControllerFactory>()};
    std::vector<QString> alerts;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
};

// What the denoise reports to: it runs out of memory at its first report, or asks to stop there.
class FailingProgress : public Core::IProgressController
{
public:
    // With stop false SetMaximum throws, and with stop true it returns and CheckForStop asks to
    // end the run. One class thus gives both the failed and the cancelled case.
    explicit FailingProgress(bool stop) : stop_(stop) {}
    unsigned int AddRef() const override { return ++refs_; }
    unsigned int GetRefCount() const override { return refs_; }
    // Only counts and deletes nothing, because the object lives on the test's stack. The count
    // starts at 1 for that owner.
    unsigned int Release() const override { return --refs_; }
    void Notify(NotifyEvent) override {}
    void SetMaximum(long long) override
    {
        if (!stop_)
            throw std::bad_alloc();
    }
    void SetProgress(long long) override {}
    void IncProgress(long long) override {}
    bool CheckForStop() const override { return stop_; }

private:
    mutable std::atomic<unsigned int> refs_{1};
    const bool stop_;
};

TEST_F(WidgetsTest, AFailedApplyIsToldTheUserACancelledOneIsNotAndBothLeaveRowAndPhoto)
{
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "cancelled" : "failed");
        EffectPresetItemWidget row(nullptr);
        row.SetPersistentIndex(Preset(0, 2));
        // A failure must be told exactly once through this signal, and a cancelled run not at all,
        // since the user asked for it.
        QSignalSpy told(&row, &EffectPresetItemWidget::throwEvent);
        FailingProgress progress(stop);
        workspace->SetProgressController(&progress);
        // Photo and history length are taken before the click, to show that neither kind of end
        // leaves a trace.
        const QImage before = Current();
        const int entries = core->GetHistoryCount();

        row.click();
        EXPECT_EQ(told.count(), stop ? 0 : 1);
        EXPECT_FALSE(row.IsApplied());
        EXPECT_FALSE(Preset(0, 2).data(AppliedRole).toBool());
        EXPECT_EQ(core->GetHistoryCount(), entries);
        EXPECT_EQ(Current(), before);
        // The progress object ends with this pass of the loop, so the workspace must let go of it
        // first.
        workspace->SetProgressController(nullptr);
    }
}

TEST_F(WidgetsTest, ThePopupSitsAThirdOfItsHeightAboveTheButton)
{
    // Both pairs fit 24 + height / 3 in whole numbers: 150 gives 24 + 50 = 74, and 100 gives 24 +
    // 33 = 57. The 28 across does not depend on the height.
    for (const auto& [height, y] : {std::pair{150, 74}, std::pair{100, 57}}) {
        EffectPresetItemWidget row(nullptr);
        row.SettingsWidget()->setFixedHeight(height);
        row.SetPersistentIndex(Preset(0, 0));
        EXPECT_EQ(SettingsButton(row)->GetPopupOffset(), QPoint(28, y)) << height;
    }
}

TEST_F(WidgetsTest, RowsShowTheirButtonsByGroupAndTheUserGroupItsNotice)
{
    EffectPresetTabWidget tabs(nullptr);
    tabs.SetModel(&model);
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), "Main presets");
    EXPECT_EQ(tabs.tabText(1), "User presets");
    tabs.resize(300, 600);
    tabs.show();
    // Looks the notice up again at every call, so no check relies on a pointer to a widget the tab
    // may have replaced.
    const auto stub = [&] {
        return tabs.widget(1)->findChild<QFrame*>("stubLabelFrame");
    };
    ASSERT_NE(stub(), nullptr);
    EXPECT_EQ(tabs.widget(1)->findChild<QLabel*>("stubLabel")->text(), "There are no saved presets yet");
    EXPECT_FALSE(stub()->isHidden());

    // Creating a user preset is expected to do two things to the tabs at once: hide the notice and
    // bring the user group to the front.
    ASSERT_TRUE(model.setData(Preset(0, 3), QStringLiteral("Mine"), CreateUserPresetRole));
    EXPECT_TRUE(stub()->isHidden());
    EXPECT_EQ(tabs.currentIndex(), 1);
    ASSERT_EQ(tabs.Groups().at(1)->items.size(), 1);
    for (const auto& [group, editable] : {std::pair{0, false}, std::pair{1, true}}) {
        EffectPresetItemWidget* row = tabs.Groups().at(std::size_t(group))->items.at(0);
        // Asks isHidden and not isVisible, because the built-in tab is no longer in front and
        // everything on it would count as not visible, whatever its buttons were set to.
        EXPECT_EQ(!row->findChild<QToolButton*>("renameBtn")->isHidden(), editable) << group;
        EXPECT_EQ(!row->findChild<QToolButton*>("removeBtn")->isHidden(), editable) << group;
    }

    // A built-in name stays whole; a long user name is cut and told in full by the tool tip.
    const QString longName = QString(45, QChar('x'));
    model.setData(Preset(1, 0), longName, NameRole);
    EffectPresetItemWidget* userRow = tabs.Groups().at(1)->items.at(0);
    // Setting the index again has the row take up the name just changed in the model.
    userRow->SetPersistentIndex(Preset(1, 0));
    auto* label = userRow->findChild<QLabel*>("effectPresetName");
    EXPECT_NE(label->text(), longName);
    EXPECT_EQ(label->toolTip(), longName);
    auto* builtIn = tabs.Groups().at(0)->items.at(3)->findChild<QLabel*>("effectPresetName");
    EXPECT_EQ(builtIn->text(), "Party");
    EXPECT_TRUE(builtIn->toolTip().isEmpty());

    // Escape keeps the preset; Yes removes it and the notice comes back.
    answer = QMessageBox::Escape;
    userRow->findChild<QToolButton*>("removeBtn")->click();
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 1);
    answer = QMessageBox::Yes;
    // The second click, now answered with Yes, removes the preset. From here on userRow must not
    // be used, as its preset is gone.
    userRow->findChild<QToolButton*>("removeBtn")->click();
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 0);
    // The model's count is right at once, but the row widgets and the notice are checked only
    // after pending events have run.
    QApplication::processEvents();
    EXPECT_TRUE(tabs.Groups().at(1)->items.isEmpty());
    EXPECT_FALSE(stub()->isHidden());
    EXPECT_EQ(alerts,
              (std::vector<QString>{"Are you sure to delete this preset?", "Are you sure to delete this preset?"}));
}

// Under the theme, whose name plate pads the label, each shipped name of the languages of the
// longest words stands whole inside its label, or is cut short and told whole by the tool tip.
TEST_F(WidgetsTest, EveryShippedNameFitsItsLabelInEveryLanguage)
{
    using Zantro::Testing::PanelLook;
    EffectPresetTabWidget tabs(nullptr);
    tabs.SetModel(&model);
    tabs.resize(300, 600);
    tabs.show();
    for (const std::string& theme : PanelLook::Themes()) {
        ASSERT_TRUE(PanelLook::ApplyTheme(theme)) << theme;
        for (const std::string locale : {"en_US", "de_DE", "ru_RU"}) {
            const auto language = PanelLook::SpeakLanguage(locale);
            ASSERT_TRUE(language) << locale;
            // Lets the events that follow a change of theme or language reach the labels before
            // they are measured.
            QApplication::processEvents();
            QStringList shown;
            for (EffectPresetItemWidget* row : tabs.Groups().at(0)->items) {
                const auto* label = row->findChild<QLabel*>("effectPresetName");
                // The row's accessible name keeps the full text even where the label shows a
                // shortened one, so it serves as the measure for both checks below.
                const QString whole = row->accessibleName();
                SCOPED_TRACE(theme + ", " + locale + ": " + whole.toStdString());
                // contentsRect leaves out the margins and the padding, so this compares the text
                // with the room really left for it.
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());
                EXPECT_EQ(label->toolTip(), label->text() == whole ? QString() : whole);
                shown << label->text();
            }
            // The built-in name that was a pixel too wide stands whole.
            if (locale == "de_DE") {
                EXPECT_TRUE(shown.contains("Schwaches Lampenlicht")) << shown.join(", ").toStdString();
            }
            // The whole tab widget is searched, but only hits on the name labels count here.
            const QStringList overflows = PanelLook::Overflows(tabs);
            EXPECT_TRUE(overflows.filter("effectPresetName").isEmpty()) << overflows.join('\n').toStdString();
        }
    }
    // The style sheet belongs to the application, not to this window, and would otherwise stay in
    // force for the tests that run after this one.
    qApp->setStyleSheet(QString());
}

TEST_F(WidgetsTest, ARunIsBusyUntilItEndsAndTheBusyPopupRefusesToClose)
{
    EffectPresetItemWidget row(nullptr);
    row.SetPersistentIndex(Preset(0, 2));
    row.show();
    row.click();
    ASSERT_TRUE(row.IsApplied());
    ButtonWithPopup<QToolButton>* button = SettingsButton(row);
    button->ShowPopup(true);
    EffectPresetSettingsWidget* settings = row.SettingsWidget();
    ASSERT_TRUE(settings->isVisible());
    // The spies start after the click that applied the preset, so they see only the run set off by
    // the slider.
    QSignalSpy window(settings, &EffectPresetSettingsWidget::enableWindow);
    QSignalSpy drops(settings, &EffectPresetSettingsWidget::setFileDropEnabled);

    const QList<AbstractSliderWidget*> sliders = settings->findChildren<AbstractSliderWidget*>();
    // Dusk has four sliders: two for the chroma-luma effect, one for the DCT's Sigma and one for
    // Sharpen.
    ASSERT_EQ(sliders.size(), 4);
    sliders[2]->SetValue(40);
    // SetValue alone is not relied on to start a run. The two signals are sent by hand in the
    // order a drag gives them: changing, then finished.
    emit sliders[2]->valueChanging(40);
    emit sliders[2]->valueChangeFinished();
    // Both signals are there as soon as the emit returns, so the run began and ended within it,
    // and the popup is idle again.
    ASSERT_EQ(window.size(), 2);
    EXPECT_FALSE(window.at(0).at(0).toBool()) << "disabled while the preset runs";
    EXPECT_TRUE(window.at(1).at(0).toBool()) << "enabled again when it ends";
    EXPECT_EQ(drops.size(), 2);
    EXPECT_FALSE(settings->IsBusy());

    // Called directly, because a real run is over before the test could look at the busy state.
    settings->OnStarted();
    EXPECT_TRUE(settings->IsBusy());
    EXPECT_TRUE(sliders[0]->isHidden() || !sliders[0]->isEnabled());
    EXPECT_FALSE(settings->findChild<QToolButton*>("addNewPreset")->isEnabled());
    EXPECT_FALSE(button->popup()->close()) << "a busy popup stays";
    EXPECT_TRUE(button->popup()->isVisible());
    settings->SetValue(100);
    settings->SetValue(0);
    EXPECT_EQ(settings->findChild<QProgressBar*>("progressBar")->value(), 100) << "a late 0 is ignored";
    // Ends the busy state, after which the same close call that was refused above must succeed.
    settings->OnFinished(Core::IProgressController::NotifyEvent{});
    EXPECT_TRUE(button->popup()->close());
}

TEST_F(WidgetsTest, AddNewPresetRefusesATakenNameAndCreatesOnlyOnAcceptance)
{
    // Takes the name "Mine" beforehand, so the dialog below meets a name already in use.
    ASSERT_TRUE(model.setData(Preset(0, 1), QStringLiteral("Mine"), CreateUserPresetRole));
    EffectPresetItemWidget row(nullptr);
    row.SetPersistentIndex(Preset(0, 1));
    EffectPresetSettingsWidget* settings = row.SettingsWidget();

    bool refused = false;
    // Queued before the key press, because the modal dialog blocks the test in its own event loop.
    // The timer fires inside that loop and works the dialog from there.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<NewPresetDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>("captionLabel")->text(), "Create new preset");
        dialog->findChild<QLineEdit*>("lineEdit")->setText("Mine");
        dialog->accept();
        // Read between accept and reject: a dialog still visible here has refused the name. The
        // reject is needed as well, or the dialog would never return.
        refused = dialog->isVisible();
        dialog->reject();
    });
    QTest::keyClick(settings, Qt::Key_Return);
    EXPECT_TRUE(refused) << "the taken name keeps the dialog open";
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Name \"Mine\" already exists, choose another one.");
    // The one preset is the "Mine" made at the start, so neither the refused name nor the
    // cancelled dialog has added another.
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 1) << "cancelled: nothing created";
}

} // namespace
} // namespace Zantro::Varnel::VarnelDenoise::Test
