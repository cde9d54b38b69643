// The clone stamp over the real engine: the source click, the whole-pixel offset, the warning
// without a source, the panel's opacity kept through the offset, and the source key setting.
#include <VarnelObjectRemove/CloneSourceModifier.h>
#include <VarnelObjectRemove/DrawingTools/DrawingToolClone.h>

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/tests/TestServices.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsPainterClone.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/AlertBox.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QThread>

#include <cmath>

namespace Zantro::Varnel::VarnelObjectRemove::Test {
namespace {

// Feeds the clone tool hand-made mouse events directly, so each test sees the tool's own answer to
// a press and then reads the outcome from the engine: its painter settings and its history
// position.
class CloneToolTest : public VarnelDrawingTools::Test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Answers each alert with Ok instead of leaving a dialog waiting for a user, and keeps its
        // text so that tests can count the warnings and read them.
        Util::AlertBox::SetResponder([this](Util::AlertBox& box) {
            alerts.push_back(box.text());
            return QMessageBox::Ok;
        });
        // A zoomed view: scene points of clicks fall between pixels.
        view.setTransform(QTransform::fromScale(2.5, 2.5));
        auto painter = PictureCore::SettingsPainterClone::Create();
        // An opacity chosen here lets a test tell whether fixing the offset carries the mode's
        // other settings over.
        painter->SetOpacityPct(60);
        core->SetPainter(painter, nullptr);
        PictureCore::SettingsBrush brush;
        brush.SetSize(20);
        core->SetBrushSettings(brush);
        tool = DrawingToolClone::Create(view, core);
        tool->setActive(true);
    }
    void TearDown() override
    {
        tool.reset();
        // The responder captures this fixture, so it must be cleared before the fixture is
        // destroyed.
        Util::AlertBox::SetResponder({});
    }

