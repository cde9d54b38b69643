// The background removal tab in the running editor on the cat photo: marking the cat and the
// wall enables "Adjust edges", the edge step sets up its stage, going back restores the
// selection, "Reset selection" clears it, and leaving the tab asks first.
#include "ToolTestSupport.h"

#include <VarnelUtil/DrawingTools/CanvasItem.h>

#include <QMouseEvent>

#include <functional>
#include <utility>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

// The sum of the three colours of each pixel, whatever their order: 16-bit, one plane.
cv::Mat ColourSum(const cv::Mat& pixels)
{
    // Adding the channels up makes the photo and the canvas comparable although they store them in
    // different orders: (10, 20, 30) and (30, 20, 10) both give 60.
    std::vector<cv::Mat> planes;
    cv::split(pixels, planes);
    // Three channels of 255 add up to 765, which does not fit in 8 bits.
    cv::Mat sum(pixels.size(), CV_16U, cv::Scalar(0));
    // Reads exactly three planes: an alpha channel is left out, and an image with fewer than three
    // channels must not be passed. The output type is given because the running sum and the plane
    // differ in depth, which cv::add accepts only with an explicit type.
    for (int c = 0; c < 3; ++c)
        cv::add(sum, planes[std::size_t(c)], sum, cv::noArray(), CV_16U);
    return sum;
}

// What the view's canvas item shows, at the photo's size.
cv::Mat CanvasShown(const QGraphicsView& view)
{
    for (QGraphicsItem* item : view.scene()->items()) {
        if (auto* canvas = dynamic_cast<CanvasItem*>(item)) {
            // Converting to a fixed four-byte format lets the pixels be wrapped as CV_8UC4
            // whatever format the pixmap had.
            const QImage image = canvas->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            // The matrix only wraps the buffer of a local image, so it is cloned before that image
            // goes. The row length is passed because QImage may pad its rows.
            return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                           std::size_t(image.bytesPerLine()))
                .clone();
        }
    }
    return {};
}

// Counts the mouse presses it posts to itself and those that reach it.
class PressProbe : public QWidget
{
public:
    void Press()
    {
        // Counted before sending, so posted is the number of attempts. An application-wide event
        // filter that drops the press leaves heard behind: posted 1 and heard 0 means that input
        // was held back.
        ++posted;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(this, &press);
    }
    int posted = 0;
    int heard = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++heard; }
};

// Runs a call whenever the watched widget is shown.
class ShowWatch : public QObject
{
public:
    // The watch is a child of the widget it watches and dies with it at the latest. The call must
    // not use anything that goes earlier unless the watch is deleted first.
    ShowWatch(QWidget& widget, std::function<void()> call) : QObject(&widget), call_(std::move(call))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            call_();
        // Returning false lets the event go on to the widget, so watching does not change how it
        // is shown.
        return false;
    }

private:
    std::function<void()> call_;
};

