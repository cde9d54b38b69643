// The panel by itself over a stand-in controller: it hears the drawer of one picture at a time
// and none once it is gone, its slider values outlive it, a shift of -2 included, its swatches
// show their colours, and every connection it makes is made.
#include <VarnelBackgroundRemove/UI/EraseBackgroundToolsWidget.h>
#include <VarnelBackgroundRemove/UI/ImageLibrary/ImageLibraryWidget.h>
#include <VarnelBackgroundRemove/UI/ImageLibrary/SelectImageButton.h>

#include <VarnelUtil/DrawingTools/PaintDrawingTools.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/Utils/tests/TestServices.h>

#include <Interfaces/IToolTip.h>

#include <QAbstractButton>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QSignalBlocker>
#include <QTabBar>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

// Fills the tool tip argument that PaintDrawingTools asks for in its constructor. It drops the
// provider it is handed and ignores SetEnabled, so IsEnabled stays true even after
// SetEnabled(false).
class NullToolTip : public IToolTip
{
public:
    void SetToolTipProvider(IToolTipProvider*) override {}
    void SetEnabled(bool) override {}
    bool IsEnabled() override { return true; }
};

class PanelLifetimeTest : public ::testing::Test
{
protected:
    // Every panel a test builds shares the fixture's one paintTool, so two panels built in turn
    // see the same drawing tool. The caller owns the panel and decides when it dies, which is what
    // these tests are about.
    std::unique_ptr<EraseBackgroundToolsWidget> MakePanel()
    {
        return std::make_unique<EraseBackgroundToolsWidget>(paintTool);
    }
    // Uses EXPECT rather than ASSERT because the fatal macros return without a value and do not
    // compile in a function that returns a pointer. The name goes into the failure message to tell
    // which slider was not found.
    static AbstractSliderWidget* Slider(QWidget& panel, const char* name)
    {
        auto* slider = panel.findChild<AbstractSliderWidget*>(name);
        EXPECT_NE(slider, nullptr) << name;
        return slider;
    }

    // Member order matters here: services come up before any widget and go down after the last of
    // them, and paintTool stands at the end because its initialiser takes view and toolTip, which
    // must already exist.
    TestServices services;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    NullToolTip toolTip;
    std::shared_ptr<PaintDrawingTools> paintTool = std::make_shared<PaintDrawingTools>(view, toolTip);
};

TEST_F(PanelLifetimeTest, OnlyTheCurrentPicturesDrawerReachesThePanelAndNoneOnceItIsGone)
{
    auto first = std::make_shared<Varnel::Test::FakeController>(new Varnel::Test::FakeDrawer);
    auto second = std::make_shared<Varnel::Test::FakeController>(new Varnel::Test::FakeDrawer);
    std::unique_ptr<EraseBackgroundToolsWidget> panel = MakePanel();
    // The interface pointer is taken while the panel lives, since the conversion from the widget
    // is not possible afterwards. After panel.reset() it serves only as the key to look up in the
    // controller.
    const PictureCore::IDrawerEventHandler* handler = panel.get();

    panel->SetWorkspaceController(first);
    EXPECT_TRUE(first->IsRegistered(handler));
    panel->SetWorkspaceController(second);
    EXPECT_FALSE(first->IsRegistered(handler)) << "the previous picture no longer reaches the panel";
    EXPECT_TRUE(second->IsRegistered(handler));
    // Handing over the same controller again must not end in a lost registration, as would happen
    // if the panel registered with the new one first and then left the old one.
    panel->SetWorkspaceController(second);
    EXPECT_TRUE(second->IsRegistered(handler));

    // The test still holds second, so the controller outlives the panel and can be asked whether
    // the destructor unregistered it.
    panel.reset();
    EXPECT_FALSE(second->IsRegistered(handler)) << "a destroyed panel is called by no picture";
}

TEST_F(PanelLifetimeTest, TheSliderValuesOutliveThePanelAShiftOfMinusTwoIncluded)
{
    {
        // The inner scope destroys this panel before the next one is built, so the values read
        // below can only come from storage outside the widget. The three values differ, so a
        // mix-up between sliders would show as well.
        std::unique_ptr<EraseBackgroundToolsWidget> panel = MakePanel();
        Slider(*panel, "morphSlider")->SetValue(-2);
        Slider(*panel, "smoothSlider")->SetValue(12);
        Slider(*panel, "brushWidget")->SetValue(60);
    }
    std::unique_ptr<EraseBackgroundToolsWidget> again = MakePanel();
    EXPECT_EQ(Slider(*again, "morphSlider")->GetValue(), -2);
    EXPECT_EQ(Slider(*again, "smoothSlider")->GetValue(), 12);
    EXPECT_EQ(Slider(*again, "brushWidget")->GetValue(), 60);
}

