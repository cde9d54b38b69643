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
        const std::uint8_t* data = plane.GetData();
        const std::size_t pitch = std::size_t(plane.GetPitch());
        if (pitch == rowBytes) {
            written = written && file.write(reinterpret_cast<const char*>(data), qint64(rowBytes) * rows) ==
                                     qint64(rowBytes) * rows;
            return;
        }
        for (int y = 0; written && y < rows; ++y)
            written = file.write(reinterpret_cast<const char*>(data + pitch * std::size_t(y)), qint64(rowBytes)) ==
                      qint64(rowBytes);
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
        std::uint8_t* data = plane.GetData();
        const std::size_t pitch = std::size_t(plane.GetPitch());
        if (pitch == rowBytes) {
            read = read && file.read(reinterpret_cast<char*>(data), qint64(rowBytes) * rows) == qint64(rowBytes) * rows;
            return;
        }
        for (int y = 0; read && y < rows; ++y)
            read =
                file.read(reinterpret_cast<char*>(data + pitch * std::size_t(y)), qint64(rowBytes)) == qint64(rowBytes);
    });
    if (!read)
        Fail(path, file.errorString().toStdString());
    return frame;
}

} // namespace Zantro::PictureCore::Internal::StateSpill
