/*
 * Finds unpacked resource files on disk and words the message about those that are missing.
 * FindInstalledResource does the lookup; MissingPacksMessage runs it for each item and turns the
 * names of the missing ones into feature words through PackWords. Nothing is cached between calls
 * except the word table, so a newly copied pack is seen at the next call.
 */
#include "InstalledResources.h"

#include <PathTools/PathTools.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <exception>
#include <map>

namespace Zantro::Varnel {

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP entries; otherwise translate finds no
// entry and returns the English text.
const char* const CONTEXT = "Zantro::Varnel::InstalledResources";
const char* const ONE_MISSING = QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources",
                                                  "This feature needs the model for %1, which is not installed. To "
                                                  "install it, copy its pack into the folder the program is in.");
const char* const SEVERAL_MISSING =
    QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources",
                      "This feature needs the models for %1, which are not installed. To install them, copy their "
                      "packs into the folder the program is in.");

// What each pack does, as the user knows the feature; packs of one feature share their words.
const std::map<QString, const char*>& PackWords()
{
    // Keys are compared with the item's name exactly, including case. The words are stored
    // untranslated, so each message follows the current language.
    static const std::map<QString, const char*> words = {
        {"DeepAdjuster256", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "automatic adjustment")},
        {"ImageQualityAssessment", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "image quality")},
        {"DeepEnhancerJedi", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "HDR lighting")},
        {"DeepEnhancerSyth", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "HDR lighting")},
        {"DeepHazeDetector256", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "haze detection")},
        {"DeepHorizonDetector", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "horizon detection")},
        {"DeepAligner", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "leveling")},
        {"DeepRestorerEntire", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "photo restoration")},
        {"DeepChromatron", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "colorization")},
        {"RiriDuzavavid512", QT_TRANSLATE_NOOP("Zantro::Varnel::InstalledResources", "automatic selection")},
    };
    return words;
}

// The unpacked file's name: an archive's extension is cut at its first dot.
QString UnpackedName(const DownloadableItem& item)
{
    // Drops any folder part, so the search beside the program uses the bare file name.
    return QFileInfo(item.ToString(true)).fileName();
}

} // namespace

QString FindInstalledResource(const DownloadableItem& item)
{
    // The program's folder is searched first, so a copy there wins over one in the resources
    // folder.
    const QString beside = QString::fromStdString(PictureUtil::FindBesideProgram(UnpackedName(item).toStdString()));
    if (!beside.isEmpty())
        return beside;
    try {
        const QString path = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(QDir::fromNativeSeparators(item.ToString(true)).toStdString()));
        // A directory of that name does not count as installed.
        return QFileInfo(path).isFile() ? path : QString();
    } catch (const std::exception&) {
        // A name that would leave the resources folder names no file of ours.
        return {};
    }
}

DownloadableItem ModelPack(const std::string& resourceName)
{
    return {QString::fromStdString(resourceName), QStringLiteral("dat.zip"), QStringLiteral("libraries")};
}

// If DeepEnhancerJedi and DeepEnhancerSyth are both missing, the two share "HDR lighting", so one
// entry remains and the singular text is used; with DeepAligner missing too, the list reads "HDR
// lighting, leveling" and the plural is chosen. With nothing missing, the singular text has an
// empty name, so the result makes sense only while a pack is absent.
QString MissingPacksMessage(const std::vector<DownloadableItem>& items)
{
    QStringList words;
    for (const DownloadableItem& item : items) {
        if (!FindInstalledResource(item).isEmpty())
            continue;
        const auto known = PackWords().find(item.name);
        // A pack without words of its own is named as it is.
        const QString said =
            known == PackWords().end() ? item.name : QCoreApplication::translate(CONTEXT, known->second);
        // Compared after translation, so the user never reads the same words twice.
        if (!words.contains(said))
            words << said;
    }
    const char* text = words.size() > 1 ? SEVERAL_MISSING : ONE_MISSING;
    return QCoreApplication::translate(CONTEXT, text).arg(words.join(QStringLiteral(", ")));
}

} // namespace Zantro::Varnel
