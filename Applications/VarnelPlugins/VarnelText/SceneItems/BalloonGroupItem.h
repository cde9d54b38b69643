#pragma once

#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

#include <PictureCore/ShapeInfo.h>

#include <memory>

namespace Zantro::PictureCore {
class BalloonInfo;
}

namespace Zantro::Varnel::VarnelText {

class BalloonItem;

// The canvas object of a speech balloon: its SVG drawing with a resize-and-rotate handle, side
// resizers and a close button. A new balloon is fitted once around the text it was made for
// (the record's fit-to-text flag) and sent to the engine sized.
class BalloonGroupItem : public VarnelDrawingTools::ShapeGroupBase
{
public:
    BalloonGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape, const PictureCore::BalloonInfo& info,
                     QGraphicsItem* parent = nullptr);
    ~BalloonGroupItem() override;

    BalloonItem& GetBalloonItem() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    const IMetrics& GetMetrics() const override;
    void Rotate(double degrees) override;
    void Resize(QSizeF delta, QPointF anchor) override;
    void Resize(double delta, QPointF anchor) override;
    void Close() override;

    // A record of another kind than a balloon is logged and ignored.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    void SetEnabled(bool enabled) override;
    void SetOpacity(int opacity) override;
    void SetRotation(int degrees) override;

    // Sizes the record around its text (or, unsized, to a quarter of the frame) once, and sends it
    // to the engine; a sized record without the fit-to-text flag is left alone.
    void FitBalloon();

protected:
    using ShapeGroupBase::SetPosition;
    void SetPosition(const Conf::FrameInfo& frame) override;

private:
    class Metrics;
    std::unique_ptr<Metrics> metrics_;
    BalloonItem* const balloon_;
};

ISceneItem* CreateBalloonGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape,
                                   const PictureCore::ShapeInfo& info);

// The balloon size that encloses a text of `text` pixels: `outer` is the drawing's rectangle,
// `inner` its text area, `ratio` (when given) the smallest and largest height-to-width ratios.
// `scale` receives the text area's growth (kx, ky). Sizes of zero give an empty result.
QSizeF FitBalloonSize(const QSizeF& text, const QRectF& outer, const QRectF& inner, const QPointF* ratio,
                      QPointF* scale);

} // namespace Zantro::Varnel::VarnelText