TEST_F(ToolTest, TheFirstUseShowsTheGuideAndItsActionShowsItAgainClosableAtOnce)
{
    // Both flags were recorded before this body runs, while the guide of the first use was still
    // up.
    EXPECT_TRUE(firstGuideLocked);
    EXPECT_TRUE(panelDisabledUnderGuide);
    EXPECT_TRUE(panel->isEnabled()) << "closing the guide gives the panel back";
    // The workspace hears the guide is gone while the panel is still disabled.
    EXPECT_EQ(watcher.heard, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
    // The guide is not necessarily deleted at the moment it closes, so the events run first; the
    // guarded pointer then turns null by itself.
    Settle();
    EXPECT_TRUE(firstGuide.isNull()) << "a closed guide is deleted";

    QAction* action = nullptr;
    // The action is looked up by its text, so the test depends on the untranslated caption.
    for (QAction* candidate : panel->findChildren<QAction*>())
        if (candidate->text() == QStringLiteral("Show background remove guide"))
            action = candidate;
    ASSERT_NE(action, nullptr);
    action->trigger();
    auto* guide = view->findChild<QFrame*>("GuideWidget");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "the view knows it is covered";
    auto* understand = guide->findChild<QToolButton*>("understandButton");
    EXPECT_TRUE(understand->isEnabled()) << "a requested guide closes at once";
    understand->click();
    // Checked without running events in between: closing the guide must enable the panel and the
    // action within the click itself.
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(action->isEnabled());
}

TEST_F(ToolTest, TheGuideShowsItselfOnlyUntilTheUserHasSeenItOnce)
{
    const ApplicationServices saved = ApplicationServices::Get();
    ApplicationServices services = saved;
    // The settings go to a file in the test's folder, so whether the guide was seen does not
    // depend on the settings used so far, and the answer written here does not reach them.
    services.userSettings = std::make_shared<App::PrefsHub>(Folder() + "/user.ini", QSettings::IniFormat);
    ApplicationServices::Set(services);
    // Tells whether the guide is up and, if so, closes it with a key, which works even while its
    // buttons are locked. The next call therefore starts without a guide, and a true answer then
    // can only come from a new showing.
    const auto guideShown = [this] {
        Settle();
        auto* guide = view->findChild<QFrame*>("GuideWidget");
        if (!guide || !guide->isVisible())
            return false;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(guide, &key);
        Settle();
        return true;
    };
    Activator activator;
    emit activator.activateToolWidget(8);
    EXPECT_TRUE(guideShown()) << "not seen yet";
    // The same activation again: the only difference is what the first showing left in the
    // settings.
    emit activator.activateToolWidget(8);
    EXPECT_FALSE(guideShown()) << "seen once";
    // The services are global, so the saved ones must come back for the tests that follow. Only
    // EXPECT is used above, so a failed check still gets here.
    ApplicationServices::Set(saved);
}

TEST_F(ToolTest, TheTipsFollowTheStepAndTheSelectionTab)
{
    struct Expected
    {
        // Step and tab joined by an underscore, both counted from 0: "0_1" is the lasso tab of the
        // first step. It ends the tip's name and picks its animation.
        std::string index;
        std::vector<const char*> enabledAnchors;
        bool headerHelp;
        QString description;
    };
    const char* anchors[] = {"helpInvisibleAncor1", "helpInvisibleAncor2", "helpInvisibleAncor3", "helpInvisibleAncor4",
                             "helpInvisibleAncor5"};
    // An ASSERT inside the lambda leaves only the lambda, so after a failed check the test goes on
    // to the next step.
    const auto check = [&](const Expected& e) {
        IToolTipProvider* tips = Tips();
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->GetToolTipText(), e.description) << e.index;
        // The index is part of the name, so each step and tab has a name of its own.
        EXPECT_EQ(tips->GetToolTipName(),
                  "Zantro::Varnel::VarnelBackgroundRemove::EraseBackgroundToolsWidget" + e.index);
        EXPECT_EQ(tips->GetAnimationPath(),
                  QStringLiteral(":/VarnelBackgroundRemove/ToolTip/BackgroundRemoveToolTip_%1.gif")
                      .arg(QString::fromStdString(e.index)));
        EXPECT_EQ(tips->GetLearnMoreUrl().caption, QStringLiteral("Detailed instructions"));
        for (const char* anchor : anchors) {
            // Compared as strings, because comparing the character pointers would compare
            // addresses.
            const bool active = std::find_if(e.enabledAnchors.begin(), e.enabledAnchors.end(), [&](const char* a) {
                                    return std::string(a) == anchor;
                                }) != e.enabledAnchors.end();
            EXPECT_EQ(AnchorEnabled(anchor), active) << e.index << " " << anchor;
        }
        // Asks whether the button would show if the panel did, so the result does not depend on
        // the state of the window around it.
        EXPECT_EQ(Child<QWidget>("helpButton")->isVisibleTo(panel), e.headerHelp) << e.index;
    };
    check({"0_0", {"helpInvisibleAncor1", "helpInvisibleAncor5"}, true, QStringLiteral("How to use the brush:")});
    // Nothing is marked yet, so switching the tab has no selection to lose and brings up no
    // question.
    Child<QTabWidget>("selectionTabWidget")->setCurrentIndex(1);
    Settle();
    check({"0_1", {"helpInvisibleAncor2", "helpInvisibleAncor5"}, true, QStringLiteral("How to use the lasso:")});
    Child<QTabWidget>("selectionTabWidget")->setCurrentIndex(0);
    Settle();
    // "Adjust edges" stays disabled until both the foreground and the background are marked, and
    // click() on a disabled button does nothing.
    MarkCatAndWall();
    Child("adjustEdgesBtn")->click();
    // The page does not have to change within the click, so the test waits for it before reading
    // the tips.
    ASSERT_TRUE(WaitUntil([this] { return Page() == 1; }));
    Settle();
    check({"1_0", {"helpInvisibleAncor3"}, false, QStringLiteral("How to use the edges refine:")});
    Child("removeBackgroundBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return Page() == 2; }));
    Settle();
    check({"2_0", {"helpInvisibleAncor4"}, true, QStringLiteral("How to use the bg remove:")});
}

// The brush tip stands beside the panel, over the photo: a stroke started on its picture goes
// to the canvas below and the tip makes way; its buttons still take their own clicks.
TEST_F(ToolTest, AStrokeStartedUnderTheBrushTipReachesTheCanvas)
{
    // Zoomed in, the photo reaches the tip beside the panel.
    view->scale(2, 2);
    Settle();
    // Tips show over the active main window only.
    const ApplicationServices saved = ApplicationServices::Get();
    ApplicationServices services = saved;
    // Names the test's window as the main one; made active below, it meets the condition for
    // showing tips.
    services.mainWindow = [this] {
        return window.get();
    };
    ApplicationServices::Set(services);
    // Puts the global services back on each way out, also when an ASSERT returns early. It holds a
    // reference, so the saved copy must be declared before it.
    struct Restore
    {
        const ApplicationServices& saved;
        ~Restore() { ApplicationServices::Set(saved); }
    } restore{saved};
    QApplication::setActiveWindow(window.get());
    Child<QAbstractButton>("helpButton")->click();
    Settle();
    auto* tip = Child<QWidget>("helpInvisibleAncor1")->findChild<InfoTipWidget*>();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->isVisible());
    // A point of the tip's picture or text over the photo.
    QWidget* canvas = view->viewport();
    // The photo's area in viewport coordinates, so that it can be compared with the candidate
    // points after the zoom.
    const QRect photo = view->mapFromScene(view->scene()->itemsBoundingRect()).boundingRect();
    QPoint start;
    // Tries a grid of 4 pixels and stops at the first hit. A null point, (0, 0), stands for
    // nothing found yet and is what both loop conditions test.
    for (int y = 0; y < tip->height() && start.isNull(); y += 4)
        for (int x = 0; x < tip->width() && start.isNull(); x += 4) {
            QWidget* under = tip->childAt(x, y);
            // The tip has a window of its own, so its points reach the canvas by way of screen
            // coordinates.
            const QPoint global = tip->mapToGlobal(QPoint(x, y));
            const QPoint onCanvas = canvas->mapFromGlobal(global);
            // The point must lie on a child of the tip that is no button, and at least 60 pixels
            // inside the photo. The stroke below ends 48 pixels to the left and 32 down, so it
            // stays on the photo.
            if (under && !qobject_cast<QAbstractButton*>(under) && canvas->rect().contains(onCanvas) &&
                photo.adjusted(60, 60, -60, -60).contains(onCanvas))
                start = global;
        }
    ASSERT_FALSE(start.isNull()) << "the tip stands over the photo";

    const int before = drawer->GetHistoryPosition();
    Child("brushForegroundButton")->click();
    // Sent to the tip's native window, so the press takes the route of a real one and the tip has
    // to pass it on.
    QTest::mousePress(tip->windowHandle(), Qt::LeftButton, Qt::NoModifier, tip->mapFromGlobal(start));
    Settle();
    EXPECT_FALSE(tip->isVisible()) << "the tip makes way for the stroke";
    QWindow* main = window->windowHandle();
    // The tip is gone by now, so the rest of the stroke goes to the main window. The four moves
    // run from (-12, 8) to (-48, 32) from the start, and the button is released at the last point.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(main, window->mapFromGlobal(start + QPoint(-12 * step, 8 * step)));
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(start + QPoint(-48, 32)));
    // The whole stroke counts as a single history step.
    ASSERT_TRUE(WaitUntil([&] { return drawer->GetHistoryPosition() == before + 1; }))
        << "the stroke reached the canvas";
    EXPECT_TRUE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the canvas lets the pointer go with the button";

    // The close button is the tip's own.
    QApplication::setActiveWindow(window.get());
    // The help button brings back the same tip widget, so the pointer found earlier is used again.
    Child<QAbstractButton>("helpButton")->click();
    Settle();
    ASSERT_TRUE(tip->isVisible());
    auto* close = tip->findChild<QAbstractButton*>("closeButton");
    QTest::mouseClick(tip->windowHandle(), Qt::LeftButton, Qt::NoModifier, close->mapTo(tip, close->rect().center()));
    Settle();
    EXPECT_FALSE(tip->isVisible());
    // The click on the close button was not passed on to the canvas as another stroke.
    EXPECT_EQ(drawer->GetHistoryPosition(), before + 1);
}

