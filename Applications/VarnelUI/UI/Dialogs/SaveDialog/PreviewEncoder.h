#pragma once

#include <PictureCore/SettingsSave.h>

#include <QByteArray>
#include <QImage>

#include <functional>

class QObject;

namespace Zantro::Varnel::Internal {

// One in-memory encoding of the image and the save settings it was made with.
struct PreviewEncoding
{
    // Empty when the format cannot be encoded in memory (the photo project).
    QByteArray data;
    PictureCore::SettingsSave settings;
};

// Encodes image as the engine would save it with settings, on a worker thread;
// done runs on the receiver's thread, unless the receiver is gone by then. The encoding keeps
// copies of the format options as they were at the call.
void EncodeInBackground(const QImage& image, const PictureCore::SettingsSave& settings, QObject* receiver,
                        std::function<void(const PreviewEncoding&)> done);

} // namespace Zantro::Varnel::Internal
