/*
 * Decodes images from bytes, a path or a prepared reader into a QImage, a QPixmap or an engine
 * frame. All loads end in the LoadImage overload that takes a reader, so the pixel limit is
 * enforced in one place. A failure travels on as a null image, while its reason goes to the log
 * and, if asked for, to the caller.
 */
#include "ImageUtils.h"

#include <ZQtMediaUtil/ImageUtils.h>

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>

#include <glog/logging.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace Zantro::PictureUtil {

namespace {

void Report(const QString& text, QString* error)
{
    LOG(WARNING) << text.toStdString();
    if (error)
        *error = text;
}

} // namespace

QImage ImageUtils::LoadImage(QImageReader& reader, QString* error)
{
    const QSize size = reader.size();
    // Widened before multiplying, since 100000 x 100000 overflows a 32-bit int. Exactly 16384 x
    // 16384 still passes, and a reader that cannot tell its size skips the check.
    if (size.isValid() && std::int64_t(size.width()) * size.height() > MAX_IMAGE_PIXELS) {
        Report(QStringLiteral("The image is too large to open: %1 x %2 pixels (at most %3 megapixels)")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(MAX_IMAGE_PIXELS / 1000000),
               error);
        return QImage();
    }
    QImage image = reader.read();
    if (image.isNull())
        Report(QStringLiteral("The image cannot be decoded: %1").arg(reader.errorString()), error);
    return image;
}

QImage ImageUtils::LoadImage(const QByteArray& data, QString* error)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return LoadImage(reader, error);
}

QImage ImageUtils::LoadImage(const QString& path, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return LoadImage(reader, error);
}

QPixmap ImageUtils::LoadPixmap(const QByteArray& data)
{
    return QPixmap::fromImage(LoadImage(data));
}

QPixmap ImageUtils::LoadPixmap(const QString& path)
{
    return QPixmap::fromImage(LoadImage(path));
}

boost::intrusive_ptr<Proc::IDataVideo>
ImageUtils::LoadFrame(const QByteArray& data, const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory)
{
    return ImageToFrame(LoadImage(data), factory);
}

boost::intrusive_ptr<Proc::IDataVideo>
ImageUtils::ImageToFrame(const QImage& image, const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& factory)
{
    return Util::ImageUtils::ImageToFrame(image, factory);
}

} // namespace Zantro::PictureUtil
