/*
 * Turns the text form of a tip's side into its enum value by a table lookup.
 */
#include "Position.h"

#include <QString>

#include <map>

namespace Zantro::Varnel {

Position PositionFromString(const QString& text)
{
    // Built once, on the first call, and only read afterwards.
    static const std::map<QString, Position> positions = {
        {QStringLiteral("Position::None"), Position::None},   {QStringLiteral("Position::Bottom"), Position::Bottom},
        {QStringLiteral("Position::Top"), Position::Top},     {QStringLiteral("Position::Left"), Position::Left},
        {QStringLiteral("Position::Right"), Position::Right},
    };
    const auto it = positions.find(text);
    // "Position::Left" gives Left (4), while "Left" gives None, so a caller can't tell unknown
    // text from "Position::None".
    return it == positions.end() ? Position::None : it->second;
}

} // namespace Zantro::Varnel
