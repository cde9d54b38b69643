/*
 * Builds a modal, read-only table of facts about the current picture. The constructor takes the
 * frame size and resolution from the drawer and a property tree from the controller. The
 * collecting methods turn that tree into labelled rows grouped by section, running raw metadata
 * text through small converters chosen per tag. They also return how many table rows they need,
 * separators included, and Fill() lays the sections out and reports where the separators fell, so
 * that a delegate can draw lines there. Drawer values and the tag table must therefore be ready
 * before collecting, and collecting must be done before filling.
 */
#include "FileInfo.h"

#include <VarnelUtil/Utils/StyleProvider.h>

#include <ConfIface/FormatTags.h>
#include <CoreIface/IoPath.h>
#include <CoreIface/Property.h>
#include <CoreIface/Ratio.h>
#include <FormatHelper/FormatHelper.h>
#include <Interfaces/IWorkspaceController.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsCore.h>
#include <ZQtUtil/FileSize.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <iomanip>
#include <locale>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace Zantro::Varnel {

namespace {

using Proc::IImageMetadata;

namespace ItemLoc {

// Code to text, per table name ("Flash", "Orientation", ...).
using ValueNames = std::map<std::string, std::map<int, QString>>;

// Turns a raw metadata value into the text shown; false when the value cannot be shown.
class ValueConverterBase
{
public:
    explicit ValueConverterBase(std::string parameter) : parameter(std::move(parameter)) {}
    // Works on value in place, so converters can be chained, each one reading what the one before
    // it wrote. After false the caller discards the value and runs no further converter.
    virtual bool Convert(std::string& value) = 0;
    virtual ~ValueConverterBase() = default;

protected:
    // Its meaning depends on the subclass: the suffix for ValueConverterConcat, the table name for
    // ValueConverterReplace, and unused in the two ratio converters.
    std::string parameter;
};
using ConverterPtr = std::shared_ptr<ValueConverterBase>;

// Appends a fixed suffix, such as a unit. It cannot fail and inserts no space of its own, so the
// suffix has to bring one.
class ValueConverterConcat : public ValueConverterBase
{
public:
    using ValueConverterBase::ValueConverterBase;
    bool Convert(std::string& value) override
    {
        value += parameter;
        return true;
    }
};

// Writes a ratio as a decimal number with a fixed count of digits: 28 over 10 with one digit
// becomes "2.8". Text that is not a ratio makes it fail.
class ValueConverterRatioToDecimal : public ValueConverterBase
{
public:
    explicit ValueConverterRatioToDecimal(int digits) : ValueConverterBase({}), digits(digits) {}
    bool Convert(std::string& value) override
    {
        try {
            Core::Ratio ratio;
            if (!Core::RatioFromString(value, ratio))
                return false;
            std::ostringstream text;
            // The classic locale keeps the decimal point a dot and adds no digit grouping,
            // whatever global locale the program has set.
            text.imbue(std::locale::classic());
            text << std::fixed << std::setprecision(digits) << double(ratio.numerator()) / double(ratio.denominator());
            value = text.str();
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    int digits;
};

// Writes a ratio with denominator 1 as a plain whole number, so 50 over 1 becomes "50"; other
// ratios stay in ratio form, which suits short exposure times better than a rounded decimal.
class ValueConverterReduce : public ValueConverterBase
{
public:
    ValueConverterReduce() : ValueConverterBase({}) {}
    bool Convert(std::string& value) override
    {
        try {
            Core::Ratio ratio;
            if (!Core::RatioFromString(value, ratio))
                return false;
            value = ratio.denominator() == 1 ? std::to_string(ratio.numerator()) : Core::StringFromRatio(ratio);
            return true;
        } catch (...) {
            return false;
        }
    }
};

// Looks a numeric code up in one named table and puts its text in place of the number. An unknown
// table, an unlisted code or text that is not a number gives false, and the row is then left out
// rather than shown as a bare code.
class ValueConverterReplace : public ValueConverterBase
{
public:
    ValueConverterReplace(std::string table, std::shared_ptr<const ValueNames> names)
        : ValueConverterBase(std::move(table)), names(std::move(names))
    {}
    bool Convert(std::string& value) override
    {
        try {
            const auto table = names->find(parameter);
            if (table == names->end())
                return false;
            // std::stoi throws on text without a leading number and on values out of range; the
            // handler below turns both into false.
            const auto name = table->second.find(std::stoi(value));
            if (name == table->second.end())
                return false;
            value = name->second.toStdString();
            return true;
        } catch (...) {
            return false;
        }
    }

private:
    // Shared by the replace converters, which keep the tables alive after the function that built
    // them has returned.
    std::shared_ptr<const ValueNames> names;
};

// How one metadata tag is shown. The converters run in list order, and an empty list shows the
// text unchanged.
struct TagRow
{
    int section;
    QString label;
    std::vector<ConverterPtr> converters;
};
using TagTable = std::map<std::string, TagRow>;

} // namespace ItemLoc

// The values are sort keys as well as names: sections are kept in a std::map, so a lower number is
// shown further up. A new section's number decides its place, and the gaps leave room for one
// between others.
enum Section
{
    SECTION_MAIN = 0,
    SECTION_TIME = 10,
    SECTION_CAMERA = 30,
    SECTION_IMAGE = 40
};

// Builds the code tables used by ValueConverterReplace. The keys must match the names passed to
// replace() in MakeTagTable(), since a misspelt one just makes the row disappear. The texts are
// translated when this runs, so they keep the language in force at that moment.
std::shared_ptr<const ItemLoc::ValueNames> MakeValueNames()
{
    auto names = std::make_shared<ItemLoc::ValueNames>();
    auto& n = *names;
    n["Orientation"] = {{1, QObject::tr("Normal")},
                        {2, QObject::tr("Flipped horizontally")},
                        {3, QObject::tr("Rotated 180 degrees")},
                        {4, QObject::tr("Flipped vertically")},
                        {5, QObject::tr("Flipped vertically and rotated 90 degrees")},
                        {6, QObject::tr("Rotated 270 degrees")},
                        {7, QObject::tr("Flipped vertically and rotated 270 degrees")},
                        {8, QObject::tr("Rotated 90 degrees")}};
    n["LightSource"] = {{0, QObject::tr("Unknown")},
                        {1, QObject::tr("Daylight")},
                        {2, QObject::tr("Fluorescent")},
                        {3, QObject::tr("Tungsten (incandescent light)")},
                        {4, QObject::tr("Flash")},
                        {9, QObject::tr("Fine weather")},
                        {10, QObject::tr("Cloudy weather")},
                        {11, QObject::tr("Shade")},
                        {12, QObject::tr("Daylight fluorescent (D 5700 - 7100K)")},
                        {13, QObject::tr("Day white fluorescent (N 4600 - 5400K)")},
                        {14, QObject::tr("Cool white fluorescent (W 3900 - 4500K)")},
                        {15, QObject::tr("White fluorescent (WW 3200 - 3700K)")},
                        {17, QObject::tr("Standard light A")},
                        {18, QObject::tr("Standard light B")},
                        {19, QObject::tr("Standard light C")},
                        {20, QObject::tr("D55")},
                        {21, QObject::tr("D65")},
                        {22, QObject::tr("D75")},
                        {23, QObject::tr("D50")},
                        {24, QObject::tr("ISO studio tungsten")},
                        {255, QObject::tr("Other light source")}};
    n["SceneCaptureType"] = {{0, QObject::tr("Standard")},
                             {1, QObject::tr("Landscape")},
                             {2, QObject::tr("Portrait")},
                             {3, QObject::tr("Night scene")}};
    n["SubjectDistanceRange"] = {{0, QObject::tr("Unknown")},
                                 {1, QObject::tr("Macro")},
                                 {2, QObject::tr("Close view")},
                                 {3, QObject::tr("Distant view")}};
    n["ColorSpace"] = {{1, QObject::tr("sRGB")}, {2, QObject::tr("Adobe RGB")}, {65535, QObject::tr("Uncalibrated")}};
    // Not named after a tag because two share it: Contrast and Sharpness.
    n["NormalSoftHard"] = {{0, QObject::tr("Normal")}, {1, QObject::tr("Soft")}, {2, QObject::tr("Hard")}};
    n["Saturation"] = {{0, QObject::tr("Normal")}, {1, QObject::tr("Low")}, {2, QObject::tr("High")}};
    n["ExposureMode"] = {{0, QObject::tr("Auto")}, {1, QObject::tr("Manual")}, {2, QObject::tr("Auto bracket")}};
    n["WhiteBalance"] = {{0, QObject::tr("Auto")}, {1, QObject::tr("Manual")}};
    n["ResolutionUnit"] = {{1, QObject::tr("none")}, {2, QObject::tr("inch")}, {3, QObject::tr("cm")}};
    // The codes are sums of flags, but the lookup is by whole number. For example 89 is 64
    // (red-eye reduction) + 24 (auto) + 1 (fired). A combination without an entry, such as 2, is
    // not taken apart, and its row is left out.
    n["Flash"] = {{0, QObject::tr("No flash")},
                  {1, QObject::tr("Fired")},
                  {5, QObject::tr("Fired, return light not detected")},
                  {7, QObject::tr("Fired, return light detected")},
                  {8, QObject::tr("Yes, did not fire")},
                  {9, QObject::tr("Yes, compulsory")},
                  {13, QObject::tr("Yes, compulsory, return light not detected")},
                  {15, QObject::tr("Yes, compulsory, return light detected")},
                  {16, QObject::tr("No, compulsory")},
                  {20, QObject::tr("No, did not fire, return light not detected")},
                  {24, QObject::tr("No, auto")},
                  {25, QObject::tr("Yes, auto")},
                  {29, QObject::tr("Yes, auto, return light not detected")},
                  {31, QObject::tr("Yes, auto, return light detected")},
                  {32, QObject::tr("No flash function")},
                  {48, QObject::tr("No, no flash function")},
                  {65, QObject::tr("Yes, red-eye reduction")},
                  {69, QObject::tr("Yes, red-eye reduction, return light not detected")},
                  {71, QObject::tr("Yes, red-eye reduction, return light detected")},
                  {73, QObject::tr("Yes, compulsory, red-eye reduction")},
                  {77, QObject::tr("Yes, compulsory, red-eye reduction, return light not detected")},
                  {79, QObject::tr("Yes, compulsory, red-eye reduction, return light detected")},
                  {80, QObject::tr("No, red-eye reduction")},
                  {88, QObject::tr("No, auto, red-eye reduction")},
                  {89, QObject::tr("Yes, auto, red-eye reduction")},
                  {93, QObject::tr("Yes, auto, red-eye reduction, return light not detected")},
                  {95, QObject::tr("Yes, auto, red-eye reduction, return light detected")}};
    return names;
}

// Maps tag names to their section, label and converters. It also acts as the filter for
// CollectGroup(): a tag without an entry here is never shown by it. Adding a row takes one entry,
// plus a table in MakeValueNames() if its value is a code.
ItemLoc::TagTable MakeTagTable(const std::shared_ptr<const ItemLoc::ValueNames>& names)
{
    using namespace ItemLoc;
    // The leading space is part of the translated text and separates number and unit, as in "50
    // mm".
    const std::string mm = QObject::tr(" mm").toStdString();
    const std::string s = QObject::tr(" s").toStdString();
    const auto concat = [](const std::string& suffix) {
        return std::make_shared<ValueConverterConcat>(suffix);
    };
    const auto reduce = [] {
        return std::make_shared<ValueConverterReduce>();
    };
    // Capturing names by reference is fine because the lambda is used only inside this function;
    // each converter it makes holds its own shared pointer.
    const auto replace = [&names](const std::string& table) {
        return std::make_shared<ValueConverterReplace>(table, names);
    };
    using Tags = Conf::FormatFileTags;
    // Where two converters are listed, reduce() has to come before concat(): once a unit is
    // attached, the text is no longer a plain ratio to parse.
    return {
        {Tags::TAG_FILE_CREATE_TIME, {SECTION_TIME, QObject::tr("Date created"), {}}},
        {Tags::TAG_FILE_MODIFY_TIME, {SECTION_TIME, QObject::tr("Date modified"), {}}},
        {"Make", {SECTION_CAMERA, QObject::tr("Camera maker"), {}}},
        {"Model", {SECTION_CAMERA, QObject::tr("Camera model"), {}}},
        {"FNumber", {SECTION_CAMERA, QObject::tr("F number"), {std::make_shared<ValueConverterRatioToDecimal>(1)}}},
        {"ISOSpeedRatings", {SECTION_CAMERA, QObject::tr("ISO"), {}}},
        {"ExposureTime", {SECTION_CAMERA, QObject::tr("Exposure time"), {reduce(), concat(s)}}},
        {"Flash", {SECTION_CAMERA, QObject::tr("Flash mode"), {replace("Flash")}}},
        {"FocalLength", {SECTION_CAMERA, QObject::tr("Focal length"), {reduce(), concat(mm)}}},
        {"FocalLengthIn35mmFilm", {SECTION_CAMERA, QObject::tr("Focal length in 35mm"), {reduce(), concat(mm)}}},
        {"LightSource", {SECTION_CAMERA, QObject::tr("Light source"), {replace("LightSource")}}},
        {"SceneCaptureType", {SECTION_CAMERA, QObject::tr("Scene capture"), {replace("SceneCaptureType")}}},
        {"SubjectDistanceRange",
         {SECTION_CAMERA, QObject::tr("Subject distance range"), {replace("SubjectDistanceRange")}}},
        {"Orientation", {SECTION_IMAGE, QObject::tr("Orientation"), {replace("Orientation")}}},
        {"ColorSpace", {SECTION_IMAGE, QObject::tr("Color space"), {replace("ColorSpace")}}},
        {"ResolutionUnit", {SECTION_IMAGE, QObject::tr("Resulution unit"), {replace("ResolutionUnit")}}},
        {"XResolution", {SECTION_IMAGE, QObject::tr("X resolution"), {reduce()}}},
        {"YResolution", {SECTION_IMAGE, QObject::tr("Y resolution"), {reduce()}}},
        {"Contrast", {SECTION_IMAGE, QObject::tr("Contrast"), {replace("NormalSoftHard")}}},
        {"Saturation", {SECTION_IMAGE, QObject::tr("Saturation"), {replace("Saturation")}}},
        {"Sharpness", {SECTION_IMAGE, QObject::tr("Sharpness"), {replace("NormalSoftHard")}}},
        {"ExposureMode", {SECTION_IMAGE, QObject::tr("Exposure mode"), {replace("ExposureMode")}}},
        {"WhiteBalance", {SECTION_IMAGE, QObject::tr("White balance"), {replace("WhiteBalance")}}},
        {"DigitalZoomRatio", {SECTION_IMAGE, QObject::tr("Digital zoom"), {}}},
    };
}

// Draws a line through the middle of the separator rows between the sections.
class CustomDelegate : public QStyledItemDelegate
{
public:
    // The view becomes the parent and so deletes the delegate; setItemDelegate() itself takes no
    // ownership. A pen width of 0 is Qt's cosmetic pen, one pixel wide at any scale.
    CustomDelegate(QTableView* view, std::set<int> separatorRows)
        : QStyledItemDelegate(view),
          pen(QBrush(QColor(StyleProvider::Option(StyleProvider::FileInfoGridColorLine).toString())), 0,
              view->gridStyle(), Qt::SquareCap, Qt::BevelJoin),
          separatorRows(std::move(separatorRows))
    {}

