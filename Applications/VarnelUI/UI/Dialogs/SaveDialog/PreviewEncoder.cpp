#include "PreviewEncoder.h"

#include <PictureCore/ImageEncoder.h>

#include <QFutureWatcher>
#include <QtConcurrent>

namespace Zantro::Varnel::Internal {

namespace {

// Encoded as the engine writes the file, metadata included, so the size shown is the saved one.
PreviewEncoding Encode(const QImage& image, const PictureCore::SettingsSave& settings)
{
    return PreviewEncoding{PictureCore::EncodeImage(image, settings.GetFileExt(), settings.GetFormatSettings(),
                                                    settings.GetMetadataSettings().GetMetadata()),
                           settings};
}

} // namespace

void EncodeInBackground(const QImage& image, const PictureCore::SettingsSave& settings, QObject* receiver,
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
    watcher->setFuture(QtConcurrent::run(&Encode, image, own));
}

} // namespace Zantro::Varnel::Internal
