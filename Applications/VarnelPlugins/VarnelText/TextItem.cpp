#include "TextItem.h"

#include "PathPieces.h"
#include "TextEditDialog.h"
#include "TextMetrics.h"
#include "TextShaping.h"

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/DrawingTools/IShapeGroup.h>

#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <glog/logging.h>

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Zantro::Varnel::VarnelText {

TextLayout TextItem::Layout(const TextRendering& source)
{
    // Sizes come from projects, sessions, the clipboard and settings.
    TextRendering rendering = source;
    rendering.fontSize = std::clamp(rendering.fontSize, TextRendering::FONT_SIZE_MIN, TextRendering::FONT_SIZE_MAX);

    QFont font = MakeTextFont(rendering, SnapFontSize(rendering));
    // Underline is drawn by the line outlines.
    font.setUnderline(false);
    const QFontMetricsF metrics(font);
    const std::vector<PlacedLine> lines = BuildTextLines(rendering, font, metrics);

    QRectF united;
    for (const PlacedLine& line : lines)
        united = united.united(line.rect);
    const double width = united.width();
    std::vector<QPointF> offsets;
    offsets.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double lineWidth = lines[i].rect.width();
        double x = 0;
        if (rendering.alignment == TextRendering::ALIGN_CENTER)
            x = (width - lineWidth) * 0.5;
        else if (rendering.alignment == TextRendering::ALIGN_RIGHT)
            x = width - lineWidth;
        offsets.emplace_back(x, double(i) * metrics.lineSpacing());
    }

    const int pt = font.pointSize();
    const double margin = (metrics.averageCharWidth() * 0.5 +
                           (rendering.outlineThickness * 10 * pt / 96 + rendering.borderThickness * 10 * pt)) *
                          0.5;
    // Built at the snapped size, shown at the requested one.
    QTransform scale;
    if (rendering.fontSize != pt) {
        const double s = rendering.fontSize / font.pointSizeF();
        scale = QTransform(s, 0, 0, s, 0, 0);
    }
    QPainterPath path;
    QRectF rect;
    if (IsShaped(rendering)) {
        path = JoinLines(lines, offsets, QPointF());
        ApplyShear(rendering, path);
        ApplyPerspective(rendering, path);
        ApplyWaveKind(rendering, path, metrics);
        rect = path.boundingRect().adjusted(-margin, -margin, margin, margin);
        path.translate(-rect.topLeft());
        path = scale.map(path);
    } else {
        // The block's corner is known before it is built, so its path is written once, in place.
        rect = JoinedBounds(lines, offsets).adjusted(-margin, -margin, margin, margin);
        path = JoinLines(lines, offsets, -rect.topLeft(), scale);
    }
    rect.moveTo(0, 0);
    if (rendering.fontSize != pt)
        rect = scale.mapRect(rect);
    return {path, rect};
}

void TextItem::MeasureNaturalSize(TextRendering& rendering)
{
    // A font that measures nothing would leave the record unmeasured, and measured again on
    // every event.
    const QRectF rect = Layout(rendering).rect;
    rendering.naturalWidth = std::max(1.0, rect.width());
    rendering.naturalHeight = std::max(1.0, rect.height());
}

QColor RecordColor(std::uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF), int((value >> 24) & 0xFF));
}

