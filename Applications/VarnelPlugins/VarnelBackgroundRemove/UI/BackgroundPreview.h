#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The preview of a background image file at `size`, decoded at that size. Only regular files
// within the engine's decoding limit are read; a null pixmap for any other. The last preview is
// kept by path and modification time, since every frame event of the third step asks again.
QPixmap LoadBackgroundPreview(const QString& path, const QSize& size);

// Whether the engine may load `path` as a background: a regular file whose declared image size
// is within the decoding limit.
bool IsLoadableBackground(const QString& path);

} // namespace Zantro::Varnel::VarnelBackgroundRemove
