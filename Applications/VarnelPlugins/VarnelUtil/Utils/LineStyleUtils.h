#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <PictureCore/RenderingTypeLineBase.h>

#include <QVector>
#include <Qt>

namespace Zantro::Varnel {

// The dash pattern of an engine line style, in pen widths; empty for a solid line and for a
// style the engine does not define.
VARNELUTIL_EXPORT QVector<qreal> ConvertPenStyleToPattern(PictureCore::StyleType style);
// The Qt pen style closest to an engine line style; solid for one the engine does not define.
VARNELUTIL_EXPORT Qt::PenStyle ConvertPenStyleToQt(PictureCore::StyleType style);
// The width the line is drawn with: its width times its factor, 0 for a factor too small to see.
VARNELUTIL_EXPORT double OutlineSize(const PictureCore::RenderingTypeLineBase& line);

} // namespace Zantro::Varnel