namespace {

// The least distance, in item units, between two pieces of a block drawn apart.
constexpr double PIECE_GAP = 2.0;

double OutlineWidth(const TextRendering& r)
{
    return r.outlineThickness * 10 * r.fontSize / 96;
}

QPen MakeOutlinePen(const QColor& colour, double width)
{
    if (width < 0.00001)
        return QPen(Qt::NoPen);
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

struct TextItem::Data
{
    explicit Data(const PictureCore::TextInfo& record) : info(record), metrics(info) {}

    QPainterPath path;
    // The path in pieces that can be filled apart (see paint).
    std::vector<QPainterPath> pieces;
    QRectF rect;
    PictureCore::TextInfo info;
    TextMetrics metrics;
    bool enabled = false;
    QPointer<TextEditDialog> dialog;
};

TextItem::TextItem(const PictureCore::TextInfo& info, ISceneItem* group, QGraphicsItem* parent)
    : QGraphicsItem(parent), SceneItem(group), d(std::make_unique<Data>(info))
{
    Util::ObjectsConnector::RegisterEmitter(VarnelShapes::IObjectsConnectorID::SHAPE_ITEM_STATE_CHANGED, this,
                                            &TextItem::itemStateChanged);
}

TextItem::~TextItem()
{
    // The dialog's edits would reach a record that no longer has an item.
    if (d->dialog)
        d->dialog->deleteLater();
}

QRectF TextItem::boundingRect() const
{
    return d->rect;
}

QPainterPath TextItem::shape() const
{
    QPainterPath path;
    path.addRect(d->rect);
    return path;
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const TextRendering& r = d->info.rendering;
    painter->save();
    const double a = r.borderThickness * 10 * r.fontSize * 0.5;
    const double half = a / 2;
    // In a text group the box is the group's; inside another kind of group, the text's own.
    QRectF box = d->rect;
    const ISceneItem* group = GetGroupItem();
    const IShapeGroup* shapeGroup = group ? group->ToShapeGroup() : nullptr;
    const PictureCore::ShapeInfoBase* groupRecord = shapeGroup ? shapeGroup->GetShapeInfo() : nullptr;
    if (groupRecord && groupRecord->GetType() == PictureCore::SHAPE_TYPE_TEXT && group->ToGraphicsItem())
        box = group->ToGraphicsItem()->GetGraphics()->boundingRect().translated(-pos());
    painter->setPen(MakeOutlinePen(RecordColor(r.borderColor), a));
    painter->setBrush(Qt::NoBrush);
    box.adjust(half, half, -half, -half);
    painter->drawRects(&box, 1);
    painter->setPen(Qt::NoPen);
    painter->setBrush(RecordColor(r.backgroundColor));
    box.adjust(half, half, -half, -half);
    painter->drawRects(&box, 1);
    painter->setPen(MakeOutlinePen(RecordColor(r.outlineColor), OutlineWidth(r)));
    painter->setBrush(RecordColor(r.textColor));
    // HighQualityAntialiasing is obsolete in Qt 5.15: Antialiasing stands for it.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform,
                            true);
    // The rasterizer's cost grows with the box a path spans, so a bent or long block is drawn in
    // the pieces that keep PIECE_GAP apart; under a scale that brings them within a device pixel
    // of each other their edges could share pixels, and the block is drawn whole.
    const QTransform device = painter->deviceTransform();
    const double scale = std::min(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    if (scale * PIECE_GAP >= 1 && d->pieces.size() > 1) {
        for (const QPainterPath& piece : d->pieces)
            painter->drawPath(piece);
    } else {
        painter->drawPath(d->path);
    }
    painter->restore();
}

IGraphicsItem* TextItem::ToGraphicsItem()
{
    return this;
}

const IGraphicsItem* TextItem::ToGraphicsItem() const
{
    return this;
}

QGraphicsItem* TextItem::GetGraphics()
{
    return this;
}

const QGraphicsItem* TextItem::GetGraphics() const
{
    return this;
}

void TextItem::SetShapeInfo(const PictureCore::ShapeInfoBase& record)
{
    if (&record != &d->info && !d->info.Assign(record)) {
        LOG(ERROR) << "A text item was given a record of type " << record.GetType();
        return;
    }
    UpdatePath();
}

const PictureCore::ShapeInfoBase* TextItem::GetShapeInfo() const
{
    return &d->info;
}

void TextItem::SetOpacity(int value)
{
    std::uint32_t& colour = d->info.rendering.textColor;
    colour = (colour & 0x00FFFFFFu) | (std::uint32_t(value & 0xFF) << 24);
    UpdatePath();
}

PictureCore::TextInfo& TextItem::GetInfo()
{
    return d->info;
}

const PictureCore::TextInfo& TextItem::GetInfo() const
{
    return d->info;
}

TextMetrics& TextItem::GetMetrics() const
{
    return d->metrics;
}

void TextItem::UpdatePath()
{
    TextLayout layout = Layout(d->info.rendering);
    prepareGeometryChange();
    d->path = std::move(layout.path);
    d->pieces = SplitIntoDisjointPieces(d->path, OutlineWidth(d->info.rendering) / 2 + PIECE_GAP);
    d->rect = layout.rect;
    d->metrics.Recalibrate();
    update();
}

void TextItem::FitToSize()
{
    TextRendering& r = d->info.rendering;
    const QSizeF size(r.naturalWidth, r.naturalHeight);
    r.fontSize = d->metrics.FontSizeForSize(size);
    UpdatePath();
    const double h = boundingRect().height();
    r.naturalHeight = h;
    // Keeps the dragged diagonal; a layout taller than the box cannot, and keeps its own width.
    const double squared = size.width() * size.width() + size.height() * size.height() - h * h;
    r.naturalWidth = squared > 0 ? std::sqrt(squared) : boundingRect().width();
}

void TextItem::SetEnabled(bool enabled)
{
    d->enabled = enabled;
    if (!enabled)
        unsetCursor();
}

void TextItem::Edit()
{
    if (d->dialog)
        return;
    const std::string previousText = d->info.rendering.text;
    QWidget* mainWindow = Util::SpontaneousDialog::GetMainWindow();
    const bool selectAll = previousText == TextPlaceholder().toStdString();
    QRect anchor;
    if (scene() && !scene()->views().isEmpty())
        anchor = ScreenRectOfItem(*scene()->views().first(), sceneBoundingRect());
    auto* dialog = new TextEditDialog(QString::fromStdString(previousText), anchor, selectAll, mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    d->dialog = dialog;
    connect(dialog, &TextEditDialog::textChanged, this, [this](const QString& text) {
        try {
            SubmitText(text.toStdString());
        } catch (const std::exception& e) {
            LOG(ERROR) << "The edited text did not reach the engine: " << e.what();
        }
    });
    // Finished through the signal, not a nested loop: queued engine events may delete the item
    // while the dialog is open, and the connection ends with it.
    connect(dialog, &QDialog::finished, this, [this, previousText](int result) {
        if (result != QDialog::Rejected)
            return;
        try {
            SubmitText(previousText);
        } catch (const std::exception& e) {
            LOG(ERROR) << "The previous text did not reach the engine: " << e.what();
        }
    });
    dialog->open();
}

void TextItem::SubmitText(const std::string& text)
{
    if (text == d->info.rendering.text)
        return;
    PictureCore::TextInfo copy = d->info;
    copy.rendering.text = text;
    MeasureNaturalSize(copy.rendering);
    emit itemStateChanged(PictureCore::ShapeInfo(copy));
}

QRect ScreenRectOfItem(const QGraphicsView& view, const QRectF& sceneRect)
{
    const QWidget* viewport = view.viewport();
    QPolygon item;
    for (const QPointF& corner :
         {sceneRect.topLeft(), sceneRect.topRight(), sceneRect.bottomRight(), sceneRect.bottomLeft()})
        item << viewport->mapToGlobal(view.mapFromScene(corner));
    item << item.first();
    QPolygon visible;
    for (const QPoint& corner : {QPoint(0, 0), QPoint(viewport->width(), 0),
                                 QPoint(viewport->width(), viewport->height()), QPoint(0, viewport->height())})
        visible << viewport->mapToGlobal(corner);
    visible << visible.first();
    return visible.intersected(item).boundingRect();
}

} // namespace Zantro::Varnel::VarnelText
