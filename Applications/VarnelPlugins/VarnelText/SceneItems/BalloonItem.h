#pragma once

#include "SceneItem.h"

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>

#include <PictureCore/BalloonInfo.h>
#include <PictureCore/ShapeInfo.h>

#include <QGraphicsItemGroup>

#include <memory>

namespace Zantro::Varnel::VarnelText {

// The SVG text of a balloon shape; empty for a name that is not one of BalloonNames or a
// picture that cannot be read.
QString LoadBalloonSvg(const std::string& name);

// A balloon's drawing: the SVG of its preset, recoloured with the record's fill, at the record's
// size relative to the owning group's frame. Sizes are fractions of the frame; -1 while unsized.
class BalloonItem : public QGraphicsItemGroup, public SceneItem, public virtual IGraphicsItem
{
public:
    BalloonItem(const PictureCore::BalloonInfo& info, ISceneItem* group, QGraphicsItem* parent);
    ~BalloonItem() override;

    QRectF boundingRect() const override;

    IGraphicsItem* ToGraphicsItem() override;
    const IGraphicsItem* ToGraphicsItem() const override;
    QGraphicsItem* GetGraphics() override;
    const QGraphicsItem* GetGraphics() const override;

    // A record of another kind than a balloon is ignored.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    // Grows the diagonal by 2 x delta, keeping the aspect; 0 re-applies the relative size.
    void ResizeBy(double delta) override;
    // The fill colour's opacity byte; shown with the next record.
    void SetOpacity(int value) override;

    PictureCore::BalloonInfo& GetInfo();
    int AdjustablePointCount() const;
    QPointF AdjustablePointPos(int index) const;
    // The SVG's own rectangle at its current size.
    QRectF SvgBoundingRect() const;
    void ResizeByDelta(double dw, double dh);
    void SetSvgSize(double width, double height);

private:
    QSizeF Frame() const;

    struct Record;
    std::unique_ptr<Record> d;
};

// The factory's creator for bare balloon items inside a group of shapes.
ISceneItem* CreateBalloonItem(const PictureCore::ShapeInfo& info, ISceneItem* parent);

} // namespace Zantro::Varnel::VarnelText
