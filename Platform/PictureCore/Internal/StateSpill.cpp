#include "StateSpill.h"

#include <PictureCore/PictureCoreException.h>

#include <ConfIface/PixFmtDescription.h>

#include <QFile>

#include <cstring>

namespace Zantro::PictureCore::Internal::StateSpill {

namespace {

constexpr char MAGIC[8] = {'S', 'V', 'S', 'P', 'I', 'L', 'L', '1'};

struct Header
{
    char magic[8];
    std::int32_t format;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t planes;
};

[[noreturn]] void Fail(const QString& path, const std::string& why)
{
    throw IOExceptionVarnel() << TagDescription("History state file " + path.toStdString() + ": " + why)
                              << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_SESSION);
}

const PixFmtDescription* Describe(int format)
{
    const PixFmtDescription* d = PixFmtDescription::Find(format);
    return d != nullptr && (d->GetFlags() & PixFmtDescription::FLAG_PALETTE) == 0 ? d : nullptr;
}

// Calls body(plane, row bytes, rows) for each plane of the format.
template <class Body>
void ForPlanes(const PixFmtDescription& d, const Conf::FrameInfo& info, const Body& body)
{
    for (int p = 0; p < d.GetPlaneCount(); ++p)
        body(p, std::size_t(d.GetPlanWidthSize(int(info.width), p)), int(d.GetPlanHeight(int(info.height), p)));
}

// Calls move(row pointer, bytes) over a plane's rows, once for all of them when they lie end to
// end; false from the first call that fails.
template <class Byte, class Move>
bool ForRows(Byte* data, std::size_t pitch, std::size_t rowBytes, int rows, const Move& move)
{
    if (pitch == rowBytes)
        return move(data, rowBytes * std::size_t(rows));
    for (int y = 0; y < rows; ++y)
        if (!move(data + pitch * std::size_t(y), rowBytes))
            return false;
    return true;
}

} // namespace

bool CanWrite(const Proc::IDataVideo& frame)
{
    return Describe(frame.GetPixFmt()) != nullptr && frame.GetExtraAlphaPlane(0).GetData() == nullptr &&
           frame.GetExtraAlphaPlane(1).GetData() == nullptr;
}

void Write(const QString& path, const Proc::IDataVideo& frame)
{
    const PixFmtDescription* d = Describe(frame.GetPixFmt());
    if (d == nullptr)
        Fail(path, "the pixel format has no fast form");
    const Conf::FrameInfo& info = frame.GetFrameInfo();
    Header header{};
    std::memcpy(header.magic, MAGIC, sizeof(MAGIC));
    header.format = frame.GetPixFmt();
    header.width = info.width;
    header.height = info.height;
    header.planes = std::uint32_t(d->GetPlaneCount());

    // No sync and no temporary name: the file matters only to this process, and a short one is
    // refused on reading, its pixels still in memory.
    QFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(reinterpret_cast<const char*>(&header), sizeof(header)) == qint64(sizeof(header));
    ForPlanes(*d, info, [&](int p, std::size_t rowBytes, int rows) {
        const Proc::PlaneReadOnly plane = frame.GetConstPlane(p);
        written = written &&
                  ForRows(plane.GetData(), std::size_t(plane.GetPitch()), rowBytes, rows,
                          [&](const std::uint8_t* row, std::size_t bytes) {
                              return file.write(reinterpret_cast<const char*>(row), qint64(bytes)) == qint64(bytes);
                          });
    });
    if (written && file.flush()) {
        file.close();
        return;
    }
    const QString error = file.errorString();
    file.close();
    file.remove();
    Fail(path, error.toStdString());
}

boost::intrusive_ptr<Proc::IDataVideo> Read(const QString& path, const EffectRunner& frames, PixFmt format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(path, file.errorString().toStdString());
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof(header)) != qint64(sizeof(header)) ||
        std::memcmp(header.magic, MAGIC, sizeof(MAGIC)) != 0)
        Fail(path, "not a history state");
    const PixFmtDescription* d = Describe(header.format);
    if (d == nullptr || std::uint32_t(d->GetPlaneCount()) != header.planes ||
        (format != PIX_FMT_NONE && header.format != format))
        Fail(path, "another pixel format than its state's");
    const Conf::FrameInfo info(header.width, header.height);
    std::uint64_t expected = sizeof(header);
    ForPlanes(*d, info, [&](int, std::size_t rowBytes, int rows) { expected += std::uint64_t(rowBytes) * rows; });
    if (std::uint64_t(file.size()) != expected)
        Fail(path, "cut short");

    boost::intrusive_ptr<Proc::IDataVideo> frame = frames.CreateFrame(PixFmt(header.format), info);
    bool read = true;
    ForPlanes(*d, info, [&](int p, std::size_t rowBytes, int rows) {
        const Proc::PlaneWritable plane = frame->GetPlane(p);
        read = read && ForRows(plane.GetData(), std::size_t(plane.GetPitch()), rowBytes, rows,
                               [&](std::uint8_t* row, std::size_t bytes) {
                                   return file.read(reinterpret_cast<char*>(row), qint64(bytes)) == qint64(bytes);
                               });
    });
    if (!read)
        Fail(path, file.errorString().toStdString());
    return frame;
}

} // namespace Zantro::PictureCore::Internal::StateSpill
