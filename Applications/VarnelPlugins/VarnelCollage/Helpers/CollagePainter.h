#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <memory>

class QGraphicsView;
class QPainter;
class QPainterPath;

namespace Zantro::Varnel::VarnelCollage {

class ICollageHelper;

// Paints the collage frame in the background colour. Without a view (a layout preview) the
// cells are cut out of it; on the canvas the whole frame is filled, in viewport pixels with its
// edges on whole pixels, and the cell items draw over it. While the collage is rendered for
// output the painter keeps the caller's coordinates.
class VARNELCOLLAGE_EXPORT CollagePainter
{
public:
    // view may be null; helper must hold a description and outlive the painter.
    CollagePainter(QGraphicsView* view, ICollageHelper* helper);
    virtual ~CollagePainter();

    void Paint(QPainter* painter);
    void SetRenderingStarted(bool started);

private:
    bool MapsToView() const;
    void MapPathToView(QPainterPath& path) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
