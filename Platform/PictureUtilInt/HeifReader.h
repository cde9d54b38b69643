#pragma once

#include <PictureUtilInt/PictureUtilIntExport.h>

#include <CoreIface/IoPath.h>

#include <QByteArray>
#include <QSize>

#include <memory>
#include <string>

class QImage;

namespace Zantro::PictureUtil {

// Reads the primary picture of a HEIF file through libheif, in display orientation (the file's
// rotation and mirroring applied). Like QImageReader, the size is known before the pixels are
// decoded, so callers can refuse a picture before it takes memory.
class PICTUREUTILINT_EXPORT HeifReader
{
public:
    // Whether the file starts like a HEIF file that libheif can decode.
    static bool IsHeif(const ioPath& path);
    // The same for a file's first bytes, of which the check reads at most HEAD_SIZE.
    static constexpr int HEAD_SIZE = 12;
    static bool IsHeif(const QByteArray& head);

    // Opens the file and its primary picture; see IsOpen.
    explicit HeifReader(const ioPath& path);
    // The same for a whole file in memory (the reader keeps a reference to it).
    explicit HeifReader(const QByteArray& file);
    ~HeifReader();
    HeifReader(const HeifReader&) = delete;
    HeifReader& operator=(const HeifReader&) = delete;

    bool IsOpen() const;
    // Why opening or the last Read failed.
    const std::string& ErrorString() const;
    // The primary picture's size; invalid when the file is not open.
    QSize Size() const;
    bool HasAlpha() const;

    // The primary picture as ARGB32 (with alpha) or RGB32. With atLeast not empty, the smallest
    // thumbnail stored in the file that is at least that large in both directions is decoded
    // instead, when there is one. A null image when decoding fails.
    QImage Read(QSize atLeast = QSize());

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::PictureUtil