TEST_F(ToolTest, MarkingTheCatAndTheWallSelectsTheCatAndEnablesTheNextStep)
{
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(Child("adjustEdgesBtn")->isEnabled());
    EXPECT_FALSE(Child("resetSelectionButton")->isEnabled());
    Child("brushForegroundButton")->click();
    Stroke({{160, 120}, {200, 140}, {240, 150}});
    // One kind of mark is enough to make resetting possible, but the next step needs both.
    EXPECT_FALSE(Child("adjustEdgesBtn")->isEnabled()) << "foreground marks alone";
    EXPECT_TRUE(Child("resetSelectionButton")->isEnabled());
    Child("brushBackgroundButton")->click();
    Stroke({{20, 20}, {20, 120}, {430, 20}});
    EXPECT_TRUE(Child("adjustEdgesBtn")->isEnabled());
    const cv::Mat selection = Mask();
    // Matrices are read as row, then column: (140, 200) is the point {200, 140} of the foreground
    // stroke.
    EXPECT_NE(selection.at<std::uint8_t>(140, 200), 0);
    // The point x 100, y 20 is on the wall but is none of the points given to Stroke.
    EXPECT_EQ(selection.at<std::uint8_t>(20, 100), 0);
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), original), 0) << "marking changes no pixel";

    // Undo takes the wall's marks back, and the button follows.
    Undo();
    // The wall was marked last, so a single undo removes exactly those marks and leaves the cat's.
    EXPECT_FALSE(drawer->HasMarks({Brush::INDEX_SELECT_BACKGROUND}));
    EXPECT_FALSE(Child("adjustEdgesBtn")->isEnabled());
    Redo();
    EXPECT_TRUE(Child("adjustEdgesBtn")->isEnabled());

    Child("resetSelectionButton")->click();
    Settle();
    EXPECT_FALSE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}));
    EXPECT_FALSE(Child("resetSelectionButton")->isEnabled());
    EXPECT_FALSE(Child("adjustEdgesBtn")->isEnabled());
}

