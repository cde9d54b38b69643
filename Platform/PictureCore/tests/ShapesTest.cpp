#include "TestSupport.h"

#include <PictureCore/BorderInfo.h>
#include <PictureCore/GroupInfo.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/LassoInfo.h>
#include <PictureCore/PixmapInfo.h>
#include <PictureCore/TextInfo.h>

#include <functional>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

using Handler = IDrawerEventHandler;

// Records the shape events with their records.
class ShapeEvents : public EventRecorder
{
public:
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override
    {
        EventRecorder::HandleChangeShapeItem(event);
        std::lock_guard<std::mutex> lock(mutex);
        shapes.push_back({event.shape, event.change});
    }
    std::vector<std::pair<ShapeInfo, int>> TakeShapes()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::move(shapes);
    }

    std::mutex mutex;
    std::vector<std::pair<ShapeInfo, int>> shapes;
};

// An engine on the coffee photo.
class ShapesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO));
        original = Pixels(core->GetCurrentImage());
        core->RegisterCoreEventHandler(&events);
        core->RegisterDrawerEventHandler(&events);
    }
    void TearDown() override
    {
        core->UnregisterCoreEventHandler(&events);
        core->UnregisterDrawerEventHandler(&events);
    }

    static TextInfo Text(const std::string& text)
    {
        TextInfo info(9);
        info.rendering.text = text;
        return info;
    }

    // The ids and texts of the document's shapes, in stacking order.
    std::vector<std::pair<int, std::string>> Texts() const
    {
        std::vector<std::pair<int, std::string>> texts;
        for (const ShapeInfo& shape : core->GetShapes(SHAPE_TYPE_ALL)) {
            const auto* text = shape->As<TextInfo>();
            texts.emplace_back(shape->GetId(), text ? text->rendering.text : shape->GetClassId());
        }
        return texts;
    }

    QTemporaryDir dir;
    boost::intrusive_ptr<IPictureCore> core;
    std::vector<std::uint8_t> original;
    ShapeEvents events;
};

// Each operation on a document holding the texts "a" and "b".
struct ShapeCase
{
    const char* name;
    std::function<void(IPictureCore&, const std::vector<ShapeInfo>&)> run;
    // The texts afterwards.
    std::vector<std::string> after;
    // Whether it makes a history entry.
    bool entry;
    // The change kinds its shape events carry, in order.
    std::vector<int> kinds;
};

