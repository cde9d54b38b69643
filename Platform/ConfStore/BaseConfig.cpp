/*
 * Resolves a module and file name to a path, reads the configuration node there and hands it to a
 * parser, or writes an object out as such a document. Parse runs Locate, Internal::ReadConfigNode
 * and then the virtual Deliver, which lets a subclass add steps once the node is read. Deliver
 * runs inside Parse's try block, so its exceptions follow throwOnError too.
 */
#include "BaseConfig.h"

#include "IParserConfigBase.h"
#include "Internal/ConfigDocument.h"

#include <PictureUtilInt/SerializerString.h>

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Zantro::ConfStore {
namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

BaseConfig::BaseConfig() = default;
BaseConfig::~BaseConfig() = default;

QString BaseConfig::Locate(const std::string& module, const std::string& file)
{
    const QString path = FromUtf8(file);
    if (module.empty() || path.startsWith(":/") || QDir::isAbsolutePath(path))
        return path;
    return ResourcePath(module, file, "configs");
}

QString BaseConfig::ResourcePath(const std::string& module, const std::string& name, const std::string& folder)
{
    // The arg overload with several arguments fills the places in one pass, so a "%1" inside a
    // name is not replaced in turn.
    return QStringLiteral(":/%1/%2/%3").arg(FromUtf8(module), FromUtf8(folder), FromUtf8(name));
}

bool BaseConfig::Parse(IParserConfigBase& parser, const std::string& module, const std::string& file,
                       bool throwOnError) const
{
    const QString path = Locate(module, file);
    try {
        PictureUtil::ConstSerializerPtr node = Internal::ReadConfigNode(path);
        // Null means the file could not be opened, which ReadConfigNode has logged; this is false
        // even with throwOnError.
        if (!node)
            return false;
        Deliver(parser, node);
        return true;
    } catch (boost::exception& e) {
        // Keeps a file name attached deeper down, as ConfigException does, and adds the path only
        // where none is present.
        if (!boost::get_error_info<TagFilename>(e))
            e << TagFilename(path.toStdString());
        if (throwOnError)
            throw;
        LOG(ERROR) << "Cannot parse configuration " << path.toStdString() << ": " << boost::diagnostic_information(e);
    } catch (const std::exception& e) {
        if (throwOnError)
            throw;
        LOG(ERROR) << "Cannot parse configuration " << path.toStdString() << ": " << e.what();
    }
    return false;
}

void BaseConfig::Deliver(IParserConfigBase& parser, const PictureUtil::ConstSerializerPtr& node) const
{
    parser.Deserialize(node);
}

bool BaseConfig::Fill(const PictureUtil::ISerializableBase& object, const std::string& path)
{
    std::string text;
    try {
        PictureUtil::SerializerPtr root = PictureUtil::SerializerString::Create(text);
        PictureUtil::SerializerPtr config = root->CreateChild("config");
        config->SetInt64("schemaVersion", 0);
        object.Serialize(config);
    } catch (const std::exception& e) {
        // Nothing on disk has been touched yet, so a failing Serialize leaves an existing file as
        // it was.
        LOG(ERROR) << "Cannot write configuration " << path << ": " << e.what();
        return false;
    }
    QSaveFile file(FromUtf8(path));
    // A short write counts as failure and stops the chain before commit, without which QSaveFile
    // leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        LOG(ERROR) << "Cannot write configuration " << path << ": " << file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace Zantro::ConfStore
