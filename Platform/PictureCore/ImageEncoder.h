#pragma once

#include <PictureCore/PictureCoreExport.h>

#include <FormatHelper/FormatSettings.h>
#include <PictureCore/IImageMetadata.h>

#include <QByteArray>

#include <string>

class QImage;

namespace Zantro::PictureCore {

// The bytes the engine writes into a file of the format of `extension`: flattened onto white
// where the format has no transparency, with the format's options and, where the format keeps
// it, the metadata (null: none). Empty when the format cannot be written.
PICTURECORE_EXPORT QByteArray EncodeImage(const QImage& image, const std::string& extension,
                                          const PictureUtil::FormatSettingsList& formatSettings,
                                          const boost::intrusive_ptr<Proc::IImageMetadata>& metadata = {});

} // namespace Zantro::PictureCore
