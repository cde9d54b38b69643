/*
 * Copies one archive entry to a device while holding it to its declared size and checksum. On
 * failure, the chunks written so far stay in `out`, so the caller must discard them.
 */
#include "ZipEntry.h"

#include "Checksum.h"

#include <QIODevice>

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

namespace Zantro::PictureUtil {

bool CopyZipEntry(QuaZip& zip, QIODevice& out, std::uint64_t maxBytes, std::string& error)
{
    constexpr qint64 CHUNK = 1 << 20;
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info)) {
        error = "the archive is damaged";
        return false;
    }
    // Refused before reading starts; with the check in the loop this keeps the bytes written
    // within maxBytes.
    if (info.uncompressedSize > maxBytes) {
        error = "it is too large";
        return false;
    }
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly)) {
        error = "it cannot be read";
        return false;
    }
    std::uint64_t copied = 0;
    std::uint32_t crc = 0;
    while (true) {
        const QByteArray chunk = entry.read(CHUNK);
        // An empty chunk means either the end or a read error; the size and error checks after the
        // loop tell them apart.
        if (chunk.isEmpty())
            break;
        copied += std::uint64_t(chunk.size());
        if (copied > info.uncompressedSize) {
            error = "it holds more than it declares";
            return false;
        }
        crc = crc32(chunk.constData(), std::size_t(chunk.size()), crc);
        if (out.write(chunk) != chunk.size()) {
            error = "it cannot be written: " + out.errorString().toStdString();
            return false;
        }
    }
    // Closing comes before getZipError because minizip reports a checksum mismatch on close.
    entry.close();
    if (copied != info.uncompressedSize) {
        error = "it holds fewer bytes than it declares";
        return false;
    }
    if (std::uint32_t(crc) != info.crc || entry.getZipError() != UNZ_OK) {
        error = "its checksum does not match";
        return false;
    }
    return true;
}

} // namespace Zantro::PictureUtil