TEST_F(ToolTest, TheEdgeStepSetsUpItsStageAndGoingBackRestoresTheSelection)
{
    MarkCatAndWall();
    // Kept from before the edge step, to compare with the selection after going back.
    const cv::Mat marked = Mask();
    Child("adjustEdgesBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return Page() == 1; }));
    // The page can turn before the engine has reached its edge stage, so the two are waited for
    // separately. The check after Settle() then makes sure that the stage's arrival did not turn
    // the page again.
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
    Settle();
    EXPECT_EQ(Page(), 1) << "the engine's edge stage keeps the page";
    EXPECT_TRUE(Child("backButton")->isVisible());
    // The canvas shows the soft selection: what it leaves out at half its brightness, the rest
    // as it is.
    const cv::Mat photo = ColourSum(original);
    const cv::Mat soft = Mask();
    cv::Mat shown = ColourSum(CanvasShown(*view));
    ASSERT_EQ(shown.size(), photo.size());
    cv::Mat half;
    // Half the photo's sum is only close to what the canvas shows, because the canvas rounds each
    // channel by itself, hence the tolerance of 3, one per channel. A pixel (101, 101, 101) has
    // the sum 303 and a half of 152, while three channels rounded down to 50 give 150, a
    // difference of 2.
    photo.convertTo(half, CV_16U, 0.5);
    cv::Mat off;
    cv::absdiff(shown, half, off);
    const cv::Mat outside = soft == 0;
    // Makes sure that enough pixels are unselected for the next check to mean something; with an
    // empty area it would pass on its own.
    ASSERT_GT(cv::countNonZero(outside), 10000);
    EXPECT_EQ(cv::countNonZero((off > 3) & outside), 0) << "the unselected at half brightness";
    // Only fully selected pixels, 255, are compared exactly. Those in between, along the soft
    // edge, are covered by neither check.
    EXPECT_EQ(cv::countNonZero((shown != photo) & (soft == 255)), 0) << "the selected as it is";

    Child("backButton")->click();
    // Going back is complete once the engine is on its marks stage again; the selection is
    // compared only after that.
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_MARKS; }));
    Settle();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Mask(), marked), 0) << "the marked selection is back";
    EXPECT_TRUE(Child("adjustEdgesBtn")->isEnabled());
    // Back on the marks the photo is at its brightness where nothing is marked.
    shown = ColourSum(CanvasShown(*view));
    // The marks are drawn over the photo, so only pixels where the marks' image is 0 can equal it.
    // Without such an image the matrix stays empty and the ASSERT stops the test.
    const cv::Mat unmarked =
        drawer->GetCurrentImage({-1}) ? VarnelDrawingTools::Test::MatOf(drawer->GetCurrentImage({-1})) == 0 : cv::Mat();
    ASSERT_FALSE(unmarked.empty());
    EXPECT_EQ(cv::countNonZero((shown != photo) & unmarked), 0);
}

