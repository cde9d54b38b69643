/*
 * Adds a user file, kept per name, to the reading of a configuration. BaseConfig::Parse calls
 * Deliver, which passes on the node it was given and then, for group readers, the saved presets
 * info; SavePresetsInfo writes that info. Both get the path from PresetsInfoPath, so a reader must
 * use the name under which the info was saved.
 */
#include "PresetConfig.h"

#include "IParserConfigGroup.h"
#include "Internal/ConfigDocument.h"

#include <PictureUtilInt/SerializerString.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <glog/logging.h>

namespace Zantro::ConfStore {

PresetConfig::PresetConfig(std::string name) : name_(std::move(name)) {}

PresetConfig::~PresetConfig() = default;

QString PresetConfig::PresetsInfoPath(const std::string& name)
{
    QString fileName = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
    // "Zantro::Tool::Panel" becomes "Zantro__Tool__Panel". Slashes are replaced too, so a name
    // cannot add folders. A different pattern would no longer find files saved under the old one.
    fileName.replace(QRegularExpression("[^A-Za-z0-9_.-]"), "_");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath("PresetsInfo/" + fileName + ".json");
}

bool PresetConfig::SavePresetsInfo(const std::string& name, const PictureUtil::ISerializableBase& object)
{
    // The cast gives null for an object that is no group reader, which is then saved without this
    // check.
    if (const auto* groups = dynamic_cast<const IParserConfigGroup*>(&object); groups && !groups->HasPresetsInfo()) {
        LOG(ERROR) << "The presets info of " << name << " was never loaded; the saved one is kept";
        return false;
    }
    const QString path = PresetsInfoPath(name);
    // Fill does not create folders, so the first save depends on this; mkpath also succeeds when
    // the folder exists.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        LOG(ERROR) << "Cannot create the folder of " << path.toStdString();
        return false;
    }
    return Fill(object, path.toStdString());
}

void PresetConfig::Deliver(IParserConfigBase& parser, const PictureUtil::ConstSerializerPtr& node) const
{
    // If this throws, the user file is neither read nor moved.
    BaseConfig::Deliver(parser, node);
    auto* groups = dynamic_cast<IParserConfigGroup*>(&parser);
    if (!groups)
        return;
    const QString path = PresetsInfoPath(name_);
    PictureUtil::ConstSerializerPtr info;
    if (QFileInfo::exists(path)) {
        try {
            info = Internal::ReadConfigNode(path);
        } catch (const std::exception& e) {
            // A damaged user file must not cost the tool its shipped presets, nor be written over
            // by the next save: it is set aside, where the user's presets can still be recovered.
            const QString aside = path + ".damaged";
            // QFile::rename does not overwrite, so an older ".damaged" file has to go first; just
            // the latest one is kept.
            QFile::remove(aside);
            const bool kept = QFile::rename(path, aside);
            LOG(ERROR) << "Ignoring saved presets info: " << e.what()
                       << (kept ? "; kept as " + aside.toStdString() : std::string("; it could not be set aside"));
        }
    }
    // Missing, unreadable and damaged files all leave info null and end up as an empty node, so
    // readers need no null check.
    groups->ParseAdditionalInfo(info ? info : PictureUtil::SerializerString::Create(std::string()));
}

} // namespace Zantro::ConfStore
