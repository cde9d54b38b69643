#pragma once

#include <QFontDatabase>
#include <QString>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelText::Test {

// The font of the text tests, copied into the test tree from fonts-dejavu-core at configure time.
// FONTCONFIG_FILE points at a configuration without font folders, so only the fonts a test
// registers exist: the results do not depend on what the machine has installed.
inline const QString FAMILY = QStringLiteral("DejaVu Sans");

// A second family, for texts in two families.
inline const QString SECOND_FAMILY = QStringLiteral("DejaVu Serif");

inline QString FontFile()
{
    return QStringLiteral(TEST_FONTS_DIR "/DejaVuSans.ttf");
}

inline const bool FONTCONFIG_SET = qputenv("FONTCONFIG_FILE", TEST_FONTS_DIR "/fonts.conf");

// Registers the test fonts once per executable.
inline void RegisterTestFonts()
{
    static const bool registered = [] {
        for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"})
            EXPECT_GE(QFontDatabase::addApplicationFont(QStringLiteral(TEST_FONTS_DIR "/") + name), 0) << name;
        return true;
    }();
    ASSERT_TRUE(registered);
    ASSERT_TRUE(QFontDatabase().families().contains(FAMILY));
}

} // namespace Zantro::Varnel::VarnelText::Test
