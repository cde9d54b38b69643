/*
 * Shows info tips over a real, active window and checks when they appear, where they stand, what
 * they contain and what hides them. The fixture gives each test private settings and makes its own
 * window the application's main window; a small provider supplies text, name, animation and link.
 * In these tests show(true) stands for an automatic show, which respects stored or earlier shows,
 * and show(false) for a show on request, which does not. Window activation matters throughout,
 * because a tip can wait for the main window to be active, so tests reactivate it between steps.
 */
#include "PrivateSettings.h"

#include <VarnelUtil/UI/Widgets/CompactSliderWidget.h>
#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidgetOnceShow.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <Interfaces/IToolTipProvider.h>

#include <PictureUtilInt/SettingsNames.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <TestSupport/OwnProcess.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Text and name are fixed, the name being part of the settings key. The animation path and link
// are public fields so that a test can change them between two shows of the same tip.
class Provider : public IToolTipProvider
{
public:
    QString GetToolTipText() override { return "<b>How it works</b>"; }
    std::string GetToolTipName() override { return "CropTip"; }
    QString GetAnimationPath() const override { return animation; }
    Link GetLearnMoreUrl() const override { return link; }

    QString animation;
    Link link;
};

// Builds the key under which a tip's "don't show" choice is kept. The argument joins class name,
// object name and tip name, as in "Zantro::Varnel::InfoTipWidgetBase/cropTip/CropTip", so two tips
// share a choice only if all three parts agree.
std::string Key(const std::string& settingsName)
{
    return PictureUtil::Settings::Name("infoTipDontShowAnymore", "Value", settingsName);
}

// Choices go to a settings file of the test's own; the main window is the anchor's window.
class InfoTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its own settings folder.
        ASSERT_TRUE(folder.isValid());
        settings = Varnel::Test::UsePrivateUserSettings(folder.path());
        // The services are copied, changed in one entry and set again, which leaves the other
        // entries as they were.
        ApplicationServices services = ApplicationServices::Get();
        services.mainWindow = [this] {
            return &window;
        };
        ApplicationServices::Set(services);
        window.resize(400, 300);
        anchor = new QWidget(&window);
        anchor->setGeometry(100, 100, 50, 20);
        window.show();
        window.activateWindow();
        // Activation is granted by the window system some time after the request, so it has to be
        // waited for.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A shown tip may take the activation, as windows do on this platform.
    void Reactivate()
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override
    {
        // The lambda set in SetUp captures this fixture, which dies after the test. Leaving it
        // installed would give later tests a pointer to a destroyed window.
        ApplicationServices services = ApplicationServices::Get();
        services.mainWindow = nullptr;
        ApplicationServices::Set(services);
    }

    // Members are destroyed in reverse order: the window with its children goes first, then the
    // provider, then this reference to the settings, and the folder last.
    QTemporaryDir folder;
    std::shared_ptr<App::PrefsHub> settings;
    Provider provider;
    QWidget window;
    QWidget* anchor = nullptr;
};

TEST_F(InfoTipTest, StoredChoiceStopsOnlyAutomaticShows)
{
    InfoTipWidgetBase tip(&provider, anchor);
    tip.setObjectName("cropTip");
    auto* box = tip.findChild<QCheckBox*>("dontShowCheckBox");
    ASSERT_NE(box, nullptr);

    // Ticking the box writes the choice at once; the tip has not even been shown yet.
    box->setChecked(true);
    EXPECT_TRUE(settings->GetBool(Key("Zantro::Varnel::InfoTipWidgetBase/cropTip/CropTip"), false));
    tip.show(true);
    EXPECT_FALSE(tip.isVisible()) << "automatic show respects the choice";
    tip.show(false);
    EXPECT_TRUE(tip.isVisible()) << "a show on request ignores it";
    // The box makes no sense on a tip the user asked for, so it is hidden there. isHidden() reads
    // the widget's own flag, not whether it can be seen on screen.
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(tip.findChild<QLabel*>("tipInfoLabel")->text(), "<b>How it works</b>");

    InfoTipWidgetBase other(&provider, anchor);
    other.setObjectName("otherTip");
    EXPECT_FALSE(other.findChild<QCheckBox*>("dontShowCheckBox")->isChecked()) << "its own key";
    // The object name is part of the key, so a rename points the tip at another stored choice and
    // the box must be refreshed from it.
    other.setObjectName("cropTip");
    EXPECT_TRUE(other.findChild<QCheckBox*>("dontShowCheckBox")->isChecked()) << "renamed: read again";
}

