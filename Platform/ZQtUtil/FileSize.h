#pragma once

#include <ZQtUtil/ZQtUtilExport.h>

#include <QString>

namespace Zantro::Util {

// How the unit of a formatted size is written.
enum class SizeUnit : int
{
    Short = 0, // "kB", "MB": what file managers show
    Iec = 1    // "KiB", "MiB"
};

// How many bytes make a kilobyte.
enum class KiloSize : int
{
    Binary = 1024,
    Decimal = 1000
};

// A readable file size such as "2.4 MB": bytes below a kilobyte as "512 bytes", larger sizes with
// `precision` digits after the point, in the C locale so that a shown size never depends on the
// user's number format.
ZQTUTIL_EXPORT QString FormatFileSize(quint64 bytes, int precision, SizeUnit unit, KiloSize kilo);

} // namespace Zantro::Util
