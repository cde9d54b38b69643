/*
 * Converts text between QString and UTF-8 std::string, passing explicit lengths both ways so that
 * embedded null characters are kept.
 */
#include "StringConversions.h"

#include <QByteArray>
#include <QString>

namespace Zantro::Util {

QString Utf8ToQString(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string QStringToUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace Zantro::Util
