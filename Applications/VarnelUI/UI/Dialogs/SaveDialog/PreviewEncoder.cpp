#include "PreviewEncoder.h"

#include <PictureCore/ImageEncoder.h>
#include <PictureUtilInt/HeifReader.h>
#include <ProcIface/IDataVideo.h>
#include <QtPixmapUtil/ImageUtils.h>

#include <QFutureWatcher>
#include <QImage>
#include <QtConcurrent>

namespace Zantro::Varnel::Internal {

namespace {

// The encoded picture as the saved file will show it, within previewSize; Qt has no HEIF reader,
// libheif has.
boost::intrusive_ptr<Proc::IDataVideo> Decode(const QByteArray& blob, const QSize& previewSize)
{
    QImage image;
    if (PictureUtil::HeifReader::IsHeif(blob)) {
        PictureUtil::HeifReader reader(blob);
        if (reader.IsOpen())
            image = reader.Read();
    } else {
        image = PictureUtil::ImageUtils::LoadImage(blob);
    }
    if (image.isNull())
        return nullptr;
    if (image.width() > previewSize.width() || image.height() > previewSize.height())
        image = image.scaled(previewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return PictureUtil::ImageUtils::ImageToFrame(image);
}

// Encoded as the engine writes the file, metadata included, so the size shown is the saved one.
PreviewEncoding Encode(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, const Util::ImageUtils& converter,
                       const PictureCore::SettingsSave& settings, const QSize& previewSize)
{
    PreviewEncoding encoding;
    encoding.settings = settings;
    encoding.data =
        PictureCore::EncodeImage(converter.FrameToImage(frame), settings.GetFileExt(), settings.GetFormatSettings(),
                                 settings.GetMetadataSettings().GetMetadata());
    if (!encoding.data.isEmpty())
        encoding.decoded = Decode(encoding.data, previewSize);
    return encoding;
}

} // namespace

void EncodeInBackground(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, const Util::ImageUtils& converter,
                        const PictureCore::SettingsSave& settings, const QSize& previewSize, QObject* receiver,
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
    watcher->setFuture(QtConcurrent::run(&Encode, frame, converter, own, previewSize));
}

} // namespace Zantro::Varnel::Internal
