/*
 * Checks the file information dialog against real JPEG files whose Exif values are written by
 * exiftool and exiv2. A test writes a photo into its own folder, tags it where needed, and only
 * then opens a controller on it and builds the dialog. The dialog's table is copied into a Table
 * of label and value pairs, and the expectations run on that copy, by label or by row order. One
 * test goes below the dialog and compares the controller's property tree with exiv2's own listing,
 * and the last one looks at the window geometry instead of the rows.
 */
#include "FileTestSupport.h"

#include <VarnelUI/UI/FileInfo.h>

#include <ConfIface/FormatTags.h>
#include <FormatHelper/FormatHelper.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <ZQtUtil/FileSize.h>

#include <QDateTime>
#include <QFileInfo>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace Zantro::Varnel {
namespace {

using Proc::IImageMetadata;

// The dialog's rows as text, in display order. A vector keeps order and repeated labels visible;
// both are lost in Values().
struct Table
{
    // label, value; a separator row is ("-", "").
    std::vector<std::pair<QString, QString>> rows;

    // Drops the separators and keys the rest by label. emplace keeps the first row of a repeated
    // label, so a duplicate goes unnoticed here; Count() is the way to see it.
    std::map<QString, QString> Values() const
    {
        std::map<QString, QString> values;
        for (const auto& row : rows)
            if (row.first != "-")
                values.emplace(row);
        return values;
    }
    // Exact matches only. Count("-") gives the number of separators, which Values() leaves out.
    int Count(const QString& label) const
    {
        return int(std::count_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == label; }));
    }
};

// Copies the dialog's table by walking its rows once; later changes to the dialog do not reach the
// copy.
Table Read(FileInfo& dialog)
{
    Table table;
    auto* widget = dialog.findChild<QTableWidget*>("tableWidget");
    EXPECT_NE(widget, nullptr);
    for (int row = 0; row < widget->rowCount(); ++row) {
        // A row without an item in column 0 is taken for a separator, and it must then span both
        // columns.
        if (!widget->item(row, 0)) {
            EXPECT_EQ(widget->columnSpan(row, 0), 2) << row;
            table.rows.emplace_back("-", "");
        } else {
            table.rows.emplace_back(widget->item(row, 0)->text(), widget->item(row, 1)->text());
        }
    }
    return table;
}

class FileInfoTest : public Testing::FileTest
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so without both tools all tests of
        // this class are skipped, also the ones that call neither.
        if (!Testing::HasTools())
            GTEST_SKIP() << "exiftool or exiv2 is missing";
    }

    // Sets exact Exif values with exiv2 ("Exif.Photo.FNumber Rational 56/10").
    static void SetExif(const QString& path, const QStringList& settings)
    {
        // Builds one "-M" and "set ..." pair per setting, then the "mo" action and the file. Each
        // setting travels as a single argument without a shell, so its spaces need no quoting.
        QStringList arguments;
        for (const QString& setting : settings)
            arguments << "-M"
                      << "set " + setting;
        arguments << "mo" << path;
        Testing::RunTool("exiv2", arguments);
    }
};