TEST_F(InfoTipTest, DisabledOrVanishedAnchorNeverShows)
{
    InfoTipWidgetBase tip(&provider, anchor);
    // A disabled anchor stops even a show on request, which otherwise overrides the stored choice.
    anchor->setEnabled(false);
    tip.show(false);
    EXPECT_FALSE(tip.isVisible());
    anchor->setEnabled(true);

    InfoTipWidgetOnceShow orphan(&provider, &window);
    // With its anchor taken away the tip has nothing to be placed against; show must return
    // quietly instead of using the null pointer.
    orphan.SetAncorWidget(nullptr);
    orphan.show(false);
    EXPECT_FALSE(orphan.isVisible());
}

// A tip stays above every window: a modal dialog over its window hides it, and it does not come
// back while the dialog is open. A dialog of its own window's keeps it.
TEST_F(InfoTipTest, AModalDialogOverTheWindowHidesTheTipUntilItCloses)
{
    InfoTipWidgetBase tip(&provider, anchor);
    tip.show(false);
    ASSERT_TRUE(tip.isVisible());
    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    // Lets the events caused by the dialog's appearance be delivered before the tip is checked.
    QApplication::processEvents();
    EXPECT_FALSE(tip.isVisible());
    tip.show(false);
    EXPECT_FALSE(tip.isVisible()) << "shown again over the open dialog";
    dialog.hide();
    QApplication::processEvents();
    tip.show(false);
    EXPECT_TRUE(tip.isVisible());
    tip.hide();

    // A tip whose anchor lies in the modal dialog shows there.
    QDialog own(&window);
    // Here the anchor's window is the modal dialog itself, so the dialog does not count as
    // covering it.
    own.setModal(true);
    auto* inside = new QWidget(&own);
    inside->setGeometry(10, 10, 20, 20);
    own.show();
    QApplication::processEvents();
    InfoTipWidgetBase dialogTip(&provider, inside);
    dialogTip.show(false);
    EXPECT_TRUE(dialogTip.isVisible());
    own.hide();
}

// With the default outer placement the tip's top-right corner touches the anchor's bottom-left.
// For a window at (0, 0) that corner is (100, 120), so a tip 80 wide starts at x = 20 and y = 120.
TEST_F(InfoTipTest, PlacedAgainstTheAnchorCorner)
{
    InfoTipWidgetBase tip(&provider, anchor);
    tip.show(false);
    ASSERT_TRUE(tip.isVisible());
    const QPoint bottomLeft = anchor->mapToGlobal(QPoint(0, anchor->height()));
    EXPECT_EQ(tip.pos() + QPoint(tip.width(), 0), bottomLeft) << "outer, bottom | left";
    tip.hide();

    tip.SetAnchorPosition(static_cast<Position>(static_cast<int>(Position::Top) | static_cast<int>(Position::Right)));
    // Both offsets are subtracted at this corner. The anchor's top-right is (150, 100) in the
    // window, so a tip 60 high stands at x = 150 - 3 = 147 and y = 100 - 4 - 60 = 36.
    tip.SetTipOffset(3, 4);
    tip.show(false);
    const QPoint topRight = anchor->mapToGlobal(QPoint(anchor->width(), 0));
    EXPECT_EQ(tip.pos(), topRight - QPoint(3, 4 + tip.height())) << "outer, top | right, offset";
    tip.hide();

    tip.SetAnchorPosition(static_cast<Position>(static_cast<int>(Position::Bottom) | static_cast<int>(Position::Left)));
    // Inner placement lays the same corner of tip and anchor on each other, so the tip grows up
    // and to the right from the anchor's bottom-left.
    tip.SetTipAlignment(InfoTipWidgetAbstract::Inner);
    tip.SetTipOffset(0, 0);
    tip.show(false);
    EXPECT_EQ(tip.pos(), bottomLeft - QPoint(0, tip.height())) << "inner: bottom-left corners coincide";
    const QPoint shown = tip.pos();
    // The new offset is set while the tip is visible, and the position is not worked out again for
    // a tip already on screen. Hide it first, as the steps above do.
    tip.SetTipOffset(50, 50);
    tip.show(false);
    EXPECT_EQ(tip.pos(), shown) << "a second show changes nothing";
}

TEST_F(InfoTipTest, ContentFollowsTheProvider)
{
    InfoTipWidgetBase tip(&provider, anchor);
    tip.show(false);
    EXPECT_TRUE(tip.findChild<QPushButton*>("learnMoreBtn")->isHidden()) << "no caption";
    EXPECT_TRUE(tip.findChild<QLabel*>("gifLabel")->isHidden()) << "no animation";
    tip.hide();

    // The same tip object must pick up these values, which shows that the provider is asked at
    // each show and not just at construction.
    provider.link = {"https://example.org/crop", "Read more"};
    // The path is not empty but no such file exists, so the label must stay hidden because loading
    // fails, not because the path is missing.
    provider.animation = folder.filePath("missing.gif");
    tip.show(false);
    EXPECT_FALSE(tip.findChild<QPushButton*>("learnMoreBtn")->isHidden());
    EXPECT_EQ(tip.findChild<QPushButton*>("learnMoreBtn")->text(), "Read more");
    EXPECT_TRUE(tip.findChild<QLabel*>("gifLabel")->isHidden()) << "animation that does not load";
}