TEST_F(PanelLifetimeTest, EachSwatchShowsItsColourAndTheChosenOneWearsARing)
{
    std::unique_ptr<EraseBackgroundToolsWidget> panel = MakePanel();
    const struct
    {
        const char* name;
        QRgb colour;
    } swatches[] = {{"toolButtonColor1", qRgb(255, 255, 255)},
                    {"toolButtonColor2", qRgb(146, 146, 146)},
                    {"toolButtonColor3", qRgb(0, 0, 0)}};
    // Renders the button in the given state without clicking it. Signals are blocked because a
    // toggle would otherwise reach the panel's handlers and could change more than the look; the
    // blocker lasts until the picture is taken. grab() also works on a widget that was never
    // shown.
    const auto look = [](QAbstractButton* button, bool checked) {
        const QSignalBlocker quiet(button);
        button->setChecked(checked);
        return button->grab().toImage();
    };
    for (const auto& swatch : swatches) {
        SCOPED_TRACE(swatch.name);
        auto* button = panel->findChild<QAbstractButton*>(swatch.name);
        ASSERT_NE(button, nullptr);
        // The unchecked look is the reference for both checks: its centre pixel must be the exact
        // opaque colour, for example 0xFF929292 for qRgb(146, 146, 146), and the checked look must
        // differ from it somewhere.
        const QImage plain = look(button, false);
        ASSERT_FALSE(plain.isNull());
        EXPECT_EQ(plain.pixel(plain.width() / 2, plain.height() / 2), swatch.colour);
        EXPECT_NE(look(button, true), plain) << "the chosen swatch looks chosen";
    }
    auto* transparent = panel->findChild<QAbstractButton*>("toolButtonTransparent");
    ASSERT_NE(transparent, nullptr);
    const QImage checker = look(transparent, false);
    const QPoint centre(checker.width() / 2, checker.height() / 2);
    // A flat fill would give the same value at both points. The check therefore relies on the
    // checker's squares alternating within five pixels to the right of the centre.
    EXPECT_NE(checker.pixel(centre), checker.pixel(centre + QPoint(5, 0))) << "transparency as a checkerboard";
    EXPECT_NE(look(transparent, true), checker);
}

// Qt's warnings while the panel is built and given a picture: a failed connection shows here.
std::vector<QString> connectWarnings;

// Qt takes a plain function as message handler, so the result goes to a variable at namespace
// scope instead of a capture. The match is case sensitive and fits Qt's own "QObject::connect:
// ..." texts; other messages are dropped while this handler is installed.
void RecordConnectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && message.contains(QLatin1String("connect")))
        connectWarnings.push_back(message);
}

// A button that shows no text, only an icon or nothing, is named by its translated tool tip,
// which the screen reader reads: never empty or a lone glyph.
TEST_F(PanelLifetimeTest, EveryButtonWithoutTextIsNamedByItsToolTip)
{
    std::unique_ptr<EraseBackgroundToolsWidget> panel = MakePanel();
    QList<QAbstractButton*> buttons = panel->findChildren<QAbstractButton*>();
    // The background library and its cells live in the image button's popup.
    auto* select = panel->findChild<SelectImageButton*>("toolButtonImageSelect");
    // Stops before the library is dereferenced on the next line. The library's buttons are added
    // by hand because the search below the panel is not relied on to reach into the popup.
    ASSERT_TRUE(select && select->GetImageLibrary());
    buttons += select->GetImageLibrary()->findChildren<QAbstractButton*>();
    int named = 0;
    // The framework's tips and Qt's tab scrolling name their own buttons.
    const auto foreign = [](const QWidget* button) {
        // Starts at the parent and climbs to the top, so a button nested at any depth inside an
        // info tip or a tab bar counts as foreign.
        for (const QWidget* w = button->parentWidget(); w; w = w->parentWidget())
            if (qobject_cast<const InfoTipWidget*>(w) || qobject_cast<const QTabBar*>(w))
                return true;
        return false;
    };
    for (QAbstractButton* button : buttons) {
        // A text of one character, such as "?", counts as no text, so such a button still needs a
        // tool tip; from two characters on the text is its name.
        if (button->text().trimmed().size() > 1 || foreign(button))
            continue;
        const QString tip = button->toolTip();
        EXPECT_GT(tip.trimmed().size(), 1)
            << button->metaObject()->className() << " " << button->objectName().toStdString();
        // The comparison adds 1 or 0. The total keeps the test from passing when the search finds
        // no buttons and the loop checks nothing.
        named += tip.trimmed().size() > 1;
    }
    EXPECT_GE(named, 9) << "the anchors, back, hint, image and colour buttons at least";
}

TEST_F(PanelLifetimeTest, EveryConnectionOfThePanelIsMade)
{
    // The list outlives a single test run, so what an earlier run left, for instance with a
    // repeated test, must go first.
    connectWarnings.clear();
    // Installed before the panel is built and put back only after the scope below has destroyed
    // it, so warnings from construction, from the controller and from destruction are all
    // recorded.
    const QtMessageHandler previous = qInstallMessageHandler(&RecordConnectWarnings);
    {
        std::unique_ptr<EraseBackgroundToolsWidget> panel = MakePanel();
        panel->SetWorkspaceController(std::make_shared<Varnel::Test::FakeController>(new Varnel::Test::FakeDrawer));
    }
    qInstallMessageHandler(previous);
    // The message part is evaluated only when the expectation fails, which means the list has a
    // first entry by then.
    EXPECT_TRUE(connectWarnings.empty()) << connectWarnings.front().toStdString();
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
