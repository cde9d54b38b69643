#include "InstalledResources.h"

#include <PathTools/PathTools.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <exception>

namespace Zantro::Varnel {

namespace {

const char* const CONTEXT = "Zantro::Varnel::InstalledResources";
const char* const ONE_MISSING = QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources",
                                                  "This feature needs the model pack %1, which is not installed. To "
                                                  "install it, copy %2 into %3.");
const char* const SEVERAL_MISSING =
    QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "This feature needs the model packs %1, which are not "
                                                            "installed. To install them, copy %2 into %3.");

// The unpacked file's name: an archive's extension is cut at its first dot.
QString UnpackedName(const DownloadableItem& item)
{
    return QFileInfo(item.ToString(true)).fileName();
}

} // namespace

QString FindInstalledResource(const DownloadableItem& item)
{
    const QString beside = QString::fromStdString(PictureUtil::FindBesideProgram(UnpackedName(item).toStdString()));
    if (!beside.isEmpty())
        return beside;
    try {
        const QString path = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(QDir::fromNativeSeparators(item.ToString(true)).toStdString()));
        return QFileInfo(path).isFile() ? path : QString();
    } catch (const std::exception&) {
        // A name that would leave the resources folder names no file of ours.
        return {};
    }
}

QString MissingPacksMessage(const std::vector<DownloadableItem>& items)
{
    QStringList names;
    QStringList files;
    for (const DownloadableItem& item : items)
        if (FindInstalledResource(item).isEmpty()) {
            names << item.name;
            files << UnpackedName(item);
        }
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(PictureUtil::GetProgramFolder()));
    const char* text = names.size() > 1 ? SEVERAL_MISSING : ONE_MISSING;
    return QCoreApplication::translate(CONTEXT, text)
        .arg(names.join(QStringLiteral(", ")), files.join(QStringLiteral(", ")), folder);
}

} // namespace Zantro::Varnel
