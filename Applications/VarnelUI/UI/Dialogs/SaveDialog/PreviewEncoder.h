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

// Encodes image as settings ask, on a worker thread, flattened onto white when flatten is set;
// done runs on the receiver's thread, unless the receiver is gone by then. The encoding keeps
// copies of the format options as they were at the call.
void EncodeInBackground(const QImage& image, const PictureCore::SettingsSave& settings, bool flatten, QObject* receiver,
                        std::function<void(const PreviewEncoding&)> done);

} // namespace Zantro::Varnel::Internal
