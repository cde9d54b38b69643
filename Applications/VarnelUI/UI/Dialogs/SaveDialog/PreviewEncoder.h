#pragma once

#include <PictureCore/SettingsSave.h>

#include <ZQtMediaUtil/ImageUtils.h>

#include <QByteArray>
#include <QSize>

#include <boost/intrusive_ptr.hpp>

#include <functional>

class QObject;

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel::Internal {

// One in-memory encoding of the image and the save settings it was made with.
struct PreviewEncoding
{
    // Empty when the format cannot be encoded in memory (the photo project).
    QByteArray data;
    // The data decoded, as the saved file will show, scaled to fit the preview; null when it could
    // not be decoded.
    boost::intrusive_ptr<Proc::IDataVideo> decoded;
    PictureCore::SettingsSave settings;
};

// Converts frame with converter, encodes it as the engine would save it with settings and decodes
// the result within previewSize, all on a worker thread: the window's thread gets only what is
// as large as the preview. done runs on the receiver's thread, unless the receiver is gone by
// then. The encoding keeps copies of the format options as they were at the call.
void EncodeInBackground(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, const Util::ImageUtils& converter,
                        const PictureCore::SettingsSave& settings, const QSize& previewSize, QObject* receiver,
                        std::function<void(const PreviewEncoding&)> done);

} // namespace Zantro::Varnel::Internal
