/*
 * Tests the training tour: the parser of its steps, the tip bubble, the page that offers it and
 * the controller that runs it. The controller tests run the built-in tour in a TourWindow, whose
 * children carry the names the steps look for, with a fake workspace controller and a drawer that
 * records what it is given. They move between steps by calling OnFinishAction with the pairs the
 * tip's finishStep signal carries, then check clicks, shade, step number and the final
 * announcement.
 */
#include <VarnelUI/UI/Demo/DemoConfigParser.h>
#include <VarnelUI/UI/Demo/DemoModeController.h>
#include <VarnelUI/UI/Demo/DemoWidget.h>
#include <VarnelUI/UI/Demo/OfferDemoWidget.h>

#include <VarnelUtil/UI/WindowDimmerFrame.h>

#include <ConfStore/BaseConfig.h>
#include <CoreIface/JsonException.h>
#include <PictureUtilInt/SerializerString.h>

#include "DrawingTools/tests/Fakes.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>

namespace Zantro::Varnel {
namespace {

// A drawer that counts the history entries handed to it.
class CountingDrawer : public Varnel::Test::FakeDrawer
{
public:
    // Only the package name is kept, so the size of packages is the number of enhancements
    // applied.
    void ApplyEffectsSettings(const PictureCore::EffectsSettings& settings, const Options&) override
    {
        packages.push_back(settings.GetPackageName());
    }
    std::vector<std::string> packages;
};

// A window with every widget the built-in tour names, except those in `missing`.
class TourWindow : public QWidget
{
public:
    // Only the plain frames can be left out; the two buttons are created whatever missing holds.
    explicit TourWindow(const QStringList& missing = {})
    {
        resize(1000, 700);
        for (const char* name : {"centerContainer", "toolsWidget", "HDRLightingWidget", "resetAllFrame", "undoButton",
                                 "navigationFrame", "fitSizeButton", "nextPrevFrame", "bottomSubRightFrame"})
            if (!missing.contains(name))
                (new QFrame(this))->setObjectName(name);
        for (const char* name : {"adjustTabButton", "compareSideBySideBtn"}) {
            auto* button = new QToolButton(this);
            button->setObjectName(name);
            // The name is captured by value; it points to a string literal, so it stays valid as
            // long as the button does.
            QObject::connect(button, &QToolButton::clicked, [this, name] { ++clicks[name]; });
        }
        show();
    }
    // Clicks by button name; looking up a button that was not clicked gives 0.
    std::map<std::string, int> clicks;
};

TEST(DemoConfigParserTest, TheBuiltInTourHasEightSteps)
{
    DemoConfigParser parser;
    ASSERT_TRUE(ConfStore::BaseConfig().Parse(parser, "VarnelUI", "Demo-utf8-photo.json", true));
    const auto& items = parser.Items();
    // Must stop the test on failure, as the checks below index up to item 7.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[0].anchorTo, "adjustTabButton");
    EXPECT_EQ(items[0].startClick, "adjustTabButton");
    // The position flags are combined by bits: 6 is Left with Top, as the next test spells out.
    EXPECT_EQ(items[1].anchorToPosition, 6);
    EXPECT_EQ(items[1].tipPosition, 10);
    EXPECT_TRUE(items[1].showGif);
    EXPECT_FALSE(items[2].showGif);
    EXPECT_EQ(items[3].finishClick, "compareSideBySideBtn");
    EXPECT_EQ(items[7].margins, "0 0 12 0");
}

TEST(DemoConfigParserTest, PositionsAreTrimmedNamesJoinedByBars)
{
    // Covers blanks around a name, empty pieces between bars, which add nothing, and a name
    // without the "Position::" prefix, which counts as no position. The result 0 is what makes a
    // step invalid in the test after this one.
    const std::pair<QString, int> cases[] = {
        {"Position::Left | Position::Top", 6},
        {"  Position::Bottom  ", 1},
        {"Position::Right||", 8},
        {"Top", 0},
        {"", 0},
    };
    for (const auto& [text, flags] : cases)
        EXPECT_EQ(DemoConfigParser::PositionsFromString(text), flags) << text.toStdString();
}

TEST(DemoConfigParserTest, StepsWithoutAnchorOrPositionsAreRejected)
{
    // One defect each: no items list, an anchor position that lacks its prefix and so reads as 0,
    // and no anchorTo.
    const char* documents[] = {
        R"({"other": []})",
        R"({"items": [{"anchorTo": "a", "anchorToPosition": "Top", "tipPosition": "Position::Top"}]})",
        R"({"items": [{"anchorToPosition": "Position::Top", "tipPosition": "Position::Top"}]})",
    };
    for (const char* document : documents) {
        // A fresh parser for each document, so that nothing read from one can affect the next.
        DemoConfigParser parser;
        const auto node = PictureUtil::SerializerString::Create(std::string(document));
        EXPECT_THROW(parser.Deserialize(node), JsonException) << document;
    }
}

// A catalogue with one translated step text.
class OneStepCatalogue : public QTranslator
{
public:
    // With no file loaded the base class would report an empty catalogue, and Qt sends no language
    // change when an empty one is installed.
    bool isEmpty() const override { return false; }
    // A null string means "not found here", so Qt goes on to the other catalogues and at last to
    // the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "Zantro::Varnel::DemoWidget" && QByteArray(source) == "StepDescription_3"
                   ? QStringLiteral("Dritter Schritt")
                   : QString();
    }
};

TEST(DemoWidgetTest, StepsShowTheirTranslationOrTheirEnglishTextNeverTheKey)
{
    DemoWidget tip(8, nullptr);
    const auto text = [&tip](const char* label) {
        return tip.findChild<QLabel*>(label)->text();
    };
    // A set drops duplicates, so it reaches eight entries only if no two steps share a text.
    std::set<QString> descriptions;
    for (int step = 1; step <= 8; ++step) {
        tip.SetStep(step, false, "0 0 0 0");
        EXPECT_FALSE(text("descriptionLabel").isEmpty()) << step;
        EXPECT_FALSE(text("descriptionLabel").contains("StepDescription")) << step;
        EXPECT_FALSE(text("gifDescription").contains("GifDescription")) << step;
        descriptions.insert(text("descriptionLabel"));
    }
    EXPECT_EQ(descriptions.size(), 8u) << "each step has its own text";
    tip.SetStep(2, true, "0 0 0 0");
    EXPECT_FALSE(text("gifDescription").isEmpty()) << "the step with an animation describes it";

    // Step 3 is the one the catalogue translates. It is set before the catalogue is installed, so
    // only the language change can bring the new text.
    tip.SetStep(3, false, "0 0 0 0");
    OneStepCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    // QApplication posts the language change to the top-level widgets, so the tip gets it only
    // once events are processed.
    QApplication::processEvents();
    EXPECT_EQ(text("descriptionLabel"), "Dritter Schritt") << "a language change shows the catalogue's text";
    QCoreApplication::removeTranslator(&catalogue);
    QApplication::processEvents();
    // The removal is a language change too, and must take the translated text away again.
    EXPECT_NE(text("descriptionLabel"), "Dritter Schritt");
}

// Every step's text shows whole on a solid plate, and Next says what it does.
TEST(DemoWidgetTest, EachStepsTextFitsOnASolidPlate)
{
    QWidget window;
    window.resize(1000, 700);
    DemoWidget tip(8, &window);
    window.show();
    for (int step = 1; step <= 8; ++step) {
        tip.SetStep(step, false, "0 0 0 0");
        tip.show();
        QApplication::processEvents();
        const auto* description = tip.findChild<QLabel*>("descriptionLabel");
        // The label wraps its text, so the height it needs depends on the width it was given;
        // anything lower would cut off the last lines.
        EXPECT_GE(description->height(), description->heightForWidth(description->width()))
            << step << ": " << description->text().toStdString();
        // The tip is rendered alone, without the window behind it, so a spot it leaves unpainted
        // shows up as an alpha below 255.
        const QImage look = tip.grab().toImage();
        // A spot of the plate beside the step number, where no text is drawn.
        const QPoint blank(look.width() - 4, 4);
        EXPECT_EQ(qAlpha(look.pixel(blank)), 255) << step << ": the window shows through the tip";
    }
    EXPECT_EQ(tip.findChild<QToolButton*>("nextButton")->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

TEST(OfferDemoWidgetTest, EitherButtonHidesThePageAndSaysWhetherToStart)
{
    for (const auto& [button, start] : {std::pair{"startButton", true}, std::pair{"closeButton", false}}) {
        // A new page for each button, since the first click leaves the page hidden.
        OfferDemoWidget offer;
        offer.show();
        QSignalSpy closed(&offer, &OfferDemoWidget::closed);
        offer.findChild<QToolButton*>(button)->click();
        ASSERT_EQ(closed.count(), 1) << button;
        EXPECT_EQ(closed.at(0).at(0).toBool(), start) << button;
        EXPECT_FALSE(offer.isVisible()) << button;
    }
}

TEST(OfferDemoWidgetTest, ResizingHidesTheTextsUntilTheNextPaint)
{
    OfferDemoWidget offer;
    offer.show();
    QApplication::processEvents();
    // The event is sent straight to the page and handled at once, with no paint in between, so the
    // hidden state can be observed.
    QResizeEvent resize(QSize(900, 400), offer.size());
    QApplication::sendEvent(&offer, &resize);
    EXPECT_FALSE(offer.findChild<QLabel*>("welcomeLabel")->isVisible());
    // Unlike update(), repaint() paints before it returns, so the labels can be checked right
    // away.
    offer.repaint();
    EXPECT_TRUE(offer.findChild<QLabel*>("welcomeLabel")->isVisible());
    EXPECT_TRUE(offer.findChild<QLabel*>("offerLabel")->isVisible());
}

// Supplies a recording drawer and a fake controller to each test, and starts the tour the same way
// for all of them.
class DemoModeControllerTest : public ::testing::Test
{
protected:
    // Returns with the first step already running, its click included. Declare the window before
    // the result, so that the tour is destroyed first.
    std::unique_ptr<DemoModeController> Start(TourWindow& window)
    {
        auto demo = std::make_unique<DemoModeController>(window.findChild<QWidget*>("toolsWidget"), &window,
                                                         ":/VarnelUI/Demo/demo_photo.jpg");
        demo->SetWorkspaceController(controller);
        return demo;
    }
    // Asks whether the shade exists, not whether it is visible: an ended tour may have hidden it
    // and still own it.
    static bool Dimmed(const QWidget& window) { return window.findChild<WindowDimmerFrame*>() != nullptr; }

    // Must stay declared before controller, whose initialiser uses it.
    boost::intrusive_ptr<CountingDrawer> drawer{new CountingDrawer};
    std::shared_ptr<Varnel::Test::FakeController> controller = std::make_shared<Varnel::Test::FakeController>(drawer);
};

TEST_F(DemoModeControllerTest, TheTourClicksItsButtonsAndEnhancesOnce)
{
    TourWindow window;
    auto demo = Start(window);
    QSignalSpy ended(demo.get(), &DemoModeController::deactivateDemoMode);
    EXPECT_TRUE(Dimmed(window));
    EXPECT_EQ(window.clicks["adjustTabButton"], 1);

    // These moves enter step 2 twice and step 1 once more. The enhancement still counts one, while
    // the button of step 1, already clicked at the start, counts two.
    demo->OnFinishAction(true, true);  // step 2
    demo->OnFinishAction(true, false); // back to 1
    demo->OnFinishAction(true, true);  // 2 again
    EXPECT_EQ(drawer->packages.size(), 1u);
    EXPECT_EQ(window.clicks["adjustTabButton"], 2);

    demo->OnFinishAction(true, true); // 3
    demo->OnFinishAction(true, true); // 4 clicks the comparison
    EXPECT_EQ(window.clicks["compareSideBySideBtn"], 1);
    // The second click undoes the first, so the comparison does not outlast its step.
    demo->OnFinishAction(true, true); // leaving 4 clicks it again
    EXPECT_EQ(window.clicks["compareSideBySideBtn"], 2);
    // Three moves, from step 5 to step 8, the last one; the window is still shaded there.
    for (int step = 5; step < 8; ++step)
        demo->OnFinishAction(true, true);
    EXPECT_TRUE(Dimmed(window));

    // The same call made on an earlier step counts as skipping; on step 8 it reports false.
    demo->OnFinishAction(false, true);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_FALSE(ended.at(0).at(0).toBool()) << "the last step was finished";
    // Destroying the controller is what removes the shade from the window.
    demo.reset();
    EXPECT_FALSE(Dimmed(window));
}

TEST_F(DemoModeControllerTest, TheUserPressingTheHighlightedButtonOrItsHotkeyEndsTheStep)
{
    // Both ways must end in the same button click, so they share the setup and the checks.
    for (const bool hotkey : {false, true}) {
        TourWindow window;
        auto* compare = window.findChild<QToolButton*>("compareSideBySideBtn");
        // As the hotkey handler binds it.
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_C), compare, nullptr, nullptr, Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, compare, &QToolButton::click);
        auto demo = Start(window);
        // Three moves lead to step 4, the one that highlights the comparison button.
        for (int step = 1; step < 4; ++step)
            demo->OnFinishAction(true, true);
        auto* tip = window.findChild<DemoWidget*>();
        ASSERT_EQ(tip->property("StepNumber").toString(), "4");
        ASSERT_EQ(window.clicks["compareSideBySideBtn"], 1) << "the step started the comparison";

        if (hotkey) {
            // The key goes to the shade rather than to the button, so the hotkey has to work while
            // the shade covers the window.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
            QApplication::sendEvent(window.findChild<WindowDimmerFrame*>(), &press);
        } else {
            // The highlighted button takes the mouse through the shade.
            const QPoint centre = compare->geometry().center();
            // childAt gives the widget a mouse press would reach, so this fails if the shade
            // covers the button.
            ASSERT_EQ(window.childAt(centre), compare);
            compare->click();
        }
        // Lets anything the click has queued run before the step number is read.
        QApplication::processEvents();
        EXPECT_EQ(tip->property("StepNumber").toString(), "5") << "hotkey " << hotkey;
        // One click came from entering the step and one from the user. Moving on with Next would
        // add the tour's own click, and here a third would switch the comparison back on.
        EXPECT_EQ(window.clicks["compareSideBySideBtn"], 2) << "the tour does not click it once more";
    }
}

// The window runs its closing dialog from the announcement, before the controller is gone: by
// then the shade and the tip are out of sight, whether the tour was skipped or finished.
TEST_F(DemoModeControllerTest, SkippingOrFinishingTheTourHidesItBeforeItsEndIsAnnounced)
{
    struct Case
    {
        const char* how;
        int steps; // forward moves before the tour is left
        bool skipped;
    };
    // No moves leaves the tour on step 1, which is a skip; seven moves lead to step 8, where the
    // same call finishes it.
    for (const Case& c : {Case{"skipped", 0, true}, Case{"finished", 7, false}}) {
        TourWindow window;
        window.show();
        auto demo = Start(window);
        auto* tip = window.findChild<DemoWidget*>();
        auto* dimmer = window.findChild<WindowDimmerFrame*>();
        for (int i = 0; i < c.steps; ++i)
            demo->OnFinishAction(true, true);
        ASSERT_TRUE(tip->isVisible() && dimmer->isVisible()) << c.how;
        // Stays empty if the signal does not come, so the comparison below fails in that case too.
        std::vector<bool> seen;
        QObject::connect(demo.get(), &DemoModeController::deactivateDemoMode, [&](bool skipped) {
            // Runs inside the emit, so it records what a slot sees at that moment and not the
            // state after the call.
            seen = {skipped, tip->isVisible(), dimmer->isVisible()};
        });
        demo->OnFinishAction(false, true);
        EXPECT_EQ(seen, (std::vector<bool>{c.skipped, false, false})) << c.how;
    }
}

TEST_F(DemoModeControllerTest, AStepThatCannotBeShownEndsTheTourAndLightsTheWindow)
{
    struct Case
    {
        QString missing;
        int steps; // forward moves before the broken step
    };
    // The number of moves leads to the step that needs the missing widget: one move to step 2,
    // none for step 1, five to step 6.
    for (const Case& c : {Case{"HDRLightingWidget", 1}, Case{"centerContainer", 0}, Case{"navigationFrame", 5}}) {
        TourWindow window({c.missing});
        auto demo = Start(window);
        // With centerContainer missing the tour fails inside Start, before this spy exists. The
        // end must therefore be announced later, from the event loop, to be counted.
        QSignalSpy ended(demo.get(), &DemoModeController::deactivateDemoMode);
        for (int i = 0; i < c.steps; ++i)
            demo->OnFinishAction(true, true);
        EXPECT_FALSE(Dimmed(window)) << c.missing.toStdString();
        // wait() sees only a signal that comes while it runs; the count accepts one that came
        // before.
        EXPECT_TRUE(ended.wait(1000) || ended.count() == 1) << c.missing.toStdString();
        EXPECT_EQ(ended.count(), 1);
        EXPECT_TRUE(ended.at(0).at(0).toBool());
        demo->OnFinishAction(true, true);
        EXPECT_EQ(ended.count(), 1) << "an ended tour stays ended";
    }
}

} // namespace
} // namespace Zantro::Varnel
