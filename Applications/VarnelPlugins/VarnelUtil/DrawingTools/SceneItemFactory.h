#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/ShapeInfo.h>

#include <functional>

namespace Zantro::Varnel {

class ISceneItem;

// Builds the scene item of each kind of engine shape; modules register their kinds while they load.
namespace SceneItemFactory {

using ShapeCreator = std::function<ISceneItem*(const PictureCore::ShapeInfo&, ISceneItem* parent)>;

// A static object of this class registers one shape type; a type registered twice keeps the first.
class VARNELUTIL_EXPORT ShapeRegistrator
{
public:
    ShapeRegistrator(PictureCore::ShapeType type, const ShapeCreator& creator);
    ShapeRegistrator& operator=(const ShapeRegistrator&) { return *this; }
};

// The item of the first creator registered for the shape's type; null, with an error in the log,
// for an empty shape or a type nobody registered.
VARNELUTIL_EXPORT ISceneItem* CreateShape(const PictureCore::ShapeInfo& info, ISceneItem* parent);

} // namespace SceneItemFactory
} // namespace Zantro::Varnel
