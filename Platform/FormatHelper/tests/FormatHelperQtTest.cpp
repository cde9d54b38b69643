/*
 * Checks the Qt-facing helpers against the real format table: file checks, filter texts and the
 * handling of save options. The expected strings spell out names, extensions and their order, so a
 * change to the table can require a change here. The last test covers the settings objects
 * themselves.
 */
#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Zantro::PictureUtil;

TEST(FormatHelperQtTest, CanOpenFileJudgesNameAndOptionallyExistence)
{
    QTemporaryDir folder;
    // The upper-case extension also shows that matching ignores case; the file stays empty, as its
    // content plays no part.
    const QString photo = folder.path() + "/Holiday.JPG";
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(FormatHelperQt::CanOpenFile(photo, true));
    // Differs from the created file only in case, so this expects a case-sensitive file system.
    EXPECT_FALSE(FormatHelperQt::CanOpenFile(folder.path() + "/holiday.jpg", true));
    // Only the text after the last dot counts, so a URL works without being fetched.
    EXPECT_TRUE(FormatHelperQt::CanOpenFile("https://example.org/a/Photo.PNG", false));
    EXPECT_TRUE(FormatHelperQt::CanOpenFile("/nowhere/Album.zpp", false));
    EXPECT_FALSE(FormatHelperQt::CanOpenFile("/nowhere/notes.txt", false));
    // The folder exists but is not a file.
    EXPECT_FALSE(FormatHelperQt::CanOpenFile(folder.path(), true));
}

TEST(FormatHelperQtTest, FiltersListTheTableExtensions)
{
    EXPECT_EQ(FormatHelperQt::GetSupportedFormatExtensionsForGroup(FormatHelper::FORMAT_PROJECT, ";"), "*.zpp");
    EXPECT_EQ(FormatHelperQt::GetSupportedFormatExtensionsForGroup(FormatHelper::FORMAT_TIFF, ";"), "*.tif;*.tiff");
    const QString images = FormatHelperQt::GetSupportedFormatExtensionsForGroup(FormatHelper::GROUP_ALL_IMAGES, " ");
    // "cr2" only opens, yet it belongs to the group of all images.
    EXPECT_TRUE(images.contains("*.jpg") && images.contains("*.cr2"));
    EXPECT_FALSE(images.contains("*.zpp"));
    EXPECT_TRUE(FormatHelperQt::GetSupportedFormatExtensionsForGroup("nothing", ";").isEmpty());

    EXPECT_EQ(FormatHelperQt::GetExtFilterForExtension(FormatHelper::SELECTION_EXTENTION, true), "Selection (*.zsel)");
    // For opening, one extension in any case brings every extension of its format.
    EXPECT_EQ(FormatHelperQt::GetExtFilterForExtension("TIF", false), "TIFF (*.tif *.tiff)");

    const QString save = FormatHelperQt::GetExtFilterForSaveDialog();
    EXPECT_TRUE(save.startsWith("JPEG (*.jpg"));
    EXPECT_FALSE(save.contains("*.cr2"));
    EXPECT_FALSE(FormatHelperQt::GetExtFilterForOpenImagesDialog(false).contains("*.zpp"));
    EXPECT_TRUE(FormatHelperQt::GetExtFilterForOpenImagesDialog(true).contains("*.zpp"));
    // The project keeps transparency too but must not appear among the image formats.
    EXPECT_EQ(FormatHelperQt::GetSupportsTransparencyFormats(), "PNG, TIFF, WebP");
}

TEST(FormatHelperQtTest, SaveSettingsKeepTheUsersOptions)
{
    auto jpeg = JpegFormatSettings::Create();
    jpeg->SetQuality(12);
    // The list starts with JPEG options alone, at a quality other than the default, so the later
    // lookups hit for JPEG and miss for TIFF.
    FormatSettingsList list{jpeg};

    FormatSettingsList forJpg = FormatHelperQt::SetSaveSettings("JPG", list);
    ASSERT_EQ(forJpg.size(), 1u);
    // Compares pointers: the very object from the list must come back, not an equal copy.
    EXPECT_EQ(forJpg[0], jpeg);
    FormatSettingsList forTiff = FormatHelperQt::SetSaveSettings("tif", list);
    ASSERT_EQ(forTiff.size(), 1u);
    EXPECT_EQ(forTiff[0]->GetClassId(), TiffFormatSettings::CLASS_ID);
    // PNG has no options, so the JPEG entry must not leak into the result.
    EXPECT_TRUE(FormatHelperQt::SetSaveSettings("png", list).empty());

    FormatSettingsList withTiff = FormatHelperQt::GetSaveOptionsDefault(FormatHelper::FORMAT_TIFF, list);
    EXPECT_EQ(withTiff.size(), 2u);
    // JPEG already has its entry, so no second one is added.
    EXPECT_EQ(FormatHelperQt::GetSaveOptionsDefault(FormatHelper::FORMAT_JPEG, list).size(), 1u);

    auto best = JpegFormatSettings::Create();
    best->SetQuality(1);
    FormatHelperQt::SetFormatSettingForFormat(withTiff, best, FormatHelper::FORMAT_JPEG);
    // Still two entries: the new JPEG settings took the old ones' place at index 0, and TIFF
    // stayed behind them.
    ASSERT_EQ(withTiff.size(), 2u);
    EXPECT_EQ(withTiff[0], best);
}

TEST(FormatHelperQtTest, ClonedSettingsChangeApart)
{
    auto tiff = TiffFormatSettings::Create();
    EXPECT_EQ(tiff->GetCompression(), Tiff::VAL_COMPRESSION_ALGORITHM_LZW);
    FormatSettingsPtr copy = tiff->CloneSettings();
    tiff->SetCompression(Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE);
    // The original changed after the copy was taken, and the copy must still hold LZW. The cast by
    // reference throws if the clone is of another class.
    EXPECT_EQ(dynamic_cast<TiffFormatSettings&>(*copy).GetCompression(), Tiff::VAL_COMPRESSION_ALGORITHM_LZW);
    // The copy starts its own count, held by this one pointer.
    EXPECT_EQ(copy->GetRefCount(), 1u);

    auto jpeg = JpegFormatSettings::Create();
    jpeg->SetQuality(99);
    // Beyond the poorest value, 99 ends at 32.
    EXPECT_EQ(jpeg->GetQuality(), 32);
}
