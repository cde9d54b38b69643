#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <QImage>

namespace Zantro::Varnel::VarnelCopyPaste {

// The image cut to the box of its non-transparent pixels. An image whose four corners are
// opaque is answered whole without a scan, transparent areas inside included. Null for an
// empty or fully transparent image.
VARNELCOPYPASTE_EXPORT QImage TrimTransparentMargins(const QImage& image);

} // namespace Zantro::Varnel::VarnelCopyPaste
