// The drawing tools in the running editor: a test plug-in module registers an area brush, a
// freehand lasso and a polygon; a real photo is edited through the workspace view's mouse events.
#include "DrawingToolsTestSupport.h"

#include <VarnelUI/UI/CopyPasteActions.h>
#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelDrawingTools/SceneItems/PixmapItem.h>

#include <VarnelUtil/Workspace/WorkspaceView.h>

#include <PictureCore/IPictureCoreUndoBase.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QToolButton>

#include <opencv2/imgproc.hpp>

namespace Zantro::Varnel::VarnelDrawingTools::Test {
namespace {

using Varnel::Testing::WaitUntil;

// Asks the tool panel of the test module to show.
class ToolSelector : public QObject
{
    Q_OBJECT

public:
    ToolSelector()
    {
        // Registration comes before the emit in SetUp, so that the signal is already known under
        // the panel-activation id when it fires.
        Util::ObjectsConnector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this,
                                                &ToolSelector::changeTool);
    }

signals:
    void changeTool(int id);
};

class PluginEndToEndTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    PluginEndToEndTest() : WorkspaceWindowTest(DRAWING_TOOLS_MODULES_DIR) {}

    // Brings the editor to the state the tests start from: photo open, test panel shown, view and
    // drawer fetched. The order matters: imagePath, inherited from the fixture, is set before
    // Open(), which takes no argument, and the panel is awaited before a test looks for its
    // buttons.
    void SetUp() override
    {
        // A copy: the test saves over it.
        imagePath = (Folder() + "/chelsea.png").toStdString();
        // QFile::copy does not overwrite: it returns false if the target exists, and the fixture
        // stops here.
        ASSERT_TRUE(QFile::copy(PhotoPath(), QString::fromStdString(imagePath)));
        window->resize(1200, 800);
        window->show();
        Open();
        ToolSelector selector;
        emit selector.changeTool(TEST_TOOL_ID);
        // The panel need not exist when the emit returns, so it is polled for by its object name.
        ASSERT_TRUE(WaitUntil([this] { return window->findChild<QWidget*>("drawingToolsTestPanel") != nullptr; }));
        view = window->findChild<WorkspaceView*>("graphicsView");
        ASSERT_NE(view, nullptr);
        drawer = controller->GetVarnelDrawer();
    }