TEST_F(ToolTest, WhatTheEdgePageLeftWaitingRunsBeforeTheSetUpHoldsTheEngine)
{
    // The page's resize and the view's rescale it brings wait in the window's queue; the rescale
    // sets the engine's brush, so run inside the long set-up it waits for the matting. A press
    // posted when the page shows tells which: the long run holds back the user's input.
    answer.current = controller; // the set-up runs as in the window, beside it
    MarkCatAndWall();
    PressProbe probe;
    QWidget* page = Child<QWidget>("pageStep2");
    // The step's change shows the page before the set-up starts. Under load the page may be
    // shown again on its way in, while the set-up already holds the input back, where a press
    // is rightly dropped: only the first show posts one.
    bool pressPosted = false;
    // The page owns the watch, and the test deletes it as well. The guarded pointer turns null if
    // the page goes first, and deleting null does nothing.
    const QPointer<QObject> showWatch = new ShowWatch(*page, [&probe, &pressPosted] {
        // Sets the flag and returns its old value: false on the first show, which goes on to post,
        // and true on later ones, which return.
        if (std::exchange(pressPosted, true))
            return;
        // Queued, so the press takes its place behind the events already waiting and runs only
        // when the loop gets to it. Called directly, it would run within the show and tell nothing
        // about the queue.
        QMetaObject::invokeMethod(
            &probe, [&probe] { probe.Press(); }, Qt::QueuedConnection);
    });
    Child("adjustEdgesBtn")->click();
    ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
    Settle();
    // The watch's call refers to the probe and the flag, both local, so it is removed before they
    // go.
    delete showWatch.data();
    // Shows that the page did appear and the press was sent; otherwise a count of 0 below would
    // not tell whether the input was held back.
    ASSERT_EQ(probe.posted, 1);
    EXPECT_EQ(probe.heard, 1) << "the waiting event ran before the set-up";
}

TEST_F(ToolTest, LeavingTheTabWithASelectionAsksFirst)
{
    Requester requester;
    // The signal carries the response by reference: the listener writes its answer into it, and
    // the test reads it as soon as emit returns.
    RequestResponse plain;
    emit requester.requestToolChange(plain);
    EXPECT_TRUE(plain.allowed) << "nothing to lose";
    EXPECT_TRUE(alerts.empty());

    MarkCatAndWall();
    // The reply the next message box will get; the text of each box shown is collected in alerts.
    answers = {QMessageBox::Cancel};
    RequestResponse refused;
    emit requester.requestToolChange(refused);
    EXPECT_FALSE(refused.allowed);
    // Exactly one question, and the ASSERT makes sure that there is an entry before back() reads
    // it.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back(), QStringLiteral("Leaving the tab leads to loss of selection."));
    EXPECT_TRUE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}));

    answers = {QMessageBox::Ok};
    RequestResponse paste;
    // The reason chooses the wording: this value gives the text about pasting, the response left
    // at its default the one about leaving the tab.
    paste.reason = 2;
    emit requester.requestToolChange(paste);
    EXPECT_TRUE(paste.allowed);
    EXPECT_EQ(alerts.back(), QStringLiteral("Pasting the image leads to loss of selection."));
    Settle();
    EXPECT_FALSE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND})) << "continuing drops the selection";
}

