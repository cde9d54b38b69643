// The bare content items that a group of shapes builds for its text and balloon members.
#include "BalloonItem.h"

#include "TextItem.h"

#include <VarnelUtil/DrawingTools/SceneItemFactory.h>

namespace Zantro::Varnel::VarnelText {

namespace {

ISceneItem* CreateTextItem(const PictureCore::ShapeInfo& info, ISceneItem* group)
{
    const auto* text = info.IsEmpty() ? nullptr : info->As<PictureCore::TextInfo>();
    if (!text)
        return nullptr;
    auto* item = new TextItem(*text, group, nullptr);
    item->SetShapeInfo(*text);
    return item;
}

const SceneItemFactory::ShapeRegistrator g_balloonItems(PictureCore::SHAPE_TYPE_BALLOON, &CreateBalloonItem);
const SceneItemFactory::ShapeRegistrator g_textItems(PictureCore::SHAPE_TYPE_TEXT, &CreateTextItem);

} // namespace

} // namespace Zantro::Varnel::VarnelText
