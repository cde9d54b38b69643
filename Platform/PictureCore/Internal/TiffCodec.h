#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <string>

namespace Zantro::PictureCore::Internal {

// TIFF through libtiff: one strip-organised RGB picture (RGBA, unassociated alpha, when the
// image has an alpha channel), 8 bits a sample.
class TiffCodec
{
public:
    // compression: one of the PictureUtil::Tiff::VAL_COMPRESSION_ALGORITHM_ values; LZW and
    // Deflate use the horizontal predictor. dotsPerMeter, across and down, is written in dots per
    // inch; none where it is empty. Empty, with the reason in error, when libtiff fails or the
    // compression is unknown.
    static QByteArray Encode(const QImage& image, const std::string& compression, QSize dotsPerMeter,
                             std::string& error);
};

} // namespace Zantro::PictureCore::Internal
