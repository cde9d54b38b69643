/*
 * Keeps a border description, the image rectangle and a painter, which decides both the bounding
 * rectangle and the drawing. The painter points at the description held here, so edits are made in
 * place and show on the next paint. The rectangle starts empty until SetSize gives it the image's
 * size.
 */
#include "BorderItem.h"

#include "BorderPainter.h"

#include <VarnelUtil/Workspace/IScalableView.h>

#include <PictureCore/BorderInfo.h>

#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QRegion>

namespace Zantro::Varnel::VarnelBorder {

struct BorderItem::Impl
{
    QGraphicsView* view = nullptr;
    PictureCore::BorderInfo info;
    // Declared after info, which it points to, so it is destroyed first.
    std::unique_ptr<BorderPainter> painter;
    QRectF rect;
};

BorderItem::BorderItem(const PictureCore::BorderInfo& info, QGraphicsScene* scene) : QGraphicsItem(nullptr), d(new Impl)
{
    d->view = scene->views().value(0);
    d->info = info;
    d->painter = BorderPainter::Create(d->view, d->info);
    // Drawn around the image: a fit keeps the whole frame in view.
    setData(IScalableView::PICTURE_EXTENT_KEY, true);
    // From here on the scene may ask for boundingRect(), which needs the painter.
    scene->addItem(this);
    setPos(0, 0);
    setVisible(true);
}

BorderItem::~BorderItem() = default;

void BorderItem::SetSize(const QSize& size)
{
    prepareGeometryChange();
    d->rect.setSize(size);
}

void BorderItem::SetShapeInfo(const PictureCore::BorderInfo& info)
{
    // Compared before info is overwritten, or the names would always match.
    const bool renamed = info.name != d->info.name;
    // Margins depend on the description, so the scene must be told before it changes.
    prepareGeometryChange();
    d->info = info;
    if (renamed)
        d->painter = BorderPainter::Create(d->view, d->info);
    update();
}

void BorderItem::SetShapeInfo(const PictureCore::ShapeInfoBase& info)
{
    if (const auto* border = dynamic_cast<const PictureCore::BorderInfo*>(&info))
        SetShapeInfo(*border);
}

const PictureCore::ShapeInfoBase* BorderItem::GetShapeInfo() const
{
    return &d->info;
}

void BorderItem::SetRenderingStarted(bool started)
{
    d->painter->SetRenderingStarted(started);
}

QRectF BorderItem::boundingRect() const
{
    // A 200 x 100 image with margins of 10 on each side gives (-10, -10) and 220 x 120.
    const BorderPainter::Margins m = d->painter->GetMargins(d->rect);
    return d->rect.adjusted(-m.left, -m.top, m.right, m.bottom);
}

void BorderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    d->painter->Paint(painter, d->rect);
    painter->restore();
}

QColor BorderItem::GetPadColor() const
{
    return QColor(Qt::transparent);
}

bool BorderItem::IsInside() const
{
    return d->painter->IsInside();
}

QRegion BorderItem::GetRegion() const
{
    return {};
}

} // namespace Zantro::Varnel::VarnelBorder
