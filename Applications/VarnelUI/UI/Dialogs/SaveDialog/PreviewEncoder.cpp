#include "PreviewEncoder.h"

#include "FindFormatSettings.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageWriter>
#include <QPainter>
#include <QtConcurrent>

#include <cmath>

namespace Zantro::Varnel::Internal {

namespace {

// The writer settings follow the engine's file writer, so the size matches what is saved.
PreviewEncoding Encode(QImage image, const PictureCore::SettingsSave& settings, bool flatten)
{
    PreviewEncoding result{{}, settings};
    if (flatten && image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    }
    QBuffer buffer(&result.data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray::fromStdString(settings.GetFileExt()).toLower());
    if (const auto* jpeg = dynamic_cast<const PictureUtil::JpegFormatSettings*>(
            Internal::FindFormatSettings(settings.GetFormatSettings(), PictureUtil::JpegFormatSettings::CLASS_ID)
                .get())) {
        writer.setQuality(int(std::lround(100.0 - (jpeg->GetQuality() - 1) * 100.0 / 31.0)));
    }
    if (const auto* tiff = dynamic_cast<const PictureUtil::TiffFormatSettings*>(
            Internal::FindFormatSettings(settings.GetFormatSettings(), PictureUtil::TiffFormatSettings::CLASS_ID)
                .get())) {
        writer.setCompression(tiff->GetCompression() == PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_RAW ? 0 : 1);
    }
    if (!writer.canWrite() || !writer.write(image))
        result.data.clear();
    return result;
}

} // namespace

void EncodeInBackground(const QImage& image, const PictureCore::SettingsSave& settings, bool flatten, QObject* receiver,
                        std::function<void(const PreviewEncoding&)> done)
{
    // The options objects are the dialog's, edited in place: the worker gets its own, so a later
    // edit neither races with the encoding nor changes what the result is filed under.
    PictureCore::SettingsSave own = settings;
    PictureUtil::FormatSettingsList options;
    for (const PictureUtil::FormatSettingsPtr& entry : settings.GetFormatSettings())
        options.push_back(entry ? entry->CloneSettings() : nullptr);
    own.SetFormatSettings(options);
    auto* watcher = new QFutureWatcher<PreviewEncoding>(receiver);
    QObject::connect(watcher, &QFutureWatcher<PreviewEncoding>::finished, receiver, [watcher, done = std::move(done)] {
        done(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(&Encode, image, own, flatten));
}

} // namespace Zantro::Varnel::Internal
