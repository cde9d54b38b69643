/*
 * Formats byte counts through Qt's C locale.
 */
#include "FileSize.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace Zantro::Util {

QString FormatFileSize(quint64 bytes, int precision, SizeUnit unit, KiloSize kilo)
{
    QLocale::DataSizeFormats format = QLocale::DataSizeIecFormat;
    // Decimal takes precedence: with it, the unit argument has no effect.
    if (kilo == KiloSize::Decimal)
        format = QLocale::DataSizeSIFormat;
    else if (unit == SizeUnit::Short)
        format = QLocale::DataSizeTraditionalFormat;
    // Qt takes a signed count, so larger values are capped at 9223372036854775807 instead of
    // turning negative.
    return QLocale::c().formattedDataSize(qint64(std::min<quint64>(bytes, quint64(std::numeric_limits<qint64>::max()))),
                                          precision, format);
}

} // namespace Zantro::Util