TEST_F(InfoTipTest, HidesOnTimeoutKeyAndClose)
{
    InfoTipWidgetBase tip(&provider, anchor);
    // A delay of 0 means no automatic hiding, not hiding at once; the 50 ms wait would catch a
    // zero-length timer.
    tip.SetHideDelay(0);
    tip.show(false);
    QTest::qWait(50);
    EXPECT_TRUE(tip.isVisible()) << "no delay, no timer";
    QTest::keyClick(&tip, Qt::Key_A);
    EXPECT_FALSE(tip.isVisible());

    tip.SetHideDelay(100);
    tip.show(false);
    // The tip is due to go after 100 ms; 2000 ms is just the upper limit, and the wait ends as
    // soon as the tip is hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip.isVisible(); }, 2000));

    tip.SetHideDelay(-1);
    tip.show(false);
    tip.findChild<QAbstractButton*>("closeButton")->click();
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(InfoTipTest, OnceShowHidesWhenFocusMovesUnlessExempt)
{
    auto* edit = new QLineEdit(&window);
    auto* exempt = new QLineEdit(&window);
    // The exemption is a dynamic property on the widget that receives the focus, so any widget can
    // carry it without a special class.
    exempt->setProperty(InfoTipWidgetOnceShow::IGNORE_FOCUS_CHANGED_PROPERTY, true);
    edit->show();
    exempt->show();
    exempt->setFocus();
    InfoTipWidgetOnceShow tip(&provider, anchor);
    tip.show(true);
    ASSERT_TRUE(tip.isVisible());
    // Focus moves between widgets of the active window, and the tip may have taken the activation
    // when it appeared.
    window.activateWindow();
    QCoreApplication::processEvents();
    exempt->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tip.isVisible()) << "exempt widget";
    auto* compact = new CompactSliderWidget(&window);
    compact->show();
    // The focus goes to the spin box inside the slider, which carries no property set by the test,
    // so the tip has to recognise it as part of the compact slider.
    compact->findChild<QSpinBox*>()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tip.isVisible()) << "the compact slider's value field";
    edit->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tip.isVisible());

    // The automatic show is used up for this tip object in memory alone, as the missing settings
    // entry below confirms. The key's middle part is InfoTipWidgetBase because the test gives this
    // tip no object name.
    tip.show(true);
    EXPECT_FALSE(tip.isVisible()) << "shown once automatically";
    EXPECT_FALSE(settings->GetBool(Key("Zantro::Varnel::InfoTipWidgetOnceShow/InfoTipWidgetBase/CropTip"), false))
        << "not stored";
    tip.show(false);
    EXPECT_TRUE(tip.isVisible()) << "on request";
}

TEST_F(InfoTipTest, AutoShowsOncePerRunWhenThePanelAppears)
{
    // A tip shows once per run: the run is this test's own.
    Zantro::Testing::InAProcessOfItsOwn([&] {
        auto* panel = new QWidget(&window);
        panel->hide();
        // The last two arguments differ between the tests: the fourth turns on the automatic show
        // when the panel appears, the fifth stores the choice once the tip has been closed.
        auto* tip = new InfoTipWidget(&provider, panel, nullptr, true, false);
        tip->setObjectName("firstRunTip");
        panel->show();
        EXPECT_FALSE(tip->isVisible()) << "one event-loop turn later";
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 1000));
        tip->hide();
        // Without this the tip could stay away merely because the window is inactive, and the
        // check below would prove nothing.
        Reactivate();
        panel->hide();
        panel->show();
        QTest::qWait(50);
        EXPECT_FALSE(tip->isVisible()) << "not again";

        auto* panel2 = new QWidget(&window);
        panel2->hide();
        auto* again = new InfoTipWidget(&provider, panel2, nullptr, true, false);
        // Another tip object on another panel but with the same name; the record of shown tips
        // goes by name, not by object.
        again->setObjectName("firstRunTip");
        panel2->show();
        QTest::qWait(50);
        EXPECT_FALSE(again->isVisible()) << "same name in the same run";

        // Both calls are made before the panel appears again: one permits repeated shows, the
        // other arms the automatic show once more.
        tip->SetAllowMultipleShow(true);
        tip->ActivateAutoShow();
        Reactivate();
        panel->hide();
        panel->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 1000)) << "re-armed";
        panel->setEnabled(false);
        EXPECT_FALSE(tip->isVisible()) << "disabled panel hides it";
    });
}

