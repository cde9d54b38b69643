/*
 * Tests picking a colour from the screen, from the read-out widgets through the full-screen view
 * to the button that starts it, and the effect pipette's preview request. A view takes a snapshot,
 * turns a global cursor point into a snapshot pixel, emits its colour and ends with finish(true)
 * for a pick or finish(false) for a cancel. Snapshots are painted so that a pixel's colour tells
 * its coordinates, which makes any error in scaling or offset visible. For the preview, fakes
 * answer the request for a controller and record the sizes asked for instead of rendering.
 */
#include "../../../DrawingTools/tests/Fakes.h"

#include <VarnelUtil/UI/Widgets/EffectPipetteWidgetBase.h>
#include <VarnelUtil/UI/Widgets/Internal/ScreenView.h>
#include <VarnelUtil/UI/Widgets/PipetteButton.h>
#include <VarnelUtil/UI/Widgets/PixelGridPipetteWidget.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/EffectsSettings.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// A missing label gives a text that fails the comparison and names the label, instead of a null
// access that would end the whole run.
QString Text(const QWidget& widget, const char* name)
{
    auto* label = widget.findChild<QLabel*>(name);
    return label ? label->text() : QString("<missing %1>").arg(name);
}

// Looks through the whole application by class name, because the button does not hand out the
// views it opens. Views left open by one test would be counted in another.
std::vector<QWidget*> ScreenViews()
{
    std::vector<QWidget*> views;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("Zantro::Varnel::ScreenView"))
            views.push_back(widget);
    return views;
}

// Sends to the viewport, since a scroll area receives its mouse events there. The same point is
// passed as local and global position, so for a view not at the origin only the global one is
// right. The widget must really be a ScreenView, as the cast is unchecked.
void SendMouse(QWidget* view, QEvent::Type type, const QPoint& globalPos, Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(globalPos), QPointF(globalPos), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(static_cast<ScreenView*>(view)->viewport(), &event);
}

TEST(PipetteWidget, ReadOutShowsTheColour)
{
    PipetteWidget widget;
    widget.SetColor(QColor(255, 0, 16));
    EXPECT_EQ(Text(widget, "red"), "R:255");
    EXPECT_EQ(Text(widget, "green"), "G:0");
    EXPECT_EQ(Text(widget, "blue"), "B:16");
    // The label uses capitals, while the style sheet below has the lower-case form; 16 becomes the
    // two digits 10.
    EXPECT_EQ(Text(widget, "hex"), "#FF0010");
    EXPECT_EQ(widget.findChild<QWidget*>("palette")->styleSheet(), "#palette{background-color: #ff0010;}");
}

TEST(PixelGridPipetteWidget, MagnifierDrawsCellsGridAndCross)
{
    QImage area(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            area.setPixel(x, y, qRgb(10 * x, 20 * y, 200));

    PixelGridPipetteWidget widget;
    auto* label = widget.findChild<QLabel*>("PixelGridPipetteWidgetLabel");
    ASSERT_NE(label, nullptr);
    widget.SetScreenArea(QPixmap::fromImage(area));
    EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull()) << "no size from the style sheet: nothing to draw";

    // 208 / 13 and 112 / 7 both give 16, so a cell is 15 pixels of colour followed by one black
    // grid pixel.
    widget.setProperty("GridWidth", 208);
    widget.setProperty("GridHeight", 112);
    widget.SetScreenArea(QPixmap::fromImage(area));
    const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_EQ(image.size(), QSize(208, 112));

    // The centre cell is column 6, row 3 and begins at (96, 48), which puts the cross centre at
    // (104, 56). The white lines start at y = 51 and x = 99, each with one black outline pixel
    // before it, at 50 and 98.
    const struct
    {
        QPoint at;
        QRgb expected;
        const char* what;
    } cases[] = {
        {{0, 0}, qRgb(0, 0, 200), "first cell"},
        {{14, 14}, qRgb(0, 0, 200), "last pixel of the first cell"},
        {{15, 3}, qRgb(0, 0, 0), "grid column"},
        {{3, 15}, qRgb(0, 0, 0), "grid row"},
        {{16 * 12 + 2, 16 * 6 + 2}, qRgb(120, 120, 200), "last cell"},
        {{97, 50}, qRgb(60, 60, 200), "centre cell outside the cross"},
        {{104, 56}, qRgb(255, 255, 255), "cross centre"},
        {{104, 51}, qRgb(255, 255, 255), "vertical line end"},
        {{104, 50}, qRgb(0, 0, 0), "vertical outline end"},
        {{103, 58}, qRgb(0, 0, 0), "vertical outline side"},
        {{99, 56}, qRgb(255, 255, 255), "horizontal line end"},
        {{98, 56}, qRgb(0, 0, 0), "horizontal outline end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(image.pixel(c.at), c.expected) << c.what;
}

// A screen of 40 x 30 logical pixels captured at twice the resolution; pixel (x, y) of the snapshot
// has the colour (x, y, 7).
class ScreenViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QImage picture(80, 60, QImage::Format_RGB32);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x)
                picture.setPixel(x, y, qRgb(x, y, 7));
        snapshot = QPixmap::fromImage(picture);
        scene.setSceneRect(0, 0, 40, 30);
    }

    QGraphicsScene scene;
    QPixmap snapshot;
};