    // Paints each cell as usual first, then adds the line on separator rows only. Fill() has
    // merged the two columns of such a row, so option.rect covers the whole width and one line is
    // enough, kept 5 pixels clear of both ends.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (separatorRows.count(index.row()) == 0)
            return;
        const QPen previous = painter->pen();
        painter->setPen(pen);
        const QRect& r = option.rect;
        const int y = r.top() + r.height() / 2;
        painter->drawLine(r.left() + 5, y, r.right() - 5, y);
        // The view uses the same painter for the cells that follow, so the pen is put back.
        painter->setPen(previous);
    }

private:
    QPen pen;
    std::set<int> separatorRows;
};

struct Row
{
    QString label;
    std::string value;
};

// Looks the text up in the "FileInfo" translation context, while the row labels use the QObject
// context. Moving a string from one to the other loses its existing translation.
QString FormTr(const char* text)
{
    return QCoreApplication::translate("FileInfo", text);
}

} // namespace

// Holds the widgets and the data gathered for them. The widget pointers do not own: the dialog is
// the Qt parent and deletes both, so destroying this struct leaves them alone.
struct FileInfo::Impl
{
    QTableWidget* tableWidget = nullptr;
    QToolButton* okButton = nullptr;

    // Rows by section number. A key exists only once its section has a row, and both the separator
    // count in CollectGroup() and the layout in Fill() depend on that.
    std::map<int, std::vector<Row>> sections;
    // Kept across the CollectGroup() calls, so a tag found in two groups gets one row.
    std::set<std::string> shownTags;
    ItemLoc::TagTable tags;
    // Resolution reported by the drawer, as text; CollectGroup() shows it in place of the file's
    // own X and Y values. It stays empty if there is no drawer.
    std::string resolution;
    // Frame size reported by the drawer; 0 means unknown and is shown as "n/a".
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string fileName;

