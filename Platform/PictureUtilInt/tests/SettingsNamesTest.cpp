/*
 * Checks that a settings name joins its parts with slashes, that an empty last part adds no slash,
 * and that letter case is kept.
 */
#include <PictureUtilInt/SettingsNames.h>

#include <gtest/gtest.h>

using Zantro::PictureUtil::Settings;

TEST(SettingsNamesTest, NameJoinsNonEmptyPartsAndKeepsCase)
{
    EXPECT_EQ(Settings::Name("Session", "Id", ""), "Session/Id");
    EXPECT_EQ(Settings::Name("OpenInFolder", "Value", "Zantro::Varnel::SaveDialog"),
              "OpenInFolder/Value/Zantro::Varnel::SaveDialog");
    EXPECT_NE(Settings::Name("Photo.JPG", "Path", ""), Settings::Name("photo.jpg", "Path", ""));
    EXPECT_EQ(Settings::Name("a", "b", "c"), Settings::Name("a", "b", "c"));
}