    bool Press(const QPointF& scenePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(QEvent::MouseButtonPress, ViewPoint(scenePoint), Qt::LeftButton, Qt::LeftButton, modifiers);
        return tool->HandleMousePressEvent(&event);
    }
    void Release(const QPointF& scenePoint)
    {
        // Qt reports the buttons still held after the event, so a release names the left button
        // but has none down.
        QMouseEvent event(QEvent::MouseButtonRelease, ViewPoint(scenePoint), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        tool->HandleMouseReleaseEvent(&event);
    }
    // Where a click at scenePoint really lands: the event carries whole view pixels.
    QPointF Landing(const QPointF& scenePoint) const { return view.mapToScene(ViewPoint(scenePoint)); }
    const PictureCore::SettingsPainterClone* Painter() const
    {
        // Null when the engine's current painter is not a clone painter, hence the null assertion
        // before a test first reads it.
        return dynamic_cast<const PictureCore::SettingsPainterClone*>(core->GetPainter().get());
    }

    // The user settings of the test, in a folder of its own.
    TestServices services;
    boost::intrusive_ptr<IDrawingTool> tool;
    std::vector<QString> alerts;
};

TEST_F(CloneToolTest, WithoutASourceAClickWarnsAndPaintsNothing)
{
    const int position = core->GetHistoryPosition();
    EXPECT_TRUE(Press({100, 100}));
    // Stops the test here on a mismatch, since front() on an empty list is undefined.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.front().count("Hold down the Alt key"), 1);
    EXPECT_EQ(alerts.front().count("release the Alt key"), 1);
    Release({100, 100});
    EXPECT_EQ(core->GetHistoryPosition(), position);
}

TEST_F(CloneToolTest, TheSourceClickFixesAWholePixelOffsetAndKeepsThePanelsOpacity)
{
    const QPointF source(10.4, 20.6), target(50.5, 20.0);
    const int position = core->GetHistoryPosition();
    EXPECT_TRUE(Press(source, Qt::AltModifier)) << "choosing the source";
    Release(source);
    EXPECT_EQ(core->GetHistoryPosition(), position) << "paints nothing";
    EXPECT_TRUE(alerts.empty());

    Press(target);
    // At 2.5 times zoom, neighbouring view pixels lie 0.4 scene units apart, so the expected
    // offset comes from where the clicks landed, not from the points asked for. Rounding then
    // makes it whole: a difference of 39.6 gives 40.
    const QPointF delta = Landing(target) - Landing(source);
    ASSERT_NE(Painter(), nullptr);
    EXPECT_EQ(Painter()->GetOffsetX(), std::lround(delta.x()));
    EXPECT_EQ(Painter()->GetOffsetY(), std::lround(delta.y()));
    EXPECT_EQ(Painter()->GetOpacityPct(), 60) << "the offset keeps the mode's settings";
    Release(target);
    EXPECT_EQ(core->GetHistoryPosition(), position + 1) << "the fixing click paints";

    // A later stroke keeps the offset.
    Press({200, 150});
    Release({200, 150});
    // An offset worked out afresh from this click would be near 190 (200 less 10.4) instead of the
    // 40 or so fixed by the first stroke.
    EXPECT_EQ(Painter()->GetOffsetX(), std::lround(delta.x()));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(CloneToolTest, WhilePaintingAWindowOfItsOwnMarksTheSource)
{
    // Both in sight: the zoomed view shows a part of the photo.
    const QPointF middle = view.mapToScene(view.viewport()->rect().center());
    // 30 scene units to each side of the middle are 75 view pixels at this zoom.
    const QPointF source = middle - QPointF(30, 0), target = middle + QPointF(30, 0);
    Press(source, Qt::AltModifier);
    Release(source);
    const auto& clone = dynamic_cast<const DrawingToolClone&>(*tool);
    const QWidget& marker = clone.GetSourceMarker();
    EXPECT_TRUE(marker.isWindow()) << "a window above the others, not a child of the view";
    EXPECT_FALSE(marker.isVisible());

    Press(target);
    ASSERT_NE(Painter(), nullptr);
    // The offset runs from source to target, so taking it from the painted point leads back to the
    // source, within the rounding to whole pixels.
    const QPointF at = Landing(target) - QPointF(Painter()->GetOffsetX(), Painter()->GetOffsetY());
    // The marker is a window of its own, so its place is compared in screen coordinates.
    const QPoint centre = view.viewport()->mapToGlobal(view.mapFromScene(at));
    EXPECT_TRUE(marker.isVisible());
    // Where the window system put it, once it has been told.
    const auto placed = [&] {
        const QPoint mark = marker.mapToGlobal(QPoint(marker.width() / 2, marker.height() / 2));
        return mark == centre;
    };
    // Gives the window system at least a second (100 rounds of 10 ms) and ends early once the
    // marker is in place.
    for (int i = 0; i < 100 && !placed(); ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(placed()) << "its middle over the source";
    EXPECT_FALSE(dynamic_cast<const QLabel&>(marker).pixmap(Qt::ReturnByValue).isNull()) << "it shows something";
    Release(target);
    EXPECT_FALSE(marker.isVisible()) << "hidden when the stroke ends";
}

TEST_F(CloneToolTest, TheSourceKeyComesFromTheSettings)
{
    // The tool already exists here, so the new key has to take effect without creating it again.
    ApplicationServices::Get().userSettings->SetString(CloneSourceModifier::KEY, "Ctrl");
    Press({30, 30}, Qt::AltModifier);
    ASSERT_EQ(alerts.size(), 1u) << "Alt no longer chooses the source";
    EXPECT_EQ(alerts.front().count("Hold down the Ctrl key"), 1);
    Release({30, 30});
    EXPECT_TRUE(Press({30, 30}, Qt::ControlModifier));
    Release({30, 30});
    // Still the one warning from the Alt press: the Ctrl press was taken as choosing the source.
    EXPECT_EQ(alerts.size(), 1u);
    // A name that is no known key falls back to Alt.
    EXPECT_EQ(CloneSourceModifier::FromName("anything").name, "Alt");
}

} // namespace
} // namespace Zantro::Varnel::VarnelObjectRemove::Test
