/*
 * Checks that text turns into a Position only on an exact match, case and spaces included, and
 * that other text gives None.
 */
#include <Interfaces/Position.h>

#include <QString>

#include <gtest/gtest.h>

using Zantro::Varnel::Position;
using Zantro::Varnel::PositionFromString;

TEST(Position, FromStringMatchesTheTextFormExactly)
{
    const std::pair<const char*, Position> cases[] = {
        {"Position::None", Position::None},
        {"Position::Bottom", Position::Bottom},
        {"Position::Top", Position::Top},
        {"Position::Left", Position::Left},
        {"Position::Right", Position::Right},
        {"position::left", Position::None},
        {"Left", Position::None},
        {"Position::Left ", Position::None},
        {"", Position::None},
        {"Position::Centre", Position::None},
    };
    // The quotes make a trailing space visible in a failure message.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PositionFromString(QString::fromUtf8(text)), expected) << '"' << text << '"';
    // Pins the number behind Left, whose change the comparisons by name would not notice.
    EXPECT_EQ(static_cast<int>(PositionFromString("Position::Left")), 4);
}
