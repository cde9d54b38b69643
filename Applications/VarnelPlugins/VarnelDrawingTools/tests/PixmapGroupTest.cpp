#include "DrawingToolsTestSupport.h"

#include <VarnelDrawingTools/SceneItems/PixmapGroupItemBase.h>
#include <VarnelDrawingTools/SceneItems/PixmapItem.h>
#include <VarnelDrawingTools/SceneItems/ResizerRotaterType.h>
#include <VarnelDrawingTools/SceneItems/ShapeProvider.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/TextInfo.h>

#include <QAction>
#include <QPixmap>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelDrawingTools::Test {

namespace {

class TestProvider : public ShapeProvider
{
public:
    explicit TestProvider(PixmapItem* item) : ShapeProvider(item), item_(item) {}
    QRectF GetBoundingRect() const override { return item_->mapRectToParent(item_->boundingRect()); }

private:
    PixmapItem* item_;
};

// A pasted picture of 100 x 50 at the image centre.
class TestPixmapGroup : public PixmapGroupItemBase
{
public:
    TestPixmapGroup(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer)
        : PixmapGroupItemBase(view, drawer, nullptr), picture(new PixmapItem(this, QPixmap(100, 50))), provider(picture)
    {
        AddItem(SceneItemShape, picture);
        SetShapeProvider(&provider);
        SetInfoBase(&info);
        SetInfoScale(&scale);
        SetScaleImpl(scale);
    }

    void SetShapeInfo(const PictureCore::ShapeInfoBase& other) override { info.Assign(other); }
    PictureCore::ShapeInfoBase* GetShapeInfo() override { return &info; }
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override { return &info; }

    using PixmapGroupItemBase::GetResetSizeAction;
    using PixmapGroupItemBase::ResetSize;

    PixmapItem* picture;
    TestProvider provider;
    PictureCore::TextInfo info;
    PictureCore::ScaleType scale;
};

class PixmapGroupTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        group = new TestPixmapGroup(view, *core);
        scene.addItem(group);
    }
    void TearDown() override { delete group; }

    void SetAngle(double angle)
    {
        PictureCore::PositionType position = group->info.GetPosition();
        position.angle = angle;
        group->info.SetPosition(position);
        group->RotateGroup(angle);
    }

    TestPixmapGroup* group = nullptr;
};

} // namespace

TEST_F(PixmapGroupTest, RotationWrapsAtHalfATurn)
{
    const struct
    {
        double start, delta, expected;
    } cases[] = {{175, 10, -175}, {180, 0, 180}, {-175, -10, 175}, {10, 20, 30}};
    for (const auto& c : cases) {
        SetAngle(c.start);
        group->Rotate(c.delta);
        EXPECT_DOUBLE_EQ(group->info.GetPosition().angle, c.expected) << c.start << " " << c.delta;
        EXPECT_DOUBLE_EQ(group->rotation(), c.expected);
    }
}

TEST_F(PixmapGroupTest, SideResizeKeepsTheOppositeSideAndIsCapped)
{
    const QRectF before = group->sceneBoundingRect();
    EXPECT_NEAR(before.center().x(), size.width() * 0.5, 0.5);
    // The right side dragged 50 units to the left: width 50, the left side stays.
    // The reference a right-side handle passes: half the new width.
    group->Resize(QSizeF(-50, 0), QPointF(25, 25));
    const QRectF after = group->sceneBoundingRect();
    EXPECT_NEAR(after.width(), 50, 1e-6);
    EXPECT_NEAR(after.left(), before.left(), 1e-6);
    EXPECT_TRUE(group->GetResetSizeAction()->isEnabled());

    group->Resize(QSizeF(8500, 0), QPointF(75, 25));
    EXPECT_NEAR(group->boundingRect().width(), 8000, 1e-6);
    // At the cap it grows no further, but shrinks.
    group->Resize(10.0, QPointF());
    EXPECT_NEAR(group->boundingRect().width(), 8000, 1e-6);
    group->Resize(-100.0, group->GetRotationPoint(ResizerRotaterResize, QPointF(1, 1)));
    EXPECT_LT(group->boundingRect().width(), 8000);
}

TEST_F(PixmapGroupTest, ResetSizeRestoresTheScaleAndKeepsTheCentre)
{
    SetAngle(30);
    group->Resize(QSizeF(60, 20), QPointF(75, 40));
    const PictureCore::PositionType moved = group->info.GetPosition();
    group->ResetSize();
    EXPECT_EQ(group->scale, PictureCore::ScaleType{});
    EXPECT_FALSE(group->GetResetSizeAction()->isEnabled());
    EXPECT_DOUBLE_EQ(group->info.GetPosition().x, moved.x);
    EXPECT_DOUBLE_EQ(group->info.GetPosition().y, moved.y);
    EXPECT_DOUBLE_EQ(group->rotation(), 30);
    EXPECT_NEAR(group->boundingRect().width(), 100, 1e-6);
}

} // namespace Zantro::Varnel::VarnelDrawingTools::Test