TEST_F(FileInfoTest, ShowsTheFileAndTheExifOfATaggedPhotoInReadableForm)
{
    const QString path = WritePhoto("camera/IMG_0001.jpg", 300);
    // A "#" after a tag name makes exiftool take the raw number: Flash#=16 stores code 16, which
    // the dialog must turn into "No, compulsory".
    Testing::RunTool("exiftool", {"-q", "-overwrite_original", "-Make=Acme", "-Model=X100", "-FNumber=2.8",
                                  "-ExposureTime=1/200", "-ExifIFD:Flash#=16", "-ColorSpace#=65535", "-FocalLength=50",
                                  "-ISO=200", "-Contrast#=1", "-Sharpness#=1", "-EXIF:XResolution=72",
                                  "-EXIF:YResolution=72", "-EXIF:ResolutionUnit=inches", "-IFD0:Orientation#=1", path});
    // The same tag in the thumbnail's directory: shown once, with the main image's value.
    const QString thumbnail = WritePhoto("thumb.jpg");
    Testing::RunTool("exiftool", {"-q", "-overwrite_original", "-ThumbnailImage<=" + thumbnail, path});
    // The thumbnail's value differs from the main image's on purpose: with 3 here and 1 there, a
    // dialog that read the wrong directory would not show "Normal".
    Testing::RunTool("exiftool", {"-q", "-overwrite_original", "-IFD1:Orientation#=3", path});

    // The raw codes as exiftool reads them back.
    const QStringList raw = Testing::RunTool("exiftool", {"-n", "-s3", "-ExifIFD:Flash", "-ColorSpace", "-Contrast",
                                                          "-Sharpness", "-IFD0:Orientation", "-IFD1:Orientation", path})
                                .split('\n', Qt::SkipEmptyParts);
    // Proves that the tags were stored as intended before the dialog is judged. The values come in
    // the order of the options, so the last two are the main image's orientation and the
    // thumbnail's.
    ASSERT_EQ(raw, QStringList({"16", "65535", "1", "1", "1", "3"}));

    const auto controller = Open(path);
    const Conf::FrameInfo size =
        controller->GetVarnelDrawer()->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    // WritePhoto scales to 60 x 40; this also makes sure the picture is loaded before the dialog
    // reads its dimensions.
    ASSERT_EQ(size.width, 60u);
    FileInfo dialog(controller, nullptr);
    const Table table = Read(dialog);
    const std::map<QString, QString> values = table.Values();
    const QFileInfo file(path);
    // Labels and values are compared letter by letter with the dialog's text, so a changed wording
    // there must be changed here too.
    const std::map<QString, QString> expected = {
        {"Location", QDir::toNativeSeparators(file.absolutePath())},
        {"File Size", Util::FormatFileSize(quint64(file.size()), 1, Util::SizeUnit::Short, Util::KiloSize::Binary)},
        {"Dimensions", QString("60 \u00D7 40 pixels")},
        {"Format", QString::fromStdString(PictureUtil::FormatHelper::GetFormatNameForExtension("jpg"))},
        {"Camera maker", "Acme"},
        {"Camera model", "X100"},
        {"F number", "2.8"},
        {"ISO", "200"},
        {"Exposure time", "1/200 s"},
        {"Flash mode", "No, compulsory"},
        {"Focal length", "50 mm"},
        {"Orientation", "Normal"},
        {"Color space", "Uncalibrated"},
        {"Resulution unit", "inch"},
        // The document's resolution, from the JFIF header, not the Exif 72.
        {"X resolution", "300"},
        {"Y resolution", "300"},
        {"Contrast", "Soft"},
        {"Sharpness", "Soft"},
    };
    for (const auto& [label, value] : expected) {
        const auto found = values.find(label);
        // Stops before the end iterator would be dereferenced on the next line.
        ASSERT_NE(found, values.end()) << label.toStdString();
        EXPECT_EQ(found->second.toStdString(), value.toStdString()) << label.toStdString();
    }
    // Values() would hide a second row, so the thumbnail's orientation and the Exif resolution are
    // ruled out by counting.
    EXPECT_EQ(table.Count("Orientation"), 1);
    EXPECT_EQ(table.Count("X resolution"), 1);
    EXPECT_EQ(values.count("Date modified"), 1u);
    // Some file systems record no creation time; the row must then be missing rather than empty.
    EXPECT_EQ(values.count("Date created"), file.birthTime().isValid() ? 1u : 0u);

    // Main facts, then file times, camera and image, each after a separator.
    std::vector<QString> labels;
    for (const auto& row : table.rows)
        labels.push_back(row.first);
    // Keeps begin() + 5 below inside the vector.
    ASSERT_GE(labels.size(), 8u);
    EXPECT_EQ(std::vector<QString>(labels.begin(), labels.begin() + 5),
              std::vector<QString>({"Location", "File Size", "Dimensions", "Format", "-"}));
    // Three separators divide the rows into four groups.
    EXPECT_EQ(table.Count("-"), 3);
    EXPECT_EQ(dialog.windowTitle(), "IMG_0001.jpg File Info");
}

