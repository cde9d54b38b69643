#include "DrawingToolsTestSupport.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseShape.h>
#include <VarnelDrawingTools/SceneItems/BorderResizer.h>
#include <VarnelDrawingTools/SceneItems/IShapeItem.h>
#include <VarnelDrawingTools/SceneItems/RotationPolicy.h>
#include <VarnelDrawingTools/SceneItems/ShapeGroupItem.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/SceneItemFactory.h>

#include <PictureCore/GroupInfo.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/TextInfo.h>

#include <ConfIface/FrameInfo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>
#include <TestSupport/WaitUntil.h>

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelDrawingTools::Test {

namespace {

using PictureCore::GroupInfo;
using PictureCore::ShapeInfo;
using PictureCore::ShapeInfoBase;
using PictureCore::TextInfo;
using Testing::WaitUntil;

// Shared by the records, the tool and the engine's current tool, so that they belong together.
constexpr int TOOL_ID = 9;

// A member shape of a group: a 40 x 20 rectangle standing for a text record.
class TestShapeItem : public QGraphicsRectItem,
                      public virtual ISceneItem,
                      public virtual IGraphicsItem,
                      public virtual IShapeItem
{
public:
    // The group pointer is kept without ownership. The rectangle is local; where it appears in the
    // scene comes from the item's position.
    TestShapeItem(const ShapeInfo& info, ISceneItem* group) : QGraphicsRectItem(0, 0, 40, 20), group_(group)
    {
        SetShapeInfo(*info.GetImpl());
    }

    ISceneItem* GetGroupItem() override { return group_; }
    const ISceneItem* GetGroupItem() const override { return group_; }
    IGraphicsItem* ToGraphicsItem() override { return this; }
    const IGraphicsItem* ToGraphicsItem() const override { return this; }
    IShapeItem* ToShapeItem() override { return this; }
    const IShapeItem* ToShapeItem() const override { return this; }
    IShapeGroup* ToShapeGroup() override { return nullptr; }
    const IShapeGroup* ToShapeGroup() const override { return nullptr; }
    IPositionable* ToPositionable() override { return nullptr; }
    const IPositionable* ToPositionable() const override { return nullptr; }
    IAdjustableGeometry* ToAdjustableGeometry() override { return nullptr; }
    const IAdjustableGeometry* ToAdjustableGeometry() const override { return nullptr; }
    QGraphicsItem* GetGraphics() override { return this; }
    const QGraphicsItem* GetGraphics() const override { return this; }

    void SetParameter(double) override {}
    void SetShapeInfo(const ShapeInfoBase& info) override { info_ = ShapeInfo(info); }
    // The pointer refers to the record held in info_, so it should not be kept across a
    // SetShapeInfo.
    const ShapeInfoBase* GetShapeInfo() const override { return info_.GetImpl(); }

private:
    ISceneItem* group_;
    ShapeInfo info_;
};

// Runs during static initialisation, before the first test, so the factory can already build
// members for text records when the first group arrives.
const SceneItemFactory::ShapeRegistrator g_testShape(PictureCore::SHAPE_TYPE_TEXT,
                                                     [](const ShapeInfo& info, ISceneItem* parent) -> ISceneItem* {
                                                         return new TestShapeItem(info, parent);
                                                     });

// The group item with its protected commands opened for the tests.
class TestGroupItem : public ShapeGroupItem
{
public:
    using ShapeGroupBase::GetMenuActions;
    using ShapeGroupBase::HandleContextMenu;
    using ShapeGroupBase::OnMenuActionTriggered;
    using ShapeGroupItem::ShapeGroupItem;

    // Takes the same handler as a choice in the context menu, with the entry picked by its index.
    void Run(int entry) { HandleContextMenu(GetMenuActions().at(entry), {}); }
};

class TestShapeTool : public DrawingToolBaseShape
{
public:
    TestShapeTool(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolBaseShape(view, drawer, PictureCore::IToolsId::Value(TOOL_ID))
    {}
    using DrawingToolBaseShape::HandleFrameTemporaryInternal;

    // Counts the engine's shape events; tests set it to 0 before the action they measure.
    int shapeEvents = 0;

protected:
    void HandleChangeShapeItemInternal(const DrawerEventShapeItem& event) override
    {
        // Counted first, then passed on, so that the tool behaves as it would without the counter.
        ++shapeEvents;
        DrawingToolBaseShape::HandleChangeShapeItemInternal(event);
    }

    // Makes items for group records alone. Another record, such as a text left standing alone
    // after a split, gets null and no item.
    ISceneItem* CreateItem(const ShapeInfo& info) override
    {
        const auto* group = info->As<GroupInfo>();
        return group ? new TestGroupItem(GetView(), *GetDrawer(), *group, nullptr) : nullptr;
    }
};

// A group record at (x, y) with `texts` members placed side by side.
GroupInfo MakeGroup(double x, double y, double z, int texts = 1)
{
    GroupInfo group(TOOL_ID);
    group.MoveTo(x, y);
    group.SetZValue(z);
    for (int i = 0; i < texts; ++i) {
        TextInfo text(TOOL_ID);
        text.SetId(i);
        // Members are 0.1 apart and centred on x: two of them sit at x - 0.05 and x + 0.05, a
        // single one at x itself. The 2.0 keeps the halving out of integer division. Ids start at
        // 0 in each group, so the members of two groups share ids.
        text.MoveTo(x + (i - (texts - 1) / 2.0) * 0.1, y);
        group.children.emplace_back(text);
    }
    return group;
}

} // namespace

TEST(RotationPolicyTest, SnapAngleFindsTheNearestMark)
{
    const struct
    {
        double angle;
        int expected;
    } cases[] = {{43, 45}, {-170, 180}, {-157, -135}, {0, 0}, {22.5, 45}, {22.4, 0}, {-44, -45}, {179, 180}, {91, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(SnapAngle(c.angle, 8), c.expected) << c.angle;
    EXPECT_EQ(SnapAngle(50, 4), 90);
}

// The default policy pulls an angle to a mark from within 4.5 degrees and the free one does not
// pull. The Shift policy has a threshold of 360, wider than any distance to a mark, so once
// enabled it would snap whatever the angle.
TEST(RotationPolicyTest, PoliciesSnapAsTheyPromise)
{
    EXPECT_TRUE(GetRotationPolicy().IsMagnetEnabled());
    EXPECT_DOUBLE_EQ(GetRotationPolicy().GetMagnetThreshold(), 4.5);
    EXPECT_FALSE(GetRotationPolicy(RotationPolicyKind::Free).IsMagnetEnabled());
    EXPECT_DOUBLE_EQ(GetRotationPolicy(RotationPolicyKind::Free).GetMagnetThreshold(), 0.0);
    // No key is held in the test, so holding Shift is not simulated as on.
    EXPECT_FALSE(GetRotationPolicy(RotationPolicyKind::HoldShiftMagnet).IsMagnetEnabled());
    EXPECT_DOUBLE_EQ(GetRotationPolicy(RotationPolicyKind::HoldShiftMagnet).GetMagnetThreshold(), 360.0);
}

class ShapeToolTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // First, because view and core are used right below.
        EngineTest::SetUp();
        // Joined groups belong to the engine's current tool.
        core->SetToolId(TOOL_ID);
        tool = new TestShapeTool(view, core);
        // The engine gets the tool by raw pointer, so TearDown must unregister it before the
        // reference is dropped.
        core->RegisterDrawerEventHandler(tool.get());
        tool->setActive(true);
    }
    void TearDown() override
    {
        core->UnregisterDrawerEventHandler(tool.get());
        tool.reset();
    }

    // Adds the record through the engine and waits for its item.
    TestGroupItem* Add(const GroupInfo& group)
    {
        // The item is created in answer to the engine's event and not within ApplyShape, so the
        // count is taken first and one more is awaited. The newest item is last in the list, which
        // is why back() is the one added.
        const std::size_t before = tool->GetItems().size();
        boost::intrusive_ptr<IRefCountable> handle;
        core->ApplyShape(ShapeInfo(group), handle);
        EXPECT_TRUE(WaitUntil([&] { return tool->GetItems().size() == before + 1; }));
        return dynamic_cast<TestGroupItem*>(tool->GetItems().back());
    }

    // The engine still lists removed shapes, marked as not present. They are left out unless the
    // caller passes false.
    std::vector<ShapeInfo> Groups(bool presentOnly = true) const
    {
        std::vector<ShapeInfo> groups;
        for (const ShapeInfo& shape : core->GetShapes(PictureCore::SHAPE_TYPE_GROUP))
            if (!presentOnly || shape->IsPresent())
                groups.push_back(shape);
        return groups;
    }

    bool Present(int id) const
    {
        // An unknown id gives an empty record, which must be tested before it is dereferenced.
        const ShapeInfo shape = core->GetShape(id, -1);
        return !shape.IsEmpty() && shape->IsPresent();
    }

    // Needs an id the engine knows; an empty record is not handled here.
    double ZOf(int id) const { return core->GetShape(id, -1)->GetZValue(); }

    // Handles the events queued so far, which carry the engine's changes to the tool.
    void Settle() { QApplication::processEvents(); }

    // `autoRepeat` marks the events a keyboard sends while a key is held down.
    void Key(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        if (type == QEvent::KeyPress)
            tool->HandleKeyPressEvent(&event);
        else
            tool->HandleKeyReleaseEvent(&event);
    }

    boost::intrusive_ptr<TestShapeTool> tool;
};

// Adding a group makes it current, and current goes together with enabled: the earlier group loses
// both.
TEST_F(ShapeToolTest, EngineRecordsBecomeGroupsAndTheNewestIsCurrent)
{
    TestGroupItem* first = Add(MakeGroup(0.3, 0.3, 1.0));
    TestGroupItem* second = Add(MakeGroup(0.7, 0.6, 2.0, 2));
    EXPECT_EQ(tool->GetCurrentItem(), second);
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_FALSE(first->IsEnabled());
    // The group sits centred on its record's position, holding its members.
    EXPECT_NEAR(second->sceneBoundingRect().center().x(), 0.7 * size.width(), 1.0);
    // Positions are fractions of the image: with a height of 300 the centre is expected at y =
    // 180.
    EXPECT_NEAR(second->sceneBoundingRect().center().y(), 0.6 * size.height(), 1.0);
    EXPECT_EQ(second->GetItems(SceneItemShape).size(), 2u);

    // A removed record the tool never had creates nothing.
    GroupInfo gone = MakeGroup(0.5, 0.5, 3.0);
    gone.SetPresent(false);
    DrawerEventHandlerUI::DrawerEventShapeItem event;
    event.shape = ShapeInfo(gone);
    // Handed straight to the tool, bypassing the engine, as an event for a shape that is already
    // gone.
    tool->HandleChangeShapeItem(event);
    Settle();
    EXPECT_EQ(tool->GetItems().size(), 2u);
}

// Four cases from two choices: whether the current group has an uncommitted preview, and whether
// the click hits the other group or empty canvas. The edit decides if there is a new history
// entry; the target decides what is current afterwards.
TEST_F(ShapeToolTest, ClickingAwayCommitsOnlyAnEditAndTheClickDecidesTheSelection)
{
    const struct
    {
        const char* name;
        bool edited;
        bool onOther;
    } cases[] = {
        {"unchanged, on the other shape", false, true},
        {"unchanged, on empty canvas", false, false},
        {"edited, on the other shape", true, true},
        {"edited, on empty canvas", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGroupItem* other = Add(MakeGroup(0.25, 0.3, 1.0));
        TestGroupItem* old = Add(MakeGroup(0.7, 0.6, 2.0));
        ASSERT_EQ(tool->GetCurrentItem(), old);
        const int oldId = old->GetShapeInfo()->GetId();
        const double startX = old->GetShapeInfo()->GetPosition().x;
        if (c.edited) {
            // A panel's live preview: the shown record changes, the engine's does not yet.
            ShapeInfo preview(*old->GetShapeInfo());
            preview->MoveTo(0.6, 0.6);
            ASSERT_TRUE(QMetaObject::invokeMethod(tool.get(), "OnItemPreview", Q_ARG(PictureCore::ShapeInfo, preview)));
        }
        Settle();
        // Read after the preview, so that the difference further down belongs to the click alone.
        const int history = core->GetHistoryPosition();
        tool->shapeEvents = 0;

        const QPointF at =
            c.onOther ? other->sceneBoundingRect().center() : QPointF(0.25 * size.width(), 0.9 * size.height());
        QMouseEvent press(QEvent::MouseButtonPress, ViewPoint(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // As the canvas does: what the tool leaves goes on to the scene.
        if (!tool->HandleMousePressEvent(&press)) {
            // An unhandled press goes to the scene, which is how a click reaches the other group.
            // The release follows, so that no item keeps the mouse for the next case.
            Send(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
            Send(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
        // Waits for the one event of a commit. Without an edit the condition holds at once.
        WaitUntil([&] { return !c.edited || tool->shapeEvents == 1; });
        for (int i = 0; i < 5; ++i)
            Settle();

        // Checked after several more rounds of events, so a late or second commit would show up
        // here.
        EXPECT_EQ(core->GetHistoryPosition(), history + (c.edited ? 1 : 0));
        EXPECT_EQ(tool->shapeEvents, c.edited ? 1 : 0);
        EXPECT_DOUBLE_EQ(core->GetShape(oldId, -1)->GetPosition().x, c.edited ? 0.6 : startX);
        EXPECT_EQ(tool->GetCurrentItem(), c.onOther ? other : nullptr);
        EXPECT_EQ(other->IsEnabled(), c.onOther);
        EXPECT_FALSE(old->IsEnabled());
        if (c.edited) {
            // The edit is one entry of its own.
            core->Undo();
            Settle();
            // The undo returns the old group to where it was added, 0.7, and does not remove it,
            // so the commit was separate from the adding.
            EXPECT_DOUBLE_EQ(core->GetShape(oldId, -1)->GetPosition().x, startX);
        }
        // Later cases use the same places; the groups of this one are hidden so that they cannot
        // take the next click.
        other->hide();
        old->hide();
    }
}

// Forward swaps places with the next group above: 3 and 5 become 5 and 3. In the second case the
// lower group takes 4 and its 2.5 reaches the other as 2. To front goes one above the highest, 5 +
// 1 = 6, and leaves the other group alone. Near the limit, ZValueMax - 0.5 plus 1 would exceed the
// range, so the result stops at ZValueMax.
TEST_F(ShapeToolTest, StackingCommandsChangeTheEngineRecords)
{
    const struct
    {
        double lower, upper;
        int entry;
        double lowerAfter, upperAfter;
    } cases[] = {
        {3.0, 5.0, ShapeGroupBase::EntryMoveForward, 5.0, 3.0},
        {2.5, 4.0, ShapeGroupBase::EntryMoveForward, 4.0, 2.0},
        {3.0, 5.0, ShapeGroupBase::EntryMoveToFront, 6.0, 5.0},
        {3.0, 5.0, ShapeGroupBase::EntryMoveBackward, 3.0, 5.0},
        {3.0, ShapeInfoBase::ZValueMax - 0.5, ShapeGroupBase::EntryMoveToFront, ShapeInfoBase::ZValueMax,
         ShapeInfoBase::ZValueMax - 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        TestGroupItem* lower = Add(MakeGroup(0.3, 0.3, c.lower));
        TestGroupItem* upper = Add(MakeGroup(0.7, 0.7, c.upper));
        const int lowerId = lower->GetShapeInfo()->GetId();
        const int upperId = upper->GetShapeInfo()->GetId();
        // The group added last is the enabled one, so the lower group is enabled before its
        // command is run.
        lower->SetEnabled(true);
        // The lowest group cannot go backward; the command is disabled and does nothing.
        lower->Run(c.entry);
        Settle();
        EXPECT_DOUBLE_EQ(ZOf(lowerId), c.lowerAfter);
        EXPECT_DOUBLE_EQ(ZOf(upperId), c.upperAfter);
        // The groups take the new order from the engine's events.
        EXPECT_TRUE(WaitUntil([&] { return lower->zValue() == c.lowerAfter && upper->zValue() == c.upperAfter; }));
        // Each Add made one entry and a command that changed something made one more, even where
        // it altered both groups. Three undos are therefore needed after a change and two after
        // the disabled command.
        core->Undo();
        core->Undo();
        if (c.lowerAfter != c.lower)
            core->Undo();
        Settle();
    }
}

TEST_F(ShapeToolTest, ControlBracketMovesForwardAndSplitIsOnlyForGroups)
{
    TestGroupItem* lower = Add(MakeGroup(0.3, 0.3, 3.0));
    TestGroupItem* upper = Add(MakeGroup(0.7, 0.7, 5.0));
    lower->SetEnabled(true);
    // A scene delivers key events to its focus item, so without this the shortcut would not reach
    // the group.
    scene.setFocusItem(lower);
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier, 0, 0xDD, 0);
    QApplication::sendEvent(&scene, &shifted);
    Settle();
    // Control with Shift is not the shortcut: the order stays as it was.
    EXPECT_DOUBLE_EQ(ZOf(lower->GetShapeInfo()->GetId()), 3.0);
    QKeyEvent control(QEvent::KeyPress, Qt::Key_BracketRight, Qt::ControlModifier, 0, 0xDD, 0);
    QApplication::sendEvent(&scene, &control);
    Settle();
    // Plain Control does the same swap as the forward entry of the menu: 3 and 5 change places.
    EXPECT_DOUBLE_EQ(ZOf(lower->GetShapeInfo()->GetId()), 5.0);
    EXPECT_DOUBLE_EQ(ZOf(upper->GetShapeInfo()->GetId()), 3.0);
    // The entry is shown even though this group has just one member.
    EXPECT_TRUE(lower->GetMenuActions().at(ShapeGroupBase::EntrySplit)->isVisible());
}

// Control-clicking another group joins it with the current one, and the split entry undoes the
// grouping. Both results are read from the engine's present records.
TEST_F(ShapeToolTest, JoinAndSplitSendOneBatchEach)
{
    TestGroupItem* a = Add(MakeGroup(0.3, 0.3, 1.0, 1));
    TestGroupItem* b = Add(MakeGroup(0.7, 0.7, 2.0, 2));
    ASSERT_EQ(tool->GetCurrentItem(), b);
    // Control-click on the current item itself joins nothing but is consumed.
    QMouseEvent self(QEvent::MouseButtonPress, ViewPoint(b->sceneBoundingRect().center()), Qt::LeftButton,
                     Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(tool->HandleMousePressEvent(&self));
    Settle();
    EXPECT_EQ(Groups().size(), 2u);

    QMouseEvent join(QEvent::MouseButtonPress, ViewPoint(a->sceneBoundingRect().center()), Qt::LeftButton,
                     Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(tool->HandleMousePressEvent(&join));
    ASSERT_TRUE(WaitUntil([&] { return Groups().size() == 1u; }));
    // One member from the first group and two from the second. Their ids were 0 and 0, 1, so they
    // are numbered again as 0, 1, 2 to stay unique within the new group.
    const ShapeInfo joined = Groups().at(0);
    ASSERT_EQ(joined->As<GroupInfo>()->children.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(joined->As<GroupInfo>()->children[i]->GetId(), i);
    // The joined group is a third item: those of the two former groups stay in the tool's list
    // although their records are no longer present.
    ASSERT_TRUE(WaitUntil([&] { return tool->GetItems().size() == 3u; }));

    // Split from the new group's menu: the group leaves, its three members stand alone.
    auto* group = dynamic_cast<TestGroupItem*>(tool->GetItems().back());
    // Made enabled before its menu is used, as the entry has to act on an active group.
    group->SetEnabled(true);
    group->Run(ShapeGroupBase::EntrySplit);
    ASSERT_TRUE(WaitUntil([&] { return Groups().empty(); }));
    int texts = 0;
    // Counted in the engine, since the test tool makes no items for single texts.
    for (const ShapeInfo& shape : core->GetShapes(PictureCore::SHAPE_TYPE_TEXT))
        texts += shape->IsPresent() ? 1 : 0;
    EXPECT_EQ(texts, 3);
}

TEST_F(ShapeToolTest, ArrowKeysSendOneChangeOnRelease)
{
    TestGroupItem* item = Add(MakeGroup(0.5, 0.5, 1.0));
    const int id = item->GetShapeInfo()->GetId();
    const QPointF start = item->pos();
    for (int i = 0; i < 3; ++i)
        Key(QEvent::KeyPress, Qt::Key_Right);
    // Each press moves the item by one scene unit; so far the change is visible on the canvas
    // alone.
    EXPECT_EQ(item->pos(), start + QPointF(3, 0));
    // A held key also produces auto-repeat releases. They must not commit, or holding an arrow
    // would fill the history.
    Key(QEvent::KeyRelease, Qt::Key_Right, true);
    Settle();
    EXPECT_DOUBLE_EQ(core->GetShape(id, -1)->GetPosition().x, 0.5);
    Key(QEvent::KeyRelease, Qt::Key_Right);
    Settle();
    // Three units become a fraction of the image width, 3 / 451 or about 0.0067, and are committed
    // together.
    EXPECT_NEAR(core->GetShape(id, -1)->GetPosition().x, 0.5 + 3.0 / size.width(), 1e-12);
    // One entry: one undo brings the shape back.
    core->Undo();
    Settle();
    EXPECT_DOUBLE_EQ(core->GetShape(id, -1)->GetPosition().x, 0.5);
    EXPECT_TRUE(Present(id));
}

// The group already has its centre at 0.5, so centring it horizontally changes nothing and must
// not add a history entry. Aligning it vertically to the start then shows a real change.
TEST_F(ShapeToolTest, AligningACentredItemToTheMiddleChangesInPlace)
{
    TestGroupItem* item = Add(MakeGroup(0.5, 0.3, 1.0));
    const int id = item->GetShapeInfo()->GetId();
    QMetaObject::invokeMethod(tool.get(), "OnSetShapeAlignment",
                              Q_ARG(PictureCore::AlignmentDirection, PictureCore::AlignmentDirection::Horizontal),
                              Q_ARG(PictureCore::AlignmentValue, PictureCore::AlignmentValue::Center));
    Settle();
    // No entry was made: one undo takes the shape's own entry away.
    core->Undo();
    Settle();
    EXPECT_FALSE(Present(id));
    core->Redo();
    // The redo brings the same item back, so the pointer stays usable; its visibility has to be
    // awaited.
    ASSERT_TRUE(WaitUntil([&] { return item->isVisible(); }));
    tool->setActive(true);

    QMetaObject::invokeMethod(tool.get(), "OnSetShapeAlignment",
                              Q_ARG(PictureCore::AlignmentDirection, PictureCore::AlignmentDirection::Vertical),
                              Q_ARG(PictureCore::AlignmentValue, PictureCore::AlignmentValue::Start));
    Settle();
    // At the start the upper edge touches the image's top, so the centre lies half the shape's
    // height down. A region 20 high in an image of 300 gives 10 / 300, about 0.033.
    const double half = GetShapeBoundingRegion(item).height() * 0.5 / size.height();
    EXPECT_NEAR(core->GetShape(id, -1)->GetPosition().y, half, 1e-9);
}

// Cutting is a copy followed by a removal. The item is hidden and not destroyed, so undo can show
// the same object again.
TEST_F(ShapeToolTest, CutRemovesTheShapeAndUndoBringsItBack)
{
    TestGroupItem* item = Add(MakeGroup(0.5, 0.5, 1.0));
    const int id = item->GetShapeInfo()->GetId();
    int copies = 0;
    QObject::connect(item, &ShapeGroupBase::shapeCopied, [&] { ++copies; });
    item->OnMenuActionTriggered(MenuActionCut);
    Settle();
    // The copy signal comes once per cut.
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(Present(id));
    EXPECT_FALSE(item->isVisible());
    core->Undo();
    ASSERT_TRUE(WaitUntil([&] { return item->isVisible(); }));
    EXPECT_TRUE(Present(id));
}

TEST_F(ShapeToolTest, ATemporaryFrameCropsTheRecordsShownAndLeavesTheEngineAlone)
{
    TestGroupItem* item = Add(MakeGroup(0.375, 0.5, 1.0));
    const int id = item->GetShapeInfo()->GetId();
    // Whole numbers on purpose: the halves in the cases below are integer divisions.
    const int w = size.width(), h = size.height();
    const struct
    {
        const char* name;
        int width, height;
        double x, y; // the record's centre in the temporary frame
    } cases[] = {
        {"the whole image", w, h, 0.375, 0.5},
        {"a centred half", w / 2, h / 2, (0.375 * w - (w - w / 2) / 2) / (w / 2),
         (0.5 * h - (h - h / 2) / 2) / (h / 2)},
    };
    // For the centred half of a 451 x 300 image the frame is 225 x 150 and its crop starts at
    // (113, 75). The centre's x, 0.375 * 451 = 169.125, becomes (169.125 - 113) / 225, about
    // 0.249, while y stays at 0.5. For the whole image the offset is 0 and the fractions are
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Conf::FrameInfo info;
        info.width = c.width;
        info.height = c.height;
        DrawerEventHandlerUI::DrawerEventFrameTemporary temporary;
        temporary.frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_GBRP, info);
        tool->HandleFrameTemporaryInternal(temporary);
        EXPECT_NEAR(item->GetShapeInfo()->GetPosition().x, c.x, 1e-12);
        EXPECT_NEAR(item->GetShapeInfo()->GetPosition().y, c.y, 1e-12);
        // The item is placed by the temporary frame's size: about 0.249 * 225 = 56 units from the
        // left.
        EXPECT_NEAR(item->sceneBoundingRect().center().x(), c.x * c.width, 1.0);
        EXPECT_NEAR(item->sceneBoundingRect().center().y(), c.y * c.height, 1.0);
        // Only the shown copy is cropped: the engine keeps the record in image fractions.
        EXPECT_DOUBLE_EQ(core->GetShape(id, -1)->GetPosition().x, 0.375);
    }
}

// The group is 40 x 20. Centred, its top is at 140, and a move of -136 leaves 4, within 6, so it
// snaps to 0. At x = 0.1 the left edge is at 25.1: moved by -10 it is at 15.1, which snaps because
// the top did and the limit is now 18; moved by -17 it is at 8.1 and snaps by itself. Starting at
// 3 and moving away to 4 does not snap.
TEST_F(ShapeToolTest, DraggingSnapsToTheImageEdges)
{
    // The scene is 451 x 300: snapping within 6 units vertically, 9 horizontally, doubled for
    // the second axis after a snap.
    const struct
    {
        const char* name;
        double x, y, angle;
        QPointF move;
        double top, left;
    } cases[] = {
        {"approaching the top", 0.5, 0.5, 0, {0, -136}, 0, 205.5},
        {"approaching the top, left within the double threshold", 0.1, 0.5, 0, {-10, -136}, 0, 0},
        {"approaching the left only", 0.1, 0.5, 0, {-17, 0}, 140, 0},
        {"leaving the top", 0.5, 13.0 / 300, 0, {0, 1}, 4, 205.5},
        {"rotated 45 degrees", 0.5, 0.5, 45, {0, -128}, -1, -1},
        {"rotated 90 degrees", 0.5, 0.5, 90, {0, -126}, 0, 215.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GroupInfo record = MakeGroup(c.x, c.y, 1.0);
        // The position is changed as a copy and set back whole, so x and y keep the values
        // MakeGroup gave them.
        PictureCore::PositionType position = record.GetPosition();
        position.angle = c.angle;
        record.SetPosition(position);
        // The newest group is enabled, which the drag needs, so the press below lands on an active
        // item.
        TestGroupItem* item = Add(record);
        ASSERT_TRUE(item->IsEnabled());
        const QRectF before = item->sceneBoundingRect();
        const QPointF start = before.center();
        Send(view, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Send(view, QEvent::MouseMove, start + c.move, Qt::LeftButton);
        const QRectF after = item->sceneBoundingRect();
        // A negative `top` marks the case without snapping. At 45 degrees the bounding box is
        // about 42 high and its top ends near 0.8, within reach of the edge, yet the item just
        // follows the mouse. At 90 degrees the box is 20 x 40 and snaps like an upright one.
        if (c.top < 0) {
            EXPECT_NEAR(after.top(), before.top() + c.move.y(), 1.0);
        } else {
            EXPECT_NEAR(after.top(), c.top, 0.5);
            EXPECT_NEAR(after.left(), c.left, 0.5);
        }
        Send(view, QEvent::MouseButtonRelease, start + c.move, Qt::NoButton);
        Settle();
        // The release commits the new centre.
        EXPECT_NEAR(core->GetShape(item->GetShapeInfo()->GetId(), -1)->GetPosition().y * size.height(),
                    item->sceneBoundingRect().center().y(), 1.0);
        // Hidden so that the next case's press at the same place finds its own group.
        item->hide();
    }
}

// The cursor shows the direction the border faces on screen, the border's own direction plus the
// rotation. The top border turned by 45 degrees faces the upper right, like an unturned top-right
// corner, and so gets the same diagonal. Opposite directions share a cursor, so -180 and 180 look
// the same as 0.
TEST_F(ShapeToolTest, BorderResizerCursorFollowsTheRotation)
{
    TestGroupItem* item = Add(MakeGroup(0.5, 0.5, 1.0));
    const struct
    {
        BorderResizerType type;
        double rotation;
        Qt::CursorShape expected;
    } cases[] = {
        {BorderResizerTop, 0, Qt::SizeVerCursor},       {BorderResizerTop, 90, Qt::SizeHorCursor},
        {BorderResizerTop, 45, Qt::SizeBDiagCursor},    {BorderResizerLeft, 0, Qt::SizeHorCursor},
        {BorderResizerTopLeft, 0, Qt::SizeFDiagCursor}, {BorderResizerTopRight, 0, Qt::SizeBDiagCursor},
        {BorderResizerTop, -180, Qt::SizeVerCursor},    {BorderResizerTop, 180, Qt::SizeVerCursor},
    };
    for (const auto& c : cases) {
        BorderResizer resizer(item, item, c.type, {});
        resizer.updateCursor(c.rotation);
        EXPECT_EQ(resizer.widget()->cursor().shape(), c.expected) << c.type << " " << c.rotation;
        // The resizer lives on the stack and is taken out of the group before it goes out of scope
        // at the end of the pass.
        item->removeFromGroup(&resizer);
    }
}

} // namespace Zantro::Varnel::VarnelDrawingTools::Test
