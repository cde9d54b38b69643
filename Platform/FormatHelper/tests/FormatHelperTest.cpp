/*
 * Checks the format table and its lookups by name, extension and codec id. The cases cover loose
 * matching of extensions, the difference between formats that open and those offered for saving,
 * and the properties that saving relies on. The final loop goes over the whole table, so new
 * formats are checked without adding a case.
 */
#include <FormatHelper/FormatHelper.h>

#include <gtest/gtest.h>

using Zantro::PictureUtil::FormatHelper;

TEST(FormatHelperTest, ExtensionsMatchInAnyCaseWithOrWithoutDot)
{
    const struct
    {
        const char* extension;
        // A reference is enough, since the format constants are static and outlive the table of
        // cases.
        const std::string& format;
    } cases[] = {
        {"jpg", FormatHelper::FORMAT_JPEG},    {"JPG", FormatHelper::FORMAT_JPEG},
        {".JpEg", FormatHelper::FORMAT_JPEG},  {"PNG", FormatHelper::FORMAT_PNG},
        {"Tif", FormatHelper::FORMAT_TIFF},    {"tiff", FormatHelper::FORMAT_TIFF},
        {"BMP", FormatHelper::FORMAT_BMP},     {"HEIC", FormatHelper::FORMAT_HEIF},
        {"nef", FormatHelper::FORMAT_RAW},     {"DNG", FormatHelper::FORMAT_RAW},
        {"GIF", FormatHelper::FORMAT_GIF},     {"zpp", FormatHelper::FORMAT_PROJECT},
        {"ZPP", FormatHelper::FORMAT_PROJECT},
    };
    for (const auto& c : cases) {
        // The name lookup and the description lookup must agree on every spelling.
        EXPECT_EQ(FormatHelper::GetFormatNameForExtension(c.extension), c.format) << c.extension;
        EXPECT_EQ(FormatHelper::GetFormatDescriptionForExtension(c.extension, false).first, c.format) << c.extension;
    }
    // "jpgx" and "j" catch matching by prefix; "." leaves nothing once its dot is dropped.
    for (const char* unknown : {"", "txt", "jpgx", "j", "."})
        EXPECT_TRUE(FormatHelper::GetFormatNameForExtension(unknown).empty()) << unknown;
}

TEST(FormatHelperTest, SavableLookupsSkipFormatsThatOnlyOpen)
{
    // The same extension is asked for twice: found among all formats, then unknown among the
    // savable ones.
    EXPECT_EQ(FormatHelper::GetFormatDescriptionForExtension("cr2", false).first, FormatHelper::FORMAT_RAW);
    EXPECT_TRUE(FormatHelper::GetFormatDescriptionForExtension("cr2", true).first.empty());
    // The hidden flag is what sets the two GIF answers apart.
    EXPECT_TRUE(FormatHelper::GetFormatDescriptionForCodec("gif", false).second.hidden);
    EXPECT_TRUE(FormatHelper::GetFormatDescriptionForCodec("gif", true).first.empty());
    // The switch to JPEG looks the format up by its name used as an extension.
    const auto& jpeg = FormatHelper::GetFormatDescriptionForExtension(FormatHelper::FORMAT_JPEG, true);
    EXPECT_EQ(jpeg.first, FormatHelper::FORMAT_JPEG);
    EXPECT_EQ(jpeg.second.extensions.front(), "jpg");
    // Leads back from the record's codec id to the same format, so the id must be unique among
    // savable formats up to this one.
    EXPECT_EQ(FormatHelper::GetFormatDescriptionForCodec(jpeg.second.codecId, true).first, FormatHelper::FORMAT_JPEG);
}

TEST(FormatHelperTest, TableAnswersWhatSavingAsks)
{
    const struct
    {
        const std::string& format;
        bool transparency;
        // Whether the record names any save options, not which ones.
        bool options;
    } cases[] = {
        {FormatHelper::FORMAT_JPEG, false, true},    {FormatHelper::FORMAT_PNG, true, false},
        {FormatHelper::FORMAT_BMP, false, false},    {FormatHelper::FORMAT_TIFF, true, true},
        {FormatHelper::FORMAT_PROJECT, true, false},
    };
    for (const auto& c : cases) {
        // Looking only among savable formats makes each row also prove that its format is offered
        // for saving, the project included.
        const auto& description = FormatHelper::GetFormatDescription(c.format, true);
        // Stops the test here, because an unknown format would give an empty record and the checks
        // below would say nothing useful.
        ASSERT_EQ(description.first, c.format);
        EXPECT_EQ(description.second.supportsTransparency, c.transparency) << c.format;
        EXPECT_EQ(!description.second.options.empty(), c.options) << c.format;
        EXPECT_FALSE(description.second.extensions.empty()) << c.format;
    }
    // Includes the hidden formats; a record without extensions would have no default to offer.
    for (const auto& [name, record] : FormatHelper::Formats()) {
        EXPECT_FALSE(record.codecId.empty()) << name;
        EXPECT_FALSE(record.extensions.empty()) << name;
    }
}