TEST_F(FileInfoTest, TheFileInformationCarriesExivsRawValuesUnderItsTagNames)
{
    const QString path = WritePhoto("raw.jpg");
    // The fractions are not in lowest terms: a reduced value (14/5, 1/200) or a formatted one
    // (2.8) would differ from the raw text expected below.
    SetExif(path, {"Exif.Photo.FNumber Rational 28/10", "Exif.Photo.ExposureTime Rational 10/2000",
                   "Exif.Photo.Flash Short 16", "Exif.Image.Make Ascii Acme"});
    std::map<std::string, std::string> exiv;
    for (const QString& line : Testing::RunTool("exiv2", {"-Pkv", path}).split('\n', Qt::SkipEmptyParts)) {
        // simplified() folds the padding between key and value into one space. Lines whose value
        // has several words give more than two parts and are left out; the four tags compared
        // below have one-word values.
        const QStringList parts = line.simplified().split(' ');
        if (parts.size() == 2 && parts[0].startsWith("Exif."))
            exiv[parts[0].section('.', 2).toStdString()] = parts[1].toStdString();
    }
    // Without this check an unparsed listing could pass, because operator[] gives an empty string
    // for a missing tag on both sides of the comparison below.
    ASSERT_EQ(exiv["FNumber"], "28/10");

    const Core::Property tree = Open(path)->GetFileInfo();
    const Core::Property* exif = tree.GetChild(IImageMetadata::EXIF);
    ASSERT_NE(exif, nullptr);
    std::map<std::string, std::string> shown;
    // emplace keeps the first entry of a tag name that occurs more than once.
    for (const Core::Property& entry : exif->GetChildren())
        shown.emplace(entry.GetChildValue(IImageMetadata::TAG_NAME), entry.GetChildValue(IImageMetadata::TEXT_VALUE));
    for (const char* tag : {"FNumber", "ExposureTime", "Flash", "Make"})
        EXPECT_EQ(shown[tag], exiv[tag]) << tag;

    const Core::Property* main = tree.GetChild(IImageMetadata::BASE_INFO_MAIN);
    ASSERT_NE(main, nullptr);
    const Core::Property* size = main->GetChild(Conf::FormatFileTags::TAG_FORMAT_FILE_SIZE);
    ASSERT_NE(size, nullptr);
    // The tree carries the exact number of bytes, while the dialog's "File Size" row is rounded
    // and has a unit.
    EXPECT_EQ(size->GetChildValue(IImageMetadata::VALUE), std::to_string(QFileInfo(path).size()));
}

