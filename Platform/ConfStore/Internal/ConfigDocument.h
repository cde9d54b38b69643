#pragma once

#include <PictureUtilInt/ISerializer.h>

#include <QString>

#include <string>

namespace Zantro::ConfStore::Internal {

// The configuration node of the JSON file at path, or null when the file is missing or cannot be
// read. Throws ConfigException when its content is not a configuration.
PictureUtil::ConstSerializerPtr ReadConfigNode(const QString& path);

} // namespace Zantro::ConfStore::Internal