TEST_F(ScreenViewTest, SamplesTheSnapshotWhereTheCursorIsAndAtRelease)
{
    ScreenView view(&scene, QRect(0, 0, 40, 30), snapshot);
    auto* readOut = new PixelGridPipetteWidget();
    // addWidget gives the scene ownership of the read-out, so the test does not delete it. The
    // scene belongs to the fixture and outlives the local view.
    scene.addWidget(readOut);
    view.SetPipetteWidget(readOut);
    QSignalSpy colors(&view, &ScreenView::updateColor);
    QSignalSpy finished(&view, &ScreenView::finish);

    // (10, 5) doubled is snapshot pixel (20, 10), so the colour is (20, 10, 7), or 14, 0A, 07 in
    // hex.
    SendMouse(&view, QEvent::MouseMove, {10, 5});
    ASSERT_EQ(colors.count(), 1);
    EXPECT_EQ(colors.at(0).at(0).value<QColor>(), QColor(20, 10, 7));
    EXPECT_EQ(Text(*readOut, "hex"), "#140A07");

    // A right-button release neither ends the picking nor takes a colour; the total of two below
    // would otherwise be three.
    SendMouse(&view, QEvent::MouseButtonRelease, {5, 3}, Qt::RightButton);
    EXPECT_EQ(finished.count(), 0);

    // The release point differs from the last move, so (22, 12, 7) shows that the colour is
    // sampled again at release.
    SendMouse(&view, QEvent::MouseButtonRelease, {11, 6}, Qt::LeftButton);
    ASSERT_EQ(colors.count(), 2);
    EXPECT_EQ(colors.at(1).at(0).value<QColor>(), QColor(22, 12, 7));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
}

TEST_F(ScreenViewTest, EscapeCancelsAndFocusLossCancelsOnlyAfterAKey)
{
    ScreenView view(&scene, QRect(0, 0, 40, 30), snapshot);
    QSignalSpy finished(&view, &ScreenView::finish);
    QFocusEvent focusOut(QEvent::FocusOut);

    SendMouse(&view, QEvent::MouseMove, {1, 1});
    // The same event is sent twice in this test with different results: it is ignored when the
    // last input was a mouse move and cancels once a key was pressed.
    QApplication::sendEvent(&view, &focusOut);
    EXPECT_EQ(finished.count(), 0) << "after a mouse move";

    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_EQ(finished.count(), 0);
    QApplication::sendEvent(&view, &focusOut);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());

    QTest::keyClick(&view, Qt::Key_Escape);
    ASSERT_EQ(finished.count(), 2);
    EXPECT_FALSE(finished.at(1).at(0).toBool());
}

