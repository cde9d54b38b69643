#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <string>

class QString;

namespace Zantro::Util {

// Texts cross library boundaries as UTF-8 std::string; these are the one conversion at the Qt edge.
ZQTUTIL_EXPORT QString Utf8ToQString(const std::string& text);
ZQTUTIL_EXPORT std::string QStringToUtf8(const QString& text);

} // namespace Zantro::Util
