#pragma once

#include <VarnelDrawingTools/SceneItems/PixmapGroupItemBase.h>

#include <PictureCore/ForegroundInfo.h>

#include <memory>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The cut-out over its new background while the background step lasts: mirrors the engine's
// foreground shape, shows the shape's picture where the shape puts it, and moves and resizes
// with the base's handles, which hand each change to the engine.
class ForegroundGroupItem : public VarnelDrawingTools::PixmapGroupItemBase
{
    Q_OBJECT

public:
    ForegroundGroupItem(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer,
                        const PictureCore::ForegroundInfo& info, QGraphicsItem* parent = nullptr);
    ~ForegroundGroupItem() override;

    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;

private:
    void ReloadImage();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
