/*
 * Checks the scene group that draws the collage frame. The layout lives in the shared
 * CollageHelper and the shown record in the group, so a test changes the helper first and then
 * tells the group to update. A real core is created for the group from a sample picture and a
 * temporary session folder. The frame must follow the layout's size, yet refuse to be moved,
 * selected, turned or resized.
 */
#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/SceneItems/CollageGroupItem.h>
#include <VarnelCollage/SceneItems/CollageItem.h>

#include <PictureCore/CollageInfo.h>
#include <PictureCore/IPictureCore.h>

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage::Test {

namespace {

// A 2 x 2 grid of squares with side unit, divided into three cells, the last of which joins
// squares 2 and 3. The whole frame is 2 * unit wide and high, so 100 gives 200 x 200. The fixed id
// makes the records of one test describe the same collage.
PictureCore::CollageInfo Layout(int unit, bool present = true)
{
    PictureCore::CollageInfo info(25);
    info.grid = {2, 2, unit, {{0}, {1}, {2, 3}}};
    info.spacing = 0.1;
    info.SetPresent(present);
    return info;
}

class CollageGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(SKIMAGE_DATA_DIR "/chelsea.png");
        init.sessionId = "session";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        view.setScene(&scene);
        view.show();
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    QGraphicsScene scene;
    QGraphicsView view;
    CollageHelper helper;
};

} // namespace

TEST_F(CollageGroupTest, TheFrameFollowsTheRecordAndTheLayout)
{
    helper.SetCollageInfo(Layout(100, false));
    auto* group = new CollageGroupItem(&scene, *core, &helper);
    // The scene owns the group from here on, so the test does not delete it.
    scene.addItem(group);
    EXPECT_FALSE(group->isVisible());
    group->SetShapeInfo(Layout(100));
    EXPECT_TRUE(group->isVisible());

    const auto* frame = dynamic_cast<const CollageItem*>(group->GetItems(SceneItemShape).at(0));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->boundingRect(), QRectF(0, 0, 200, 200));
    helper.SetCollageInfo(Layout(150));
    // The helper does not notify the group; this call fetches the new layout. The frame pointer
    // from above is read again afterwards, so the item must be resized and not replaced.
    group->UpdateShapeGroup();
    EXPECT_EQ(frame->boundingRect(), QRectF(0, 0, 300, 300));
    EXPECT_EQ(frame->GetTransBoundRect(), QRectF(0, 0, 300, 300));
    EXPECT_EQ(group->GetShapeInfo(), helper.GetInfo());
}

TEST_F(CollageGroupTest, TheFrameStaysFixedAndUnselected)
{
    helper.SetCollageInfo(Layout(100));
    auto* group = new CollageGroupItem(&scene, *core, &helper);
    scene.addItem(group);
    // Enabling the group must not bring back the flags checked below.
    group->SetEnabled(true);
    EXPECT_TRUE(group->IsEnabled());
    EXPECT_FALSE(group->flags() & QGraphicsItem::ItemIsMovable);
    EXPECT_FALSE(group->flags() & QGraphicsItem::ItemIsFocusable);
    EXPECT_FALSE(group->IsSelected());
    const QGraphicsItem* frame = group->GetItems(SceneItemShape).at(0)->ToGraphicsItem()->GetGraphics();
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);

    QGraphicsSceneContextMenuEvent menu(QEvent::GraphicsSceneContextMenu);
    // Accepted beforehand, so that the false below can only come from handling the event.
    menu.setAccepted(true);
    QGraphicsItem* asItem = group;
    scene.sendEvent(asItem, &menu);
    EXPECT_FALSE(menu.isAccepted());

    // Returns the text of the runtime_error a call throws, or a fixed phrase if it returns
    // normally, so both outcomes compare as strings.
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { group->Rotate(10); }), "Not implemented");
    EXPECT_EQ(message([&] { group->Resize(2.0, {}); }), "Not implemented");
    EXPECT_EQ(message([&] { group->Resize(QSizeF(1, 1), {}); }), "Not implemented");
    EXPECT_EQ(message([&] { group->GetMetrics(); }), "Not implemented");
}

} // namespace Zantro::Varnel::VarnelCollage::Test
