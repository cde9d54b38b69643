/*
 * Loads a whole file, parses it as JSON and picks the node that holds the configuration. A file
 * that does not open gives null and a warning, while unusable content throws, so callers can tell
 * the two apart.
 */
#include "ConfigDocument.h"

#include <ConfStore/ConfigException.h>

#include <PictureUtilInt/SerializerString.h>

#include <QFile>

#include <glog/logging.h>

namespace Zantro::ConfStore::Internal {

namespace {
const std::string CONFIG_NODE = "config";
}

PictureUtil::ConstSerializerPtr ReadConfigNode(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG(WARNING) << "Cannot read configuration " << path.toStdString() << ": " << file.errorString().toStdString();
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    const std::string name = path.toStdString();
    try {
        const std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
        // SerializerString::Create takes an empty string as a new, empty document, so an empty
        // file would otherwise pass as a configuration.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            throw ConfigException(name, "the file is empty");
        PictureUtil::ConstSerializerPtr root = PictureUtil::SerializerString::Create(text);
        if (!root->HasKey(CONFIG_NODE))
            return root;
        PictureUtil::ConstSerializerPtr config = root->GetChild(CONFIG_NODE);
        if (!config)
            throw ConfigException(name, "\"config\" is not an object");
        return config;
    } catch (const ConfigException&) {
        // A ConfigException is also a JsonException; without this handler the next one would wrap
        // it and repeat the "Bad configuration" prefix.
        throw;
    } catch (const JsonException& e) {
        throw ConfigException(name, GetDescription(e));
    }
}

} // namespace Zantro::ConfStore::Internal
