#pragma once

#include "SceneItems/SceneItem.h"
#include "TextLayout.h"

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>

#include <PictureCore/ShapeInfo.h>
#include <PictureCore/TextInfo.h>

#include <QGraphicsItem>
#include <QObject>

#include <memory>
#include <string>

class QGraphicsView;

namespace Zantro::Varnel::VarnelText {

class TextMetrics;

// A text block of the canvas: the record's text laid out as a filled, outlined path over its
// background box. It owns a copy of the record and never changes the engine itself: an edit
// leaves as `itemStateChanged` and comes back through the group's SetShapeInfo.
//
// Its layout is the one text layout of the text tool: the canvas tool, the panel, the item and
// its metrics all measure and draw with it.
class TextItem : public QObject, public QGraphicsItem, public SceneItem, public virtual IGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // The outline of the record's text (the placeholder when it is empty): lines aligned, letters
    // turned, sheared, in perspective and bent, grown by the margin and scaled to the requested
    // size. Built at a fixed 96 dpi.
    static TextLayout Layout(const TextRendering& rendering);
    // Writes the layout's width and height into the record's natural size, at least 1 each, so
    // that a measured record never reads as unmeasured.
    static void MeasureNaturalSize(TextRendering& rendering);

    TextItem(const PictureCore::TextInfo& info, ISceneItem* group, QGraphicsItem* parent);
    ~TextItem() override;

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ISceneItem, IGraphicsItem
    IGraphicsItem* ToGraphicsItem() override;
    const IGraphicsItem* ToGraphicsItem() const override;
    QGraphicsItem* GetGraphics() override;
    const QGraphicsItem* GetGraphics() const override;

    // IShapeItem: a record of another kind than text is ignored.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& record) override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    // The low 8 bits become the text colour's opacity; outline, border and background keep theirs.
    void SetOpacity(int value) override;

    PictureCore::TextInfo& GetInfo();
    const PictureCore::TextInfo& GetInfo() const;
    TextMetrics& GetMetrics() const;

    // Lays the record out again and recalibrates the metrics; emits nothing.
    void UpdatePath();
    // Picks the font size for the box held in the record's natural size, keeping its diagonal
    // while the height follows the new layout.
    void FitToSize();
    void SetEnabled(bool enabled);

    // Opens the edit dialog beside the block; every change reaches the engine at once, and a
    // cancel puts the previous text back. Returns at once: the dialog is window-modal.
    void Edit();
    // Proposes the record with `text` (and its new natural size) to the engine.
    void SubmitText(const std::string& text);

signals:
    void itemStateChanged(PictureCore::ShapeInfo info);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The screen rectangle of `sceneRect` as `view` shows it, clipped to the viewport.
QRect ScreenRectOfItem(const QGraphicsView& view, const QRectF& sceneRect);

// The record's 32-bit colour (red in the lowest byte, opacity in the highest).
QColor RecordColor(std::uint32_t value);

} // namespace Zantro::Varnel::VarnelText