TEST_F(ScreenViewTest, EmptySnapshotOrPointOffTheScreenGivesNoColour)
{
    ScreenView blank(&scene, QRect(0, 0, 40, 30), QPixmap());
    QSignalSpy blankColors(&blank, &ScreenView::updateColor);
    SendMouse(&blank, QEvent::MouseMove, {10, 5});
    // Even a left release, which normally samples a colour, must emit none without a snapshot.
    SendMouse(&blank, QEvent::MouseButtonRelease, {10, 5}, Qt::LeftButton);
    EXPECT_EQ(blankColors.count(), 0);

    // This screen begins at x = 40, so (10, 5) lies 30 pixels to its left. The point (79, 29) is
    // (39, 29) within the screen and doubles to pixel (78, 58), still inside 80 x 60.
    ScreenView second(&scene, QRect(40, 0, 40, 30), snapshot);
    QSignalSpy colors(&second, &ScreenView::updateColor);
    SendMouse(&second, QEvent::MouseMove, {10, 5});
    EXPECT_EQ(colors.count(), 0) << "left of this screen";
    SendMouse(&second, QEvent::MouseMove, {79, 29});
    ASSERT_EQ(colors.count(), 1);
    EXPECT_EQ(colors.at(0).at(0).value<QColor>(), QColor(78, 58, 7));
}

TEST_F(ScreenViewTest, ReadOutStaysBesideTheCursorInsideTheDesktop)
{
    scene.setSceneRect(0, 0, 400, 300);
    ScreenView view(&scene, QRect(0, 0, 400, 300), snapshot);
    QPixmap cursorPicture(16, 12);
    cursorPicture.fill(Qt::red);
    view.viewport()->setCursor(QCursor(cursorPicture, 1, 11));
    auto* readOut = new PipetteWidget();
    readOut->setFixedSize(50, 20);
    auto* proxy = scene.addWidget(readOut);
    view.SetPipetteWidget(readOut);
    // The sizes are read back from the cursor the viewport holds, and the expected places are
    // built from them.
    const int cursorWidth = view.viewport()->cursor().pixmap().width();
    const int cursorHeight = view.viewport()->cursor().pixmap().height();

    SendMouse(&view, QEvent::MouseMove, {100, 100});
    // With a 16 x 12 cursor this is (100 + 16 + 6, 100 - 12) = (122, 88).
    EXPECT_EQ(proxy->pos(), QPointF(100 + cursorWidth + 6, 100 - cursorHeight));
    SendMouse(&view, QEvent::MouseMove, {390, 100});
    // On the right side the read-out would end at 390 + 22 + 50 = 462, beyond 400, so it moves to
    // 390 - 8 - 50 = 332.
    EXPECT_EQ(proxy->pos().x(), 390 - 8 - 50) << "flipped left at the right edge";
    SendMouse(&view, QEvent::MouseMove, {100, 295 + cursorHeight});
    // For a cursor 12 high the point is y = 307 and the read-out's top 287, which puts its bottom
    // edge level with the cursor.
    EXPECT_EQ(proxy->pos().y(), 295 + cursorHeight - 20) << "ends at the cursor near the bottom";
    // 2 - 12 would be -10, so the top is held at 0.
    SendMouse(&view, QEvent::MouseMove, {100, 2});
    EXPECT_EQ(proxy->pos().y(), 0) << "never above the desktop";
}

TEST(PipetteButton, PickingCoversEveryScreenUntilCancelledOrDiscarded)
{
    PipetteButton button;
    EXPECT_TRUE(button.isCheckable());
    EXPECT_EQ(button.toolTip(), "Pipette");
    button.setChecked(true);
    EXPECT_TRUE(ScreenViews().empty()) << "not initialized";
    // setChecked does nothing when the state is unchanged, so the button must be unchecked before
    // it can start picking.
    button.setChecked(false);

    button.Initialize(PipetteWidgetInitializer{PipetteWidgetType::PixelGrid, {}});
    QSignalSpy picked(&button, &PipetteButton::colorPicked);
    button.setChecked(true);
    EXPECT_EQ(ScreenViews().size(), static_cast<std::size_t>(QGuiApplication::screens().size()));

    // Discard removes the views but leaves the button checked, unlike a cancel with Escape, which
    // also unchecks it. That is why the button is switched off and on again below.
    button.Discard();
    EXPECT_TRUE(ScreenViews().empty());
    EXPECT_TRUE(button.isChecked());

    button.setChecked(false);
    button.setChecked(true);
    auto views = ScreenViews();
    ASSERT_FALSE(views.empty());
    QTest::keyClick(views.front(), Qt::Key_Escape);
    // Runs whatever the cancel has queued before the views are counted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ScreenViews().empty());
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(picked.count(), 0);
}

