/*
 * Sets the cursor of the rectangle selection and manages the lifetime of its outline items, which
 * are held as raw pointers and must leave the scene before they are deleted.
 */
#include "DrawingToolBaseRectangle.h"

#include <PictureCore/IPictureCoreDrawer.h>

#include <QCursor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>

namespace Zantro::Varnel::VarnelCopyPaste {

DrawingToolBaseRectangle::DrawingToolBaseRectangle(QGraphicsView& view,
                                                   const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolFrame(view, drawer)
{
    // The hot spot is pixel (16, 16) of the picture.
    SetFrameCursor(QCursor(QPixmap(QStringLiteral(":/VarnelUtil/Cursors/rectangle.png")), 16, 16));
}

DrawingToolBaseRectangle::~DrawingToolBaseRectangle()
{
    ClearPaths(true);
}

void DrawingToolBaseRectangle::ClearPaths(bool deleteItems)
{
    QGraphicsScene* scene = GetView().scene();
    // Items outside this scene are skipped, as removeItem expects an item of its own scene.
    for (QGraphicsItem* item : paths)
        if (scene && item->scene() == scene)
            scene->removeItem(item);
    // The list is kept here, so the items can be shown again or deleted later.
    if (!deleteItems)
        return;
    for (QGraphicsItem* item : paths)
        delete item;
    // Without this the next call would touch deleted items.
    paths.clear();
}

} // namespace Zantro::Varnel::VarnelCopyPaste