TEST_F(ToolTest, SwitchingTheSelectionTabWithMarksAsksAndCancelKeepsBoth)
{
    MarkCatAndWall();
    auto* tabs = Child<QTabWidget>("selectionTabWidget");
    QTabBar* bar = tabs->findChild<QTabBar*>();
    // Sends a press and a release to the middle of the second tab, so the switch comes from a
    // click, as with a user. For the release no button is held any more, hence NoButton as the
    // state.
    const auto clickLasso = [&] {
        const QPoint p = bar->tabRect(1).center();
        QMouseEvent press(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
        Settle();
    };
    answers = {QMessageBox::Cancel};
    clickLasso();
    // Cancel must leave both the tab and the marks as they were.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(alerts.back(), QStringLiteral("Switching the tab will reset the current selection."));
    EXPECT_TRUE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}));

    answers = {QMessageBox::Ok};
    clickLasso();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(drawer->HasMarks({Brush::INDEX_SELECT_FOREGROUND}));
    // The lasso tab opens with its adding tool chosen.
    EXPECT_TRUE(Child("lassoPlusButton")->isChecked());
}

TEST_F(ToolTest, ABlackBackgroundIsAppliedSavedOpaqueAndUndoneExactly)
{
    // Taken before the first mark, so the undo loop at the end goes back through all the steps to
    // the untouched photo.
    const int start = drawer->GetHistoryPosition();
    ReachTheBackgroundStep();
    // Until it is applied the cut-out is a shape over the frame, which holds the background.
    const std::vector<ShapeInfo> foregrounds = drawer->GetShapes(SHAPE_TYPE_FOREGROUND);
    ASSERT_EQ(foregrounds.size(), 1u);
    // In the frame itself the cat's place is transparent as well, since the cat now lives in the
    // shape.
    EXPECT_EQ(Image().at<cv::Vec4b>(140, 200)[3], 0);
    // The canvas shows the cut-out where the cat was.
    const auto cutout = drawer->GetShapeFrame(foregrounds.front()->GetId(), -1);
    ASSERT_TRUE(cutout);
    // The cut-out's size is how its item is recognised among the scene's pixmaps below.
    const QSize cutoutSize(int(cutout->GetFrameInfo().width), int(cutout->GetFrameInfo().height));
    const auto* record = foregrounds.front()->As<ForegroundInfo>();
    ASSERT_NE(record, nullptr);
    // The shape's position is a fraction of the photo, so it is scaled by width and height: 0.5 on
    // a width of 400 is 200.
    const QPointF centre(record->GetPosition().x * original.cols, record->GetPosition().y * original.rows);
    int shown = 0;
    for (QGraphicsItem* item : view->scene()->items()) {
        const auto* pixmap = dynamic_cast<QGraphicsPixmapItem*>(item);
        if (!pixmap || !pixmap->isVisible() || pixmap->pixmap().size() != cutoutSize)
            continue;
        ++shown;
        const QPointF at = pixmap->mapToScene(pixmap->boundingRect().center());
        // The horizontal and vertical offsets together may be 2 units at most, which leaves room
        // for rounding to whole pixels.
        EXPECT_LE(std::abs(at.x() - centre.x()) + std::abs(at.y() - centre.y()), 2.0);
    }
    EXPECT_EQ(shown, 1);

    Child("toolButtonColor3")->click();
    // The new background arrives some time after the click, so the test waits for a point on the
    // wall to turn opaque black.
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(0, 0, 0, 255); }));
    Settle();
    EXPECT_EQ(drawer->GetShapes(SHAPE_TYPE_FOREGROUND).size(), 1u) << "one cut-out whatever the background";

    const int beforeApply = drawer->GetHistoryPosition();
    Child("applyToolButton")->click();
    Settle();
    EXPECT_EQ(drawer->GetHistoryPosition(), beforeApply + 1) << "applying is one undo step";
    const cv::Mat applied = Image();
    EXPECT_EQ(applied.at<cv::Vec4b>(20, 20), cv::Vec4b(0, 0, 0, 255));
    // The frame has four channels and the photo three, in the opposite order. A photo pixel (10,
    // 20, 30) must therefore appear as (30, 20, 10, 255) in the frame.
    ASSERT_EQ(original.channels(), 3);
    const cv::Vec3b photo = original.at<cv::Vec3b>(140, 200);
    EXPECT_EQ(applied.at<cv::Vec4b>(140, 200), cv::Vec4b(photo[2], photo[1], photo[0], 255)) << "the cat, as it was";
    // Applying merges the cut-out into the frame, so no shape is left.
    EXPECT_TRUE(drawer->GetShapes(SHAPE_TYPE_FOREGROUND).empty());

    const QString target = Folder() + "/black.png";
    // The file name that the save is to use.
    destinations = {Destination(target)};
    ASSERT_TRUE(window->OnSaveAs());
    const QImage saved = Saved(target);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.pixel(20, 20), qRgba(0, 0, 0, 255));
    const cv::Vec4b cat = applied.at<cv::Vec4b>(140, 200);
    // QImage takes x, then y, the reverse of the matrix's row and column, so (200, 140) is the
    // same point as above.
    EXPECT_EQ(saved.pixel(200, 140), qRgba(cat[2], cat[1], cat[0], 255)) << "the saved PNG is the frame";
    // Counts each pixel whose alpha is not 255, so a single one along the cut-out's edge would
    // fail the check.
    int transparent = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            transparent += qAlpha(saved.pixel(x, y)) != 255;
    EXPECT_EQ(transparent, 0) << "over a colour the image is opaque";

    while (drawer->GetHistoryPosition() > start)
        Undo();
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), original), 0) << "undo brings back every byte";
}

