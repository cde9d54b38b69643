/*
 * Tells whether a file can serve as a background and makes a preview of it for a requested size.
 * Both functions check the file first and then the size the image declares, before any pixels are
 * read. The preview function also keeps its latest result, which answers a repeated request as
 * long as path, modification time and requested size all match.
 */
#include "BackgroundPreview.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <glog/logging.h>

#include <cstdint>

namespace Zantro::Varnel::VarnelBackgroundRemove {

namespace {

// The engine's decoding limit.
constexpr std::uint64_t DECODE_PIXELS_MAX = 400'000'000;

struct CachedPreview
{
    QString path;
    QDateTime modified;
    QSize size;
    QPixmap pixmap;
};

bool IsRegularFile(const QFileInfo& info)
{
    // QFileInfo follows links: the target must be a plain file (not a device, FIFO or folder).
    return info.exists() && info.isFile() && !info.isDir() && info.size() > 0 &&
           QFileInfo(info.canonicalFilePath()).isFile();
}

bool WithinLimits(QImageReader& reader)
{
    const QSize declared = reader.size();
    // Widened before multiplying: 50,000 by 50,000 is 2.5 billion, too much for a 32-bit int, but
    // here it compares correctly and is refused.
    return declared.isValid() && declared.width() > 0 && declared.height() > 0 &&
           std::uint64_t(declared.width()) * std::uint64_t(declared.height()) <= DECODE_PIXELS_MAX;
}

} // namespace

bool IsLoadableBackground(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !IsRegularFile(info))
        return false;
    QImageReader reader(info.canonicalFilePath());
    return WithinLimits(reader);
}

QPixmap LoadBackgroundPreview(const QString& path, const QSize& size)
{
    static CachedPreview cache;
    const QFileInfo info(path);
    if (path.isEmpty() || !IsRegularFile(info))
        return {};
    const QDateTime modified = info.lastModified();
    if (cache.path == path && cache.modified == modified && cache.size == size)
        return cache.pixmap;
    QImageReader reader(info.canonicalFilePath());
    reader.setAutoTransform(true);
    if (!WithinLimits(reader)) {
        LOG(WARNING) << "The background " << path.toStdString() << " declares no image size within the limit";
        return {};
    }
    // Expanding covers the requested size instead of fitting inside it: 4000 by 2000 asked for at
    // 200 by 200 becomes 400 by 200.
    reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (image.isNull()) {
        LOG(WARNING) << "Cannot read the background " << path.toStdString() << ": "
                     << reader.errorString().toStdString();
        return {};
    }
    // Reached only after a successful read, so a failure leaves the earlier entry in place and is
    // tried again next time.
    cache = {path, modified, size, QPixmap::fromImage(image)};
    return cache.pixmap;
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