TEST_F(InfoTipTest, LeavingThePanelHidesItsTip)
{
    // The panel sits inside a page, so it can vanish in two ways: through its parent being hidden,
    // or by being hidden itself. The tip has to follow both.
    auto* tabs = new QWidget(&window);
    auto* panel = new QWidget(tabs);
    tabs->show();
    auto* tip = new InfoTipWidget(&provider, panel, nullptr, true, false);
    tip->setObjectName("leftPanelTip");
    tip->SetAllowMultipleShow(true);
    tip->show(false);
    ASSERT_TRUE(tip->isVisible());
    tabs->hide();
    EXPECT_FALSE(tip->isVisible()) << "another tab hides the panel's page";
    tabs->show();
    tip->show(false);
    ASSERT_TRUE(tip->isVisible());
    panel->hide();
    EXPECT_FALSE(tip->isVisible()) << "the panel itself hidden";

    // A show waiting for the window to become active again does not come once the panel is gone.
    panel->show();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Another window is active, so the request is only remembered. Hiding the panel afterwards
    // must cancel it, or the tip would pop up over nothing.
    tip->show(false);
    EXPECT_FALSE(tip->isVisible()) << "waits for the main window";
    panel->hide();
    other.hide();
    Reactivate();
    // Switching between windows of one application need not change the application state, so the
    // signal is emitted by hand to wake a show that might still be waiting.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QTest::qWait(50);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(InfoTipTest, ShowOnceStoresTheChoiceWhenClosed)
{
    auto* panel = new QWidget(&window);
    auto* highlight = new QWidget(&window);
    auto* tip = new InfoTipWidget(&provider, panel, highlight, false, true);
    tip->setObjectName("onceTip");
    QSignalSpy hidden(tip, &InfoTipWidget::hidden);
    tip->show(false);
    ASSERT_TRUE(tip->isVisible());
    // The highlighted widget carries this property while the tip is visible and loses it on
    // hiding, so a style sheet can react to it.
    EXPECT_EQ(highlight->property("InfoTipShowing").toString(), "true");
    // Ten more pixels of width are enough to hide the tip. Nobody ticked the box, so the stored
    // choice checked below comes from the constructor's last argument.
    window.resize(410, 300);
    EXPECT_FALSE(tip->isVisible()) << "main window resized";
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(highlight->property("InfoTipShowing").toString().isEmpty());
    EXPECT_TRUE(settings->GetBool(Key("Zantro::Varnel::InfoTipWidget/onceTip/CropTip"), false));
}

TEST_F(InfoTipTest, StatisticButtonOpensTheTipAndOffersOneHelpAction)
{
    auto* tip = new InfoTipWidget(&provider, anchor, nullptr, false, false);
    // The choice is stored before the button is used, so that the later click proves it is
    // ignored.
    tip->findChild<QCheckBox*>("dontShowCheckBox")->setChecked(true);
    InfoTipStatisticButton button(&window);
    QSignalSpy added(&button, &InfoTipStatisticButton::addAction);
    QSignalSpy removed(&button, &InfoTipStatisticButton::removeAction);
    QSignalSpy tried(&button, &InfoTipStatisticButton::tryShowInfoTip);
    std::vector<PictureCore::ParamListString> tracked;
    QObject::connect(
        &button, &InfoTipStatisticButton::trackOnceEventString,
        [&](const std::string&, const PictureCore::ParamListString& params) { tracked.push_back(params); });
    button.show();

    button.Setup(tip, true, "Crop");
    // A second Setup with the same tip must neither create another action nor connect the click
    // again. It does announce the action again, hence two addAction signals for one action.
    button.Setup(tip, true, "Crop");
    const auto actions = button.findChildren<QAction*>();
    ASSERT_EQ(actions.size(), 1);
    // The value is the largest 32-bit signed integer, so no other int priority can exceed it.
    EXPECT_EQ(actions.front()->property("dynamicMenuActionPriority").toInt(), 0x7fffffff);
    EXPECT_EQ(added.count(), 2);

    Reactivate();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(tip->isVisible()) << "shown despite the stored choice";
    EXPECT_EQ(tried.count(), 1);
    ASSERT_EQ(tracked.size(), 1u) << "one click, one event";
    ASSERT_EQ(tracked.front().size(), 1u);
    EXPECT_EQ(tracked.front().begin()->second, "Crop");

    // Drops whatever was recorded during Setup, so that the next count belongs to hide() alone.
    removed.clear();
    button.hide();
    EXPECT_EQ(removed.count(), 1);
    button.show();
    button.setEnabled(false);
    EXPECT_FALSE(actions.front()->isEnabled());

    InfoTipStatisticButton unset;
    // Without a tip there is nothing to open, so no help action is made.
    unset.Setup(nullptr, true, "Crop");
    EXPECT_TRUE(unset.findChildren<QAction*>().isEmpty());
}

} // namespace
} // namespace Zantro::Varnel