    // `mode` is the button's object name. A missing button ends this helper before the click would
    // dereference null.
    void Select(const char* mode)
    {
        auto* button = window->findChild<QToolButton*>(mode);
        ASSERT_NE(button, nullptr) << mode;
        button->click();
    }
    // Delivers the event synchronously to the viewport, where the view filters its mouse input.
    // mapFromScene rounds to whole viewport pixels, so the tool may see a slightly different point
    // from the one given. `button` is what changed, `buttons` what is held after the event.
    void Send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, view->mapFromScene(scenePoint), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void Hover(const QPointF& p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Click(const QPointF& p, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, p, button, button);
        // On a release Qt no longer counts the released button among the held ones, hence
        // NoButton.
        Send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    // A null mask means no selection. It becomes a black image of the frame's size, so that
    // callers can count and compare without a special case.
    cv::Mat Mask() const
    {
        const auto mask = drawer->GetSelectionMask(-1);
        const Conf::FrameInfo info = drawer->GetImageFrameInfo(-1);
        return mask ? MatOf(mask) : cv::Mat::zeros(int(info.height), int(info.width), CV_8U);
    }
    // Counts the brush's preview pixmaps in the scene; items of other types fail the cast and add
    // 0.
    std::size_t Patches() const
    {
        std::size_t count = 0;
        for (QGraphicsItem* item : view->scene()->items())
            count += dynamic_cast<PixmapItem*>(item) != nullptr;
        return count;
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }

    WorkspaceView* view = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
};

// The test makes four history entries in this order: the brush stroke, Adjust, Invert, Clear. The
// undo and redo counts further down rely on that order.
TEST_F(PluginEndToEndTest, TheAreaBrushPaintsTheMaskTheAdjustPanelChangesItsInsideAndTheSelectionPanelActsOnIt)
{
    const cv::Mat photo = Image();
    Select("TestAreaBrush");
    Hover({100, 100});
    Send(QEvent::MouseButtonPress, {120, 120}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(Patches(), 1u) << "the first patch shows at once";
    for (const QPointF& p : {QPointF(160, 130), QPointF(220, 150), QPointF(260, 200)})
        Send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    // One patch from the press and one from each of the three moves.
    EXPECT_EQ(Patches(), 4u);
    Send(QEvent::MouseButtonRelease, {260, 200}, Qt::LeftButton, Qt::NoButton);
    // The patches outlive the release until the engine's frame arrives, so the mask is read after
    // they are gone.
    ASSERT_TRUE(WaitUntil([this] { return Patches() == 0; })) << "the engine's frame replaces the patches";
    const cv::Mat mask = Mask();
    ASSERT_GT(cv::countNonZero(mask), 0);
    EXPECT_EQ(Differing(Image(), photo), 0) << "the mask alone leaves the pixels";

    auto* panel = window->findChild<QWidget*>("drawingToolsTestPanel");
    // A direct connection runs the slot inside the call, so the image read on the next line
    // already holds the result.
    QMetaObject::invokeMethod(panel, "Adjust", Qt::DirectConnection);
    const cv::Mat adjusted = Image();
    cv::Mat changed;
    cv::absdiff(adjusted, photo, changed);
    cv::Mat anyChange;
    cv::cvtColor(changed, anyChange, cv::COLOR_RGB2GRAY);
    // No pixel outside the mask may differ from the photo.
    EXPECT_EQ(cv::countNonZero((anyChange != 0) & (mask == 0)), 0);
    // The bound is half the mask, since a masked pixel may keep its value or lose a small
    // difference in the gray conversion: a blue difference of 1 weighs 0.114 and rounds to 0.
    EXPECT_GT(cv::countNonZero(anyChange), cv::countNonZero(mask) / 2);

    QMetaObject::invokeMethod(panel, "Invert", Qt::DirectConnection);
    // Inverting complements each value: 255 becomes 0, 0 becomes 255, and a soft 100 would become
    // 155.
    EXPECT_EQ(Differing(Mask(), 255 - mask), 0);
    QMetaObject::invokeMethod(panel, "Clear", Qt::DirectConnection);
    EXPECT_EQ(cv::countNonZero(Mask()), 0);

    // Clear and invert change the mask alone.
    for (int i = 0; i < 2; ++i)
        controller->GetUndoEngine()->Undo();
    // Two undos took back Clear and Invert, which leaves the history right after Adjust.
    EXPECT_EQ(Differing(Image(), adjusted), 0);
    controller->GetUndoEngine()->Undo();
    EXPECT_EQ(Differing(Image(), photo), 0) << "undo restores byte for byte";
    // Back to the end, where the selection is cleared: a shown selection would be saved dimmed
    // (the scene renders the canvas as it shows it).
    for (int i = 0; i < 3; ++i)
        controller->GetUndoEngine()->Redo();
    ASSERT_FALSE(drawer->GetSelectionMask(-1));

    const QString target = Folder() + "/adjusted.png";
    destinations = {Destination(target)};
    ASSERT_TRUE(window->OnSaveAs());
    QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    saved = saved.convertToFormat(QImage::Format_RGB888);
    // The Mat is a view of the QImage's memory, so `saved` must outlive it. The stride is passed
    // because QImage pads rows to four bytes: 451 RGB pixels take 1353 bytes in a row of 1356.
    const cv::Mat savedPixels(saved.height(), saved.width(), CV_8UC3, saved.bits(), std::size_t(saved.bytesPerLine()));
    EXPECT_EQ(Differing(savedPixels, adjusted), 0) << "the result saves";
}

TEST_F(PluginEndToEndTest, LassoAndPolygonOutlinesBecomeTheSelectionAndARightClickInsideEnablesCopy)
{
    const cv::Mat photo = Image();
    // The mask expected from an outline, filled without smoothing so that it can be compared byte
    // for byte.
    const auto filled = [this](const std::vector<cv::Point>& outline) {
        cv::Mat expected = cv::Mat::zeros(Mask().size(), CV_8U);
        cv::fillPoly(expected, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255), cv::LINE_8);
        return expected;
    };
    const auto scenePixel = [this](const QPointF& p) {
        // Points reach the tool through the view; at its zoom they land on these pixels.
        const QPointF at = view->mapToScene(view->mapFromScene(p));
        return cv::Point(qRound(at.x()), qRound(at.y()));
    };

    Select("TestLasso");
    // The last point lies about 3 units from the first, near enough to close the outline.
    const std::vector<QPointF> lasso = {{60, 50}, {300, 60}, {380, 240}, {120, 270}, {62, 52}};
    Click(lasso.front());
    // After the first click the lasso follows plain moves, with no button held.
    for (std::size_t i = 1; i < lasso.size(); ++i)
        Hover(lasso[i]);
    ASSERT_TRUE(WaitUntil([&] { return cv::countNonZero(Mask()) > 0; }));
    std::vector<cv::Point> outline;
    for (const QPointF& p : lasso)
        outline.push_back(scenePixel(p));
    const cv::Mat lassoMask = Mask();
    EXPECT_EQ(Differing(lassoMask, filled(outline)), 0);

    auto* actions = window->findChild<CopyPasteActions*>();
    ASSERT_NE(actions, nullptr);
    // Copy is switched on first, so that a disabled action below can come from the click's
    // position.
    QMetaObject::invokeMethod(actions, "OnCopyEnable", Qt::DirectConnection, Q_ARG(MenuActionType, MenuActionCopy));
    QMenu context;
    window->EditContextMenuSetup(&context);
    for (auto [at, enabled] : {std::pair{QPointF(240, 150), true}, {QPointF(20, 280), false}}) {
        SCOPED_TRACE(enabled ? "inside" : "outside");
        // The press goes first: the tool judges there whether the point is selected, and the
        // menu's aboutToShow then applies the answer. The signals are emitted by hand, with no
        // popup opened. (240, 150) lies inside the lasso; (20, 280) is left of its smallest x, 60.
        Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        emit context.aboutToShow();
        EXPECT_EQ(window->GetAction(MenuActionCopy)->isEnabled(), enabled);
        emit context.aboutToHide();
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }

    Select("TestPolygon");
    const std::vector<QPointF> corners = {{200, 40}, {420, 100}, {300, 280}};
    for (const QPointF& p : corners)
        Click(p);
    // A hover adds no corner, so this point is absent from the expected outline.
    Hover({100, 200});
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return adds a corner at the cursor, so the cursor is placed before the key is sent.
    QCursor::setPos(view->viewport()->mapToGlobal(view->mapFromScene(QPointF(150, 160))));
    QApplication::sendEvent(view->viewport(), &enter);
    // The lasso made the first history entry, the polygon the second.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == 2; }));
    outline.clear();
    for (const QPointF& p : corners)
        outline.push_back(scenePixel(p));
    // The last corner is read back from the real cursor instead of repeating (150, 160), so the
    // expectation follows wherever the platform put it.
    outline.push_back(scenePixel(view->mapToScene(view->viewport()->mapFromGlobal(QCursor::pos()))));
    EXPECT_EQ(Differing(Mask(), filled(outline) | lassoMask), 0) << "closed on Return, added to the selection";

    controller->GetUndoEngine()->Undo();
    controller->GetUndoEngine()->Undo();
    EXPECT_FALSE(drawer->GetSelectionMask(-1));
    EXPECT_EQ(Differing(Image(), photo), 0);
}

} // namespace
} // namespace Zantro::Varnel::VarnelDrawingTools::Test

#include "PluginEndToEndTest.moc"
