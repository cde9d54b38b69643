/*
 * Checks how a path and a time become a new file name. The call operator joins a piece (fixed
 * text, date, date with time or running number) to the base name or puts it in its place, and
 * keeps directory and extension. With running numbers the object holds a counter that moves on
 * with each call, so the order of calls matters until Reset.
 */
#include <VarnelUtil/DrawingTools/RenameSettings.h>

#include <QDateTime>

#include <gtest/gtest.h>

namespace Zantro::Varnel::Test {
namespace {

// One-digit month, day, minute and second show that the date pieces are padded with zeros.
const QDateTime TIME(QDate(2021, 3, 5), QTime(14, 7, 9));

TEST(RenameSettingsTest, RunningNumbersKeepTheirWidthAndRestartOnReset)
{
    // The text gives both the first value and the width: "007" is followed by 008, while "7"
    // further down is followed by 8.
    RenameSettings rename(QString(), QStringLiteral("007"));
    rename.SetMode(RenameRunningNumber).SetWhere(RenameSettings::After);
    EXPECT_TRUE(rename.IsMutable());
    EXPECT_EQ(rename(QStringLiteral("a/b/photo.jpg"), TIME), QStringLiteral("a/b/photo_007.jpg"));
    EXPECT_EQ(rename(QStringLiteral("a/b/photo.jpg"), TIME), QStringLiteral("a/b/photo_008.jpg"));
    rename.Reset();
    EXPECT_EQ(rename(QStringLiteral("a/b/photo.jpg"), TIME), QStringLiteral("a/b/photo_007.jpg"));

    rename.SetNumber(QStringLiteral("7"));
    EXPECT_EQ(rename(QStringLiteral("photo.jpg"), TIME), QStringLiteral("photo_7.jpg"));
    EXPECT_EQ(rename(QStringLiteral("photo.jpg"), TIME), QStringLiteral("photo_8.jpg"));
}

TEST(RenameSettingsTest, PiecesAndPlacements)
{
    const struct
    {
        RenameSettingsMode mode;
        RenameSettings::Where where;
        const char* path;
        const char* expected;
    } cases[] = {
        {RenameFixedText, RenameSettings::Before, "photo.png", "x_photo.png"},
        {RenameFixedText, RenameSettings::Replace, "photo.png", "x.png"},
        {RenameFixedText, RenameSettings::After, "dir/photo", "dir/photo_x"},
        {RenameDate, RenameSettings::After, "photo.jpg", "photo_2021_03_05.jpg"},
        {RenameDateTime, RenameSettings::After, "photo.jpg", "photo_2021_03_05-14_07_09.jpg"},
    };
    for (const auto& c : cases) {
        RenameSettings rename(QStringLiteral("x"), QStringLiteral("1"));
        rename.SetMode(c.mode).SetWhere(c.where);
        EXPECT_EQ(rename(QString::fromLatin1(c.path), TIME), QString::fromLatin1(c.expected)) << c.path;
    }
}

TEST(RenameSettingsTest, ValuesOutsideTheEnumerationsThrow)
{
    RenameSettings badMode(QStringLiteral("x"), QStringLiteral("1"));
    // The setter accepts the value 9, which is no enumerator; the exception comes only when a name
    // is built.
    badMode.SetMode(RenameSettingsMode(9));
    EXPECT_THROW(badMode(QStringLiteral("photo.jpg"), TIME), std::logic_error);
    RenameSettings badWhere(QStringLiteral("x"), QStringLiteral("1"));
    badWhere.SetWhere(RenameSettings::Where(9));
    EXPECT_THROW(badWhere(QStringLiteral("photo.jpg"), TIME), std::logic_error);
}

} // namespace
} // namespace Zantro::Varnel::Test