TEST_F(ShapesTest, ShapeOperationsAreUndoneAndRedoneWithTheirEvents)
{
    const std::vector<ShapeCase> cases = {
        {"ApplyShape adds",
         [](IPictureCore& c, const auto&) {
             boost::intrusive_ptr<IRefCountable> handle;
             c.ApplyShape(ShapeInfo(Text("c")), handle);
         },
         {"a", "b", "c"},
         true,
         {Handler::CHANGE_OPEN}},
        {"ApplyShape replaces by id",
         [](IPictureCore& c, const auto& shapes) {
             ShapeInfo changed = shapes[0];
             changed->As<TextInfo>()->rendering.text = "A";
             boost::intrusive_ptr<IRefCountable> handle;
             c.ApplyShape(changed, handle);
         },
         {"A", "b"},
         true,
         {Handler::CHANGE_APPLY}},
        {"ChangeShapes keeps ids",
         [](IPictureCore& c, const auto& shapes) {
             ShapeInfo first = shapes[0];
             ShapeInfo second = shapes[1];
             first->As<TextInfo>()->rendering.text = "A";
             second->As<TextInfo>()->rendering.text = "B";
             c.ChangeShapes({first, second, ShapeInfo(Text("c"))});
         },
         {"A", "B", "c"},
         true,
         {Handler::CHANGE_APPLY, Handler::CHANGE_APPLY, Handler::CHANGE_OPEN}},
        {"AddShapes drops ids",
         [](IPictureCore& c, const auto& shapes) { c.AddShapes({shapes[0]}); },
         {"a", "b", "a"},
         true,
         {Handler::CHANGE_OPEN}},
        {"RemoveShapes",
         [](IPictureCore& c, const auto&) { c.RemoveShapes(SHAPE_TYPE_TEXT); },
         {},
         true,
         {Handler::CHANGE_REMOVED, Handler::CHANGE_REMOVED}},
        {"RemoveShapes of another kind",
         [](IPictureCore& c, const auto&) { c.RemoveShapes(SHAPE_TYPE_BORDER); },
         {"a", "b"},
         false,
         {}},
        {"UpdateShape",
         [](IPictureCore& c, const auto& shapes) {
             ShapeInfo changed = shapes[1];
             changed->As<TextInfo>()->rendering.text = "B";
             boost::intrusive_ptr<IRefCountable> handle;
             c.UpdateShape(changed, handle);
         },
         {"a", "B"},
         false,
         {Handler::CHANGE_APPLY}},
        {"ChangeShapeInPlace",
         [](IPictureCore& c, const auto& shapes) {
             ShapeInfo changed = shapes[0];
             changed->As<TextInfo>()->rendering.text = "A";
             c.ChangeShapeInPlace(changed);
         },
         {"A", "b"},
         false,
         {Handler::CHANGE_APPLY}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        core = IPictureCore::Create(MakeInitializer(dir, PHOTO, std::string("s") + std::to_string(&c - &cases[0])));
        core->RegisterDrawerEventHandler(&events);
        core->ChangeShapes({ShapeInfo(Text("a")), ShapeInfo(Text("b"))});
        const auto before = Texts();
        const int count = core->GetHistoryCount();
        events.TakeShapes();

        c.run(*core, core->GetShapes(SHAPE_TYPE_ALL));
        const auto after = Texts();
        std::vector<std::string> texts;
        for (const auto& t : after)
            texts.push_back(t.second);
        EXPECT_EQ(texts, c.after);
        EXPECT_EQ(core->GetHistoryCount(), count + (c.entry ? 1 : 0));
        std::vector<int> kinds;
        for (const auto& [shape, kind] : events.TakeShapes()) {
            kinds.push_back(kind);
            EXPECT_EQ(shape->IsPresent(), kind != Handler::CHANGE_REMOVED);
        }
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(Pixels(core->GetCurrentImage()), original);

        if (c.entry) {
            core->Undo();
            EXPECT_EQ(Texts(), before);
            for (const auto& [shape, kind] : events.TakeShapes())
                EXPECT_EQ(kind, Handler::CHANGE_UNDO);
            core->Redo();
            EXPECT_EQ(Texts(), after);
            const auto redone = events.TakeShapes();
            EXPECT_EQ(redone.size(), c.kinds.size());
            for (const auto& [shape, kind] : redone)
                EXPECT_EQ(kind, Handler::CHANGE_REDO);
        }
        core->UnregisterDrawerEventHandler(&events);
    }
}

TEST_F(ShapesTest, AShapeEntryRaisesNoFrameEvent)
{
    boost::intrusive_ptr<IRefCountable> handle;
    core->ApplyShape(ShapeInfo(Text("a")), handle);
    const std::vector<std::string> recorded = events.Take();
    EXPECT_EQ(std::count_if(recorded.begin(), recorded.end(), [](const auto& e) { return e.rfind("Frame", 0) == 0; }),
              0);
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "Undo"), 1);
    EXPECT_FALSE(core->GetIO().IsDocumentUnchanged());
}

TEST_F(ShapesTest, GetShapesFiltersByTypeMask)
{
    LassoInfo lasso(7);
    lasso.lassos.push_back({{{1, 2, true}, {30, 4, false}, {5, 60, true}}, false});
    BorderInfo border(24);
    core->ChangeShapes({ShapeInfo(Text("a")), ShapeInfo(lasso), ShapeInfo(border)});
    ASSERT_EQ(core->GetShapes(SHAPE_TYPE_LASSO).size(), 1u);
    EXPECT_EQ(core->GetShapes(SHAPE_TYPE_LASSO)[0]->As<LassoInfo>()->lassos, lasso.lassos);
    EXPECT_EQ(core->GetShapes(SHAPE_TYPE_LASSO | SHAPE_TYPE_BORDER).size(), 2u);
    EXPECT_EQ(core->CountShapes(SHAPE_TYPE_ALL), 3);
    EXPECT_TRUE(core->GetShapes(SHAPE_TYPE_COLLAGE).empty());
}

} // namespace