// Answers the preview widget's request for the open image's controller.
class ControllerSource : public QObject
{
    Q_OBJECT

public:
    ControllerSource()
    {
        // Registers the object as the receiver for this request, so it must exist while the widget
        // asks. As long as controller is null, OnGet hands back an empty weak pointer, which the
        // widget treats as no open image.
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                                 &ControllerSource::OnGet, false);
    }

    std::shared_ptr<IWorkspaceController> controller;

public slots:
    void OnGet(std::weak_ptr<IWorkspaceController>& answer) { answer = controller; }
};

// Renders nothing and just notes the frame size of each request. The list is mutable because the
// overridden method is const.
class PreviewDrawer : public Test::FakeDrawer
{
public:
    void RenderPreview(boost::intrusive_ptr<Proc::IDataVideo>&, const PictureCore::EffectsSettings&,
                       const Conf::FrameInfo& size, const PictureCore::PreviewParams&, int) const override
    {
        asked.push_back(size);
    }

    mutable std::vector<Conf::FrameInfo> asked;
};

// Makes MakePreview callable from the test, with default policy and settings, as only the
// requested size matters.
class PreviewWidget : public EffectPipetteWidgetBase
{
public:
    PreviewWidget() : EffectPipetteWidgetBase(PictureCore::PreviewPolicy(), nullptr) {}
    void Preview() { MakePreview(PictureCore::EffectsSettings()); }
};

TEST(EffectPipetteWidgetBase, PreviewTakesTheLabelWidthAndAtMostASixthOfTheScreen)
{
    ControllerSource source;
    boost::intrusive_ptr<PreviewDrawer> drawer(new PreviewDrawer);
    PreviewWidget widget;
    auto* label = widget.findChild<QLabel*>("EffectPipetteWidgetBasePreviewLabel");
    ASSERT_NE(label, nullptr);
    label->setFixedWidth(200);

    widget.Preview();
    EXPECT_TRUE(drawer->asked.empty()) << "no open image";

    source.controller = std::make_shared<Varnel::Test::FakeController>(drawer);
    // A width of 0 would be the divisor when the height is scaled, so no preview may be asked for.
    drawer->frameInfo = Conf::FrameInfo(0, 3000);
    widget.Preview();
    EXPECT_TRUE(drawer->asked.empty()) << "a frame without width";

    // The height is 200 * height / width, held between 1 and a sixth of the screen. 4000 x 3000
    // gives 150 unless the cap is lower, 4000 x 10 gives 0.5 and is raised to 1, and 100 x 100000
    // gives 200000 and is cut to the cap, which is 180 on a screen 1080 high.
    const int cap = QGuiApplication::primaryScreen()->geometry().height() / 6;
    const struct
    {
        std::uint32_t width;
        std::uint32_t height;
        std::uint32_t expectedHeight;
    } cases[] = {
        {4000, 3000, std::min<std::uint32_t>(150, cap)},
        {4000, 10, 1},
        {100, 100000, static_cast<std::uint32_t>(cap)},
    };
    for (const auto& c : cases) {
        // Emptied for each case so that exactly one request per Preview call can be checked.
        drawer->asked.clear();
        drawer->frameInfo = Conf::FrameInfo(c.width, c.height);
        widget.Preview();
        ASSERT_EQ(drawer->asked.size(), 1u);
        EXPECT_EQ(drawer->asked[0].width, 200u) << c.width << " x " << c.height;
        EXPECT_EQ(drawer->asked[0].height, c.expectedHeight) << c.width << " x " << c.height;
    }
}

} // namespace
} // namespace Zantro::Varnel

#include "PipetteTest.moc"