TEST_F(ToolTest, ResetOnTheBackgroundStepBringsBackThePhoto)
{
    ReachTheBackgroundStep();
    // The background step starts over transparency, so the colour below is a real change for the
    // reset to undo.
    EXPECT_TRUE(Child("toolButtonTransparent")->isChecked());
    Child("toolButtonColor1")->click();
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(255, 255, 255, 255); }));
    Child("resetToolButton")->click();
    // Here the frame has an alpha channel and the photo has none, so the channel count returning
    // to the photo's shows that the reset has arrived. Only then are the bytes compared.
    ASSERT_TRUE(WaitUntil([this] { return Image().channels() == original.channels(); }));
    Settle();
    EXPECT_EQ(VarnelDrawingTools::Test::Differing(Image(), original), 0);
}

TEST_F(ToolTest, AnImageFileBecomesTheBackgroundAndAFileThatIsNoImageChangesNothing)
{
    ReachTheBackgroundStep();
    // Calls the panel's slot by name, with the second argument's type spelled out as text. Both
    // must match the slot's signature; if not, invokeMethod returns false and the ASSERT reports
    // it.
    const auto choose = [this](const QString& path) {
        int source = 0; // a local file
        ASSERT_TRUE(QMetaObject::invokeMethod(panel, "OnBackgroundFileChanged", Q_ARG(QString, path),
                                              QGenericArgument("ImageLibraryWidget::ImageSource", &source)));
        Settle();
    };
    const QString notAnImage = Folder() + "/notes.png";
    {
        // The inner block closes the file, and so writes it out, before the panel tries to read
        // it.
        QFile file(notAnImage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here");
    }
    const int before = drawer->GetHistoryPosition();
    choose(QString());
    EXPECT_EQ(drawer->GetHistoryPosition(), before) << "an image still downloading has no file yet";
    // The name ends in .png but the content is text, so the refusal has to come from reading the
    // file and not from its name.
    choose(notAnImage);
    EXPECT_EQ(drawer->GetHistoryPosition(), before);
    EXPECT_EQ(Image().at<cv::Vec4b>(20, 20)[3], 0) << "still over transparency";
    EXPECT_FALSE(Child("toolButtonImage")->isVisible());

    const QString coffee = Folder() + "/coffee.png";
    // QFile::copy does not overwrite, so the target must not exist yet.
    ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/coffee.png", coffee));
    choose(coffee);
    // Over transparency this point had alpha 0; 255 means that the image now lies behind the cat.
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20)[3] == 255; }));
    Settle();
    EXPECT_TRUE(Child("toolButtonImage")->isVisible()) << "the file's preview";
    EXPECT_TRUE(Child("toolButtonImage")->isChecked());
    // The settings must keep the full path of the chosen file, not only its pixels.
    const QString name = QString::fromStdString(
        drawer->GetEffectsSettings(IPictureCoreDrawer::POSITION_CURRENT).GetBackgroundSettings()->GetBgFileName());
    EXPECT_EQ(name, coffee);

    Child("applyToolButton")->click();
    Settle();
    // Placed over an image the cut-out may land between pixels: within 1 of the photo.
    const cv::Vec3b photo = original.at<cv::Vec3b>(140, 200);
    const cv::Vec4b shown = Image().at<cv::Vec4b>(140, 200);
    // The channel orders are opposite here too: the frame's channel 0 is compared with the photo's
    // channel 2.
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(std::abs(int(shown[c]) - int(photo[2 - c])), 1) << "the cat over it, channel " << c;
    EXPECT_EQ(shown[3], 255);
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