    // Creates the widgets and layout. It must run before anything else touches tableWidget or
    // okButton, which are null until then.
    void SetupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("FileInfo"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->resize(350, 540);
        dialog->setMinimumSize(350, 540);
        dialog->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
        auto* gridLayout = new QGridLayout(dialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSizeConstraint(QLayout::SetMinimumSize);
        gridLayout->setHorizontalSpacing(0);
        gridLayout->setVerticalSpacing(10);
        gridLayout->setContentsMargins(10, 5, 10, 10);
        tableWidget = new QTableWidget(dialog);
        tableWidget->setObjectName(QStringLiteral("tableWidget"));
        tableWidget->setMinimumSize(330, 490);
        tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tableWidget->setTabKeyNavigation(false);
        tableWidget->setProperty("showDropIndicator", false);
        tableWidget->setDragDropOverwriteMode(false);
        tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
        tableWidget->setShowGrid(false);
        tableWidget->setWordWrap(false);
        tableWidget->setCornerButtonEnabled(false);
        // The headers are hidden but still at work: the horizontal one later stretches the two
        // columns across the table.
        for (QHeaderView* header : {tableWidget->horizontalHeader(), tableWidget->verticalHeader()}) {
            header->setVisible(false);
            header->setHighlightSections(false);
        }
        // The table spans all three grid columns. In the row below, expanding spacers in columns 0
        // and 2 keep the button centred between them.
        gridLayout->addWidget(tableWidget, 0, 0, 1, 3);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
        okButton = new QToolButton(dialog);
        okButton->setObjectName(QStringLiteral("okButton"));
        gridLayout->addWidget(okButton, 1, 1);
        gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
        dialog->setWindowTitle(FormTr("File Info"));
        Retranslate();
    }

    // Also called on a language change, so it holds only what can be set again at any time. Table
    // rows and window title are not renewed here.
    void Retranslate()
    {
        okButton->setText(FormTr("OK"));
        okButton->setProperty("styleTag", FormTr("lightButton"));
    }

    // Creates the section on first use. A caller that needs to know whether the section is new has
    // to check before calling.
    void Append(int section, const QString& label, const std::string& value)
    {
        sections[section].push_back({label, value});
    }

    // Adds the four rows of the main section, with a fallback text for each value that is missing,
    // and remembers the file name for the window title. Returns the number of table rows added: 4,
    // or 0 without a main group, in which case fileName stays empty too.
    int CollectMain(const Core::Property& tree)
    {
        const Core::Property* group = tree.GetChild(IImageMetadata::BASE_INFO_MAIN);
        if (!group)
            return 0;
        using Tags = Conf::FormatFileTags;
        std::string extension;
        std::string path;
        std::int64_t size = 0;
        bool hasWidth = false;
        bool hasHeight = false;
        for (const Core::Property& child : group->GetChildren()) {
            const std::string tag = child.GetChildValue(IImageMetadata::TAG_NAME);
            const std::string text = child.GetChildValue(IImageMetadata::TEXT_VALUE);
            if (tag == Tags::TAG_FILENAME) {
                fileName = text;
            } else if (tag == Tags::TAG_FILE_EXTENSION) {
                extension = text;
            } else if (tag == Tags::TAG_FILE_PATH) {
                path = text;
            } else if (tag == Tags::TAG_FORMAT_FILE_SIZE) {
                // std::stoll throws on empty, non-numeric or too large text. The size then becomes
                // 0, which is shown as "n/a" below, and the dialog still opens.
                try {
                    size = std::stoll(child.GetChildValue(IImageMetadata::VALUE));
                } catch (const std::exception&) {
                    size = 0;
                }
            } else if (tag == Conf::FormatCodecVideoTags::TAG_WIDTH) {
                // Only the presence of the tag counts; the number itself comes from the drawer.
                // Both tags are needed, or the dimensions read "n/a".
                hasWidth = true;
            } else if (tag == Conf::FormatCodecVideoTags::TAG_HEIGHT) {
                hasHeight = true;
            }
        }
        // Without an extension tag, the extension is taken from the file name, so that the format
        // can still be looked up.
        if (extension.empty() && !fileName.empty())
            extension = ioPath(fileName).extension();
        const QString notAvailable = QObject::tr("n/a");
        Append(SECTION_MAIN, QObject::tr("Location"), path.empty() ? notAvailable.toStdString() : path);
        Append(SECTION_MAIN, QObject::tr("File Size"),
               (size <= 0 ? notAvailable
                          : Util::FormatFileSize(quint64(size), 1, Util::SizeUnit::Short, Util::KiloSize::Binary))
                   .toStdString());
        const std::uint32_t w = hasWidth && hasHeight ? width : 0;
        const std::uint32_t h = hasWidth && hasHeight ? height : 0;
        Append(SECTION_MAIN, QObject::tr("Dimensions"),
               (w != 0 && h != 0 ? QStringLiteral("%1 \u00D7 %2 %3").arg(w).arg(h).arg(QObject::tr("pixels"))
                                 : notAvailable)
                   .toStdString());
        const std::string format =
            extension.empty() ? std::string() : PictureUtil::FormatHelper::GetFormatNameForExtension(extension);
        Append(SECTION_MAIN, QObject::tr("Format"),
               format.empty() ? QObject::tr("Format unknown").toStdString() : format);
        // Must equal the number of Append() calls above, because Fill() sizes the table from it.
        return 4;
    }

    // Adds the known tags of one group to their sections and returns the table rows this needs,
    // counting one extra for each section it opens. With the main section present, two new time
    // rows give 3: a separator and two rows. A missing group gives 0.
    int CollectGroup(const Core::Property& tree, const std::string& name)
    {
        const Core::Property* group = tree.GetChild(name);
        if (!group)
            return 0;
        int rows = 0;
        for (const Core::Property& child : group->GetChildren()) {
            const std::string tag = child.GetChildValue(IImageMetadata::TAG_NAME);
            const auto row = tags.find(tag);
            if (row == tags.end())
                continue;
            std::string value = child.GetChildValue(IImageMetadata::TEXT_VALUE);
            for (const auto& converter : row->second.converters)
                if (!converter->Convert(value)) {
                    // Emptying the value marks the failure, so a failed conversion and a tag
                    // without text are dropped by the same check below.
                    value.clear();
                    break;
                }
            if (value.empty())
                continue;
            // Replaced only after the checks above, so the file's value decides whether the row
            // appears and the drawer's value decides what it says.
            if (tag == "XResolution" || tag == "YResolution")
                value = resolution;
            // The tag is recorded only once it has a usable value, so an empty or unreadable first
            // occurrence does not block a good one later on.
            if (!shownTags.insert(tag).second)
                continue;
            // Has to come before Append(), which creates the section and would make this count 1
            // every time.
            if (sections.count(row->second.section) == 0)
                ++rows;
            Append(row->second.section, row->second.label, value);
            ++rows;
        }
        return rows;
    }

    // Writes the sections in ascending key order and returns the row numbers of the separators.
    // For sections of 4, 2 and 3 rows the table has 11 rows, with separators at 4 and 7. rowCount
    // must be no smaller than the rows written, since QTableWidget ignores items set outside its
    // range; a larger count is trimmed at the end. The two columns must already exist.
    std::set<int> Fill(int rowCount)
    {
        std::set<int> separatorRows;
        tableWidget->setRowCount(rowCount);
        int row = 0;
        for (auto section = sections.begin(); section != sections.end(); ++section) {
            if (section != sections.begin()) {
                separatorRows.insert(row);
                // Merging both columns makes the separator a single cell, so the delegate draws
                // one unbroken line.
                tableWidget->setSpan(row, 0, 1, 2);
                ++row;
            }
            for (const Row& entry : section->second) {
                tableWidget->setItem(row, 0, new QTableWidgetItem(entry.label));
                tableWidget->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(entry.value)));
                ++row;
            }
        }
        // Without a main group the first section opens without a separator: no row stays blank.
        tableWidget->setRowCount(row);
        return separatorRows;
    }
};

