#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <PictureCore/IPictureCore.h>

#include <CoreIface/Exception.h>
#include <ServiceHub/ServiceHub.h>

#include <QDir>
#include <QTemporaryDir>

namespace Zantro::Fuzz {
namespace {

// Small limits: a crafted project must be refused before it takes much memory.
constexpr std::uint64_t PIXEL_LIMIT = 4096 * 4096;
constexpr std::uint64_t MEMORY_LIMIT = std::uint64_t(256) << 20;

} // namespace

int FuzzProjectReader(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        EnsureApplication();
        // The converter the engine reads states through; the effect libraries play no part.
        Core::ServiceHub::Instance().Initialize({"EngineEffects"});
        return true;
    }();
    (void)ready;
    const QTemporaryDir folder;
    Check(folder.isValid(), "no temporary folder");
    const QDir root(folder.path());
    const QString project = root.filePath(QStringLiteral("project.zpp"));
    {
        QFile file(project);
        Check(file.open(QIODevice::WriteOnly) && file.write(Bytes(data, size)) == qint64(size),
              "the project cannot be written");
    }
    PictureCore::IPictureCore::Initializer init;
    init.path = ioPath(project.toStdString());
    init.sessionFolder = ioPath(root.filePath(QStringLiteral("session")).toStdString() + "/");
    init.processingPixelLimit = PIXEL_LIMIT;
    init.decodePixelLimit = PIXEL_LIMIT;
    init.memoryLimit = MEMORY_LIMIT;
    init.historyMemoryBudget = MEMORY_LIMIT;
    try {
        const auto engine = PictureCore::IPictureCore::Create(init);
        const Conf::FrameInfo frame = engine->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
        Check(frame.width > 0 && frame.height > 0, "an opened project has no picture");
    } catch (const Exception&) {
        // Refused with the engine's own errors; anything else escapes to the fuzzer. A refused
        // project leaves nothing of itself behind.
        const QDir session(root.filePath(QStringLiteral("session")));
        Check(!session.exists() || session.isEmpty(), "a refused project left files in its session folder");
    }
    // Whatever the archive names, nothing lands beside the session folder.
    const QStringList entries = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    Check(entries == QStringList{QStringLiteral("project.zpp")} ||
              entries == (QStringList{QStringLiteral("project.zpp"), QStringLiteral("session")}),
          "the project wrote beside its session folder");
    return 0;
}

} // namespace Zantro::Fuzz
