/*
 * Defines the table of fixed output sizes, works out the sides and title of an entry for an
 * orientation, and builds the style sheet of the picture buttons. The table is filled during
 * static initialization from the suffix strings, which therefore have to stay above it in this
 * file. An entry's position doubles as its identity: the presets widget stores table indexes on
 * its buttons and looks entries up by them.
 */
#include "ResizePresets.h"

#include <VarnelUtil/Utils/UOMItems.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <algorithm>

namespace Zantro::Varnel::VarnelResize {

namespace {

// Units after the sizes, translated in the context "UOM" as the titles are built.
const QString PX = QStringLiteral(QT_TRANSLATE_NOOP("UOM", " px"));
const QString PERCENT = QStringLiteral(QT_TRANSLATE_NOOP("UOM", " %"));
const QString CM = QStringLiteral(QT_TRANSLATE_NOOP("UOM", " cm"));
const QString INCHES = QStringLiteral(QT_TRANSLATE_NOOP("UOM", " inches"));
// Closes the bracket that a paper prefix such as "A4 (" opens, so the two must be used together.
const QString PAPER_CM = QStringLiteral(QT_TRANSLATE_NOOP("UOM", " cm)"));

IPresetInfo::Ptr P(SizeUOM uom, double w, double h, bool main, const QString& suffix, const QString& prefix = {})
{
    return std::make_shared<PresetInfo>(uom, w, h, main, suffix, prefix);
}

constexpr SizeUOM PIXELS = PictureCore::ResizeSettings::UOM_PIXELS;
constexpr SizeUOM PERCENTS = PictureCore::ResizeSettings::UOM_PERCENTS;
constexpr SizeUOM CENTIMETERS = PictureCore::ResizeSettings::UOM_CENTIMETERS;
constexpr SizeUOM INCH = PictureCore::ResizeSettings::UOM_INCHES;

// Placeholder %1 is the button number, %2 the unit's name as a folder, and %3 the unit's numeric
// value. The selectors must match the object name set in the ResizePresetButton constructor.
// Between rules of equal weight the later one wins, so pressed and checked come after hover: a
// checked button under the mouse keeps its pressed picture.
const char* const STYLE_TEMPLATE =
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget #presetButton%1_%3 "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/normal.png'); }\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget #presetButton%1_%3:hover "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/hover.png'); }\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget #presetButton%1_%3:pressed,\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget #presetButton%1_%3:checked "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/pressed.png'); }\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget #presetButton%1_%3:!enabled "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/disabled.png'); }\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget #presetButton%1_%3[orientation=\"vertical\"] "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/vertical/normal.png'); }\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget "
    "#presetButton%1_%3[orientation=\"vertical\"]:hover "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/vertical/hover.png'); }\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget "
    "#presetButton%1_%3[orientation=\"vertical\"]:pressed,\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget "
    "#presetButton%1_%3[orientation=\"vertical\"]:checked "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/vertical/pressed.png'); }\n"
    "Zantro--Varnel--VarnelResize--ResizeToolsWidget #mainPresetsWidget "
    "#presetButton%1_%3[orientation=\"vertical\"]:!enabled "
    "{ background-image: url(':/VarnelResize/Background/sizePresets/%2/%1/vertical/disabled.png'); }";

} // namespace

const QString kTimes = QString(QChar(0x00D7));

// Entries of one unit must stay together, since the presets widget starts a new page whenever the
// unit changes. Main entries are numbered within their unit to pick their picture: 1280 by 960 is
// the fourth main pixel size and gets number 4, because 1280 by 800 is not main. Inserting a main
// entry shifts the pictures of those after it. The entries must be PresetInfo objects, as the
// widget casts to that type.
const std::vector<IPresetInfo::Ptr> s_presets = {
    P(PIXELS, 640, 480, true, PX),
    P(PIXELS, 800, 600, true, PX),
    P(PIXELS, 1024, 768, true, PX),
    P(PIXELS, 1280, 800, false, PX),
    P(PIXELS, 1280, 960, true, PX),
    P(PIXELS, 1680, 1050, false, PX),
    P(PIXELS, 1920, 1200, true, PX),
    P(PIXELS, 2048, 1536, true, PX),
    P(PIXELS, 3200, 2400, false, PX),
    P(PERCENTS, 75, 75, true, PERCENT),
    P(PERCENTS, 50, 50, true, PERCENT),
    P(PERCENTS, 25, 25, true, PERCENT),
    P(CENTIMETERS, 3, 4, true, CM),
    P(CENTIMETERS, 9, 13, true, CM),
    P(CENTIMETERS, 10, 15, true, CM),
    P(CENTIMETERS, 13, 18, false, CM),
    P(CENTIMETERS, 15, 20, true, CM),
    P(CENTIMETERS, 20, 25, false, CM),
    P(CENTIMETERS, 20, 30, false, CM),
    P(CENTIMETERS, 30, 45, false, CM),
    P(CENTIMETERS, 21, 29.7, true, PAPER_CM, QStringLiteral("A4 (")),
    P(CENTIMETERS, 14.8, 21, true, PAPER_CM, QStringLiteral("A5 (")),
    P(CENTIMETERS, 10.5, 14.8, false, PAPER_CM, QStringLiteral("A6 (")),
    P(CENTIMETERS, 7.4, 10.5, false, PAPER_CM, QStringLiteral("A7 (")),
    P(INCH, 2, 3, true, INCHES),
    P(INCH, 4, 6, true, INCHES),
    P(INCH, 5, 7, true, INCHES),
    P(INCH, 6, 8, true, INCHES),
    P(INCH, 8, 10, true, INCHES),
    P(INCH, 8, 12, true, INCHES),
};

PresetInfo::PresetInfo(SizeUOM uom, double width, double height, bool isMain, QString suffix, QString prefix)
    : uom(uom), width(width), height(height), isMain(isMain), suffix(std::move(suffix)), prefix(std::move(prefix))
{}

double PresetInfo::GetWidth(Orientation orientation) const
{
    return int(orientation) == 0 ? std::max(width, height) : std::min(width, height);
}

// Mirrors GetWidth: value 1 makes the larger side the height, so for 0 and 1 the two methods
// return opposite sides.
double PresetInfo::GetHeight(Orientation orientation) const
{
    return int(orientation) == 1 ? std::max(width, height) : std::min(width, height);
}

// Each arg call fills the lowest-numbered marker left, so the calls follow the numbers and not the
// places in the text; the separator is %5 and comes last. A4 with orientation value 1 and no
// translation gives "A4 (21 × 29.7 cm)". The 'g' format prints 21 without decimals.
QString PresetInfo::GetTitle(Orientation orientation, bool translated) const
{
    const auto text = [translated](const QString& s) {
        return translated ? QCoreApplication::translate("UOM", s.toUtf8().constData()) : s;
    };
    return QStringLiteral("%1%2 %5 %3%4")
        .arg(text(prefix))
        .arg(GetWidth(orientation), 0, 'g', -1, QChar(' '))
        .arg(GetHeight(orientation), 0, 'g', -1, QChar(' '))
        .arg(text(suffix))
        .arg(kTimes);
}

// Numbers restart for each unit, so the unit's value is part of the object name to keep the names
// distinct.
ResizePresetButton::ResizePresetButton(int number, SizeUOM uom, QWidget* parent)
    : PresetButton(number, parent), number(number), uom(uom)
{
    btn()->setObjectName(QStringLiteral("presetButton%1_%2").arg(number).arg(int(uom)));
}

// Passing the three strings in one arg call replaces the markers in a single pass, so inserted
// text is not searched for markers again.
QString ResizePresetButton::createCustomStyleSheet() const
{
    return QString::fromLatin1(STYLE_TEMPLATE)
        .arg(QString::number(number), UOMItems::GetInfo(uom).name, QString::number(int(uom)));
}

} // namespace Zantro::Varnel::VarnelResize