FileInfo::FileInfo(const std::shared_ptr<IWorkspaceController>& controller, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), RestorableGeometry(QPointer<QWidget>(this)), d(std::make_unique<Impl>())
{
    d->SetupUi(this);
    // A widget does not own the style it is given: the dialog does, and deletes it after the table.
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    // Qt deletes children in the order they were added, and SetupUi() has already added the table,
    // so this call must stay after it.
    fusion->setParent(this);
    d->tableWidget->setStyle(fusion);
    d->tableWidget->setFocusPolicy(Qt::NoFocus);
    d->tableWidget->setColumnCount(2);

    d->tags = MakeTagTable(MakeValueNames());

    // Without a drawer, width, height and resolution keep their defaults. This block has to
    // precede the collecting calls, which read all three.
    if (const auto drawer = controller->GetVarnelDrawer()) {
        const Conf::FrameInfo size = drawer->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
        d->width = size.width;
        d->height = size.height;
        const double resolution = drawer->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)
                                      .GetPassThroughSettings()
                                      .GetResolution();
        // Rounded: a resolution read as 71.99 is the file's 72.
        d->resolution = std::to_string(std::lround(resolution));
    }

    const Core::Property tree = controller->GetFileInfo();
    // If the main group is missing, the sum is one too high: time and camera sections of 2 and 3
    // rows report 3 + 4 = 7, while Fill() writes 6 and cuts the last one.
    const int rows = d->CollectMain(tree) + d->CollectGroup(tree, IImageMetadata::BASE_INFO_FILE_TIME) +
                     d->CollectGroup(tree, IImageMetadata::EXIF);
    d->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const std::set<int> separatorRows = d->Fill(rows);
    // Created after Fill() because it takes its own copy of the separator rows; filling the table
    // again would need a new delegate.
    d->tableWidget->setItemDelegate(new CustomDelegate(d->tableWidget, separatorRows));
    setWindowTitle(FormTr("%1 File Info").arg(QString::fromStdString(d->fileName)));

    connect(d->okButton, &QAbstractButton::clicked, this, &QDialog::accept);
    // Applies the style before measuring, so that adjustSize() works with the final fonts and
    // margins. The resulting size then becomes the smallest the user can choose.
    ensurePolished();
    adjustSize();
    setMinimumSize(size());
    // Comes last, so the sizing above cannot override what it sets; SaveSettings() in the
    // destructor is its counterpart.
    LoadSettings();
}

FileInfo::~FileInfo()
{
    // Called in the destructor body, while the QDialog base and its child widgets still exist.
    SaveSettings();
}

void FileInfo::changeEvent(QEvent* event)
{
    // The base class handles every change event first; a language change then also renews the
    // button's text.
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->Retranslate();
}

} // namespace Zantro::Varnel