// Writes one group of settings per photo and looks each label up in the dialog. Readable values
// are formatted, such as 56/10 as "5.6" and 500/10 as "50 mm", while a code or fraction without a
// readable form must leave no row at all.
TEST_F(FileInfoTest, ValuesThatCannotBeReadHideTheirRow)
{
    struct Case
    {
        QString setting;
        QString label;
        QString shown; // empty: no row
    };
    // One photo per column of values: a tag is written once per file.
    const std::vector<std::vector<Case>> photos = {
        {
            {"Exif.Photo.FNumber Rational 56/10", "F number", "5.6"},
            {"Exif.Photo.ExposureTime Rational 2/1", "Exposure time", "2 s"},
            {"Exif.Photo.FocalLength Rational 500/10", "Focal length", "50 mm"},
            {"Exif.Photo.FocalLengthIn35mmFilm Short 75", "Focal length in 35mm", "75 mm"},
            {"Exif.Photo.Flash Short 48", "Flash mode", "No, no flash function"},
            {"Exif.Photo.LightSource Short 255", "Light source", "Other light source"},
            {"Exif.Photo.SceneCaptureType Short 3", "Scene capture", "Night scene"},
            {"Exif.Photo.SubjectDistanceRange Short 2", "Subject distance range", "Close view"},
            {"Exif.Photo.Saturation Short 2", "Saturation", "High"},
            {"Exif.Photo.ExposureMode Short 2", "Exposure mode", "Auto bracket"},
            {"Exif.Photo.WhiteBalance Short 1", "White balance", "Manual"},
            {"Exif.Image.Orientation Short 8", "Orientation", "Rotated 90 degrees"},
            {"Exif.Photo.DigitalZoomRatio Rational 3/2", "Digital zoom", "3/2"},
        },
        {
            {"Exif.Photo.FNumber Rational 8/1", "F number", "8.0"},
            // An unlisted flash code, a zero denominator, an unlisted colour space: no raw text.
            {"Exif.Photo.Flash Short 2", "Flash mode", ""},
            {"Exif.Photo.ExposureTime Rational 1/0", "Exposure time", ""},
            {"Exif.Photo.FocalLength Rational 0/0", "Focal length", ""},
            {"Exif.Photo.ColorSpace Short 3", "Color space", ""},
            {"Exif.Photo.Contrast Short 2", "Contrast", "Hard"},
        },
    };
    int index = 0;
    for (const auto& cases : photos) {
        // The counter gives each group its own file, so no tags carry over from the group before.
        const QString path = WritePhoto(QString("values%1.jpg").arg(index++));
        QStringList settings;
        for (const Case& c : cases)
            settings << c.setting;
        SetExif(path, settings);
        FileInfo dialog(Open(path), nullptr);
        const std::map<QString, QString> values = Read(dialog).Values();
        for (const Case& c : cases) {
            const auto found = values.find(c.label);
            if (c.shown.isEmpty()) {
                // The message reads found only when the expectation fails, which is just when it
                // points to a real row.
                EXPECT_EQ(found, values.end()) << c.setting.toStdString() << " shows " << found->second.toStdString();
            } else {
                ASSERT_NE(found, values.end()) << c.setting.toStdString();
                EXPECT_EQ(found->second.toStdString(), c.shown.toStdString()) << c.setting.toStdString();
            }
        }
    }
}

TEST_F(FileInfoTest, APhotoWithoutExifShowsTheMainRowsAndTheFileTimes)
{
    const QString path = WritePhoto("plain.jpg");
    FileInfo dialog(Open(path), nullptr);
    const Table table = Read(dialog);
    std::vector<QString> labels;
    for (const auto& row : table.rows)
        labels.push_back(row.first);
    // Without camera and image groups a single separator remains, the one before the file times.
    std::vector<QString> expected = {"Location", "File Size", "Dimensions", "Format", "-"};
    if (QFileInfo(path).birthTime().isValid())
        expected.push_back("Date created");
    expected.push_back("Date modified");
    EXPECT_EQ(labels, expected);
}

TEST_F(FileInfoTest, TheDialogComesBackWithItsLastSizeAndPosition)
{
    const auto controller = Open(WritePhoto("geometry.jpg"));
    QRect last;
    {
        // The first dialog has to be gone before the second is built, since the test is about what
        // outlives it.
        FileInfo dialog(controller, nullptr);
        dialog.show();
        dialog.setGeometry(120, 90, 460, 610);
        // Reads back the geometry actually in force, so the comparison does not depend on the
        // window system granting the requested numbers.
        last = dialog.geometry();
    }
    FileInfo again(controller, nullptr);
    EXPECT_EQ(again.geometry().size(), last.size());
    EXPECT_EQ(again.geometry().topLeft(), last.topLeft());
}

} // namespace
} // namespace Zantro::Varnel
