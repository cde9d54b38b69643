#pragma once

#include <VarnelDrawingTools/SceneItems/ShapeGroupBase.h>

#include <PictureCore/ShapeInfo.h>

namespace Zantro::PictureCore {
class TextInfo;
}

namespace Zantro::Varnel::VarnelText {

class TextItem;

// The canvas object of one text block: the text item, a resize-and-rotate handle at the
// bottom-right corner and a close button at the top-left. Resizing refits the font to the box;
// rotation and font-size changes are previewed to the panel at once, and a drag reaches the
// engine once, when it ends.
class TextGroupItem : public VarnelDrawingTools::ShapeGroupBase
{
    Q_OBJECT

public:
    TextGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape, const PictureCore::TextInfo& info,
                  QGraphicsItem* parent = nullptr);
    ~TextGroupItem() override;

    TextItem& GetTextItem() const;

    QRectF boundingRect() const override;

    const IMetrics& GetMetrics() const override;
    void Rotate(double degrees) override;
    void Resize(QSizeF delta, QPointF anchor) override;
    void Resize(double delta, QPointF anchor) override;
    void Close() override;

    // A record of another kind than text is logged and ignored.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    void SetEnabled(bool enabled) override;
    void SetOpacity(int opacity) override;
    void SetRotation(int degrees) override;

protected:
    using ShapeGroupBase::SetPosition;
    void SetChildrenPosition() override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    TextItem* const text_;
};

// The canvas tool's creator for text records; null for a record of another kind.
ISceneItem* CreateTextGroupItem(QGraphicsView& view, PictureCore::IPictureCoreShape& shape,
                                const PictureCore::ShapeInfo& info);

// `angle` + `delta` brought back into -180..180 when it leaves -180.00001..180.00001.
double NormalizedAngle(double angle, double delta);

} // namespace Zantro::Varnel::VarnelText
