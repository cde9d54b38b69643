/*
 * Builds the canvas items for text and balloon records and keeps those records measured and ready
 * for editing. CreateItem lets the base class answer first and otherwise picks a creator by the
 * record's type. A changed text shape without a natural size is measured here and stored back
 * through the drawer. A text arriving through ObjectsConnector is applied to the drawer,
 * recognised by its new id and opened for editing one event-loop turn later, so its item has to
 * exist by then.
 */
#include "DrawingToolText.h"

#include "SceneItems/BalloonGroupItem.h"
#include "SceneItems/TextGroupItem.h"
#include "TextItem.h"
#include "TextToolConstants.h"

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/TextInfo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <glog/logging.h>

#include <QTimer>

#include <climits>
#include <set>

namespace Zantro::Varnel::VarnelText {

namespace {

constexpr double EPSILON = 0.00001;

using GroupCreator = ISceneItem* (*)(QGraphicsView&, PictureCore::IPictureCoreShape&, const PictureCore::ShapeInfo&);

const std::pair<int, GroupCreator> GROUP_CREATORS[] = {
    {PictureCore::SHAPE_TYPE_BALLOON, &CreateBalloonGroupItem},
    {PictureCore::SHAPE_TYPE_TEXT, &CreateTextGroupItem},
};

std::set<int> ShapeIds(const PictureCore::IPictureCoreShape& shapes)
{
    std::set<int> ids;
    for (const PictureCore::ShapeInfo& shape : shapes.ListShapes(INT_MAX))
        ids.insert(shape->GetId());
    return ids;
}

} // namespace

boost::intrusive_ptr<IDrawingTool>
CreateDrawingToolText(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolText(view, drawer));
}

DrawingToolText::DrawingToolText(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseShape(view, drawer, PictureCore::IToolsId::TEXT)
{
    SetCenterOnNewItem(true);
    using Util::ObjectsConnector;
    // The leading 1 is the code Qt's SLOT macro puts before a slot signature. The slot is named by
    // a string, so the compiler does not notice when it is renamed.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::RESET_ITEM_SELECTION, this, "1OnResetSelection()");
    ObjectsConnector::RegisterReceiver(IObjectsConnectorID::TEXT_ITEM_ADD, this, &DrawingToolText::OnAddTextItem);
}

DrawingToolText::~DrawingToolText() = default;

ISceneItem* DrawingToolText::GetItemById(int id) const
{
    // The negative case is caught before the cast, which would turn -1 into a huge valid-looking
    // id.
    return id < 0 ? nullptr : GetItem(unsigned(id));
}

ISceneItem* DrawingToolText::CreateItem(const PictureCore::ShapeInfo& info)
{
    if (ISceneItem* item = DrawingToolBaseShape::CreateItem(info))
        return item;
    // The emptiness test has to come before the table lookup, which reads the type through the
    // record.
    if (info.IsEmpty())
        return nullptr;
    for (const auto& [type, creator] : GROUP_CREATORS)
        if (type == info->GetType())
            return creator(GetView(), *GetDrawer(), info);
    return nullptr;
}

void DrawingToolText::HandleChangeShapeItemInternal(const DrawerEventShapeItem& event)
{
    DrawingToolBaseShape::HandleChangeShapeItemInternal(event);
    if (event.shape.IsEmpty() || event.shape->GetToolId() != PictureCore::IToolsId::TEXT)
        return;
    const auto* text = event.shape->As<PictureCore::TextInfo>();
    if (!text || !text->IsVisible() || !text->IsPresent())
        return;
    const auto& r = text->rendering;
    // Both sides must be nonzero: a text 120 wide with height 0 still counts as unmeasured.
    const bool measured = std::abs(r.naturalWidth) > EPSILON && std::abs(r.naturalHeight) > EPSILON;
    if (measured)
        return;
    PictureCore::TextInfo copy = *text;
    // Measured sizes are at least 1: the next event of this shape finds it measured.
    TextItem::MeasureNaturalSize(copy.rendering);
    try {
        boost::intrusive_ptr<IRefCountable> handle;
        GetDrawer()->UpdateShape(PictureCore::ShapeInfo(copy), handle);
    } catch (const std::exception& e) {
        LOG(ERROR) << "DrawingTools/DrawingToolText: the measured text was not stored: " << e.what();
    }
}

void DrawingToolText::OnAddTextItem(const PictureCore::ShapeInfo& info)
{
    try {
        PictureCore::IPictureCoreShape& shapes = *GetDrawer();
        // The new shape is found by comparing ids before and after: {1, 4} and then {1, 4, 7}
        // gives 7. If several are new, the largest wins because the set is ascending; if none is,
        // -1 stays and EditText does nothing.
        const std::set<int> before = ShapeIds(shapes);
        boost::intrusive_ptr<IRefCountable> handle;
        shapes.ApplyShape(info, handle);
        int added = -1;
        for (int id : ShapeIds(shapes))
            if (!before.count(id))
                added = id;
        // After the engine's event has made the group current and centred the view on it.
        QTimer::singleShot(0, this, [this, added] { EditText(added); });
    } catch (const std::exception& e) {
        LOG(ERROR) << "DrawingTools/DrawingToolText: the text was not added: " << e.what();
    }
}

void DrawingToolText::EditText(int shapeId)
{
    // The lookup runs after a delay, so the shape may be missing, hidden or not a text group; in
    // these cases nothing is opened.
    ISceneItem* item = GetItemById(shapeId);
    auto* group = item ? dynamic_cast<TextGroupItem*>(item) : nullptr;
    if (group && group->isVisible())
        group->GetTextItem().Edit();
}

} // namespace Zantro::Varnel::VarnelText
