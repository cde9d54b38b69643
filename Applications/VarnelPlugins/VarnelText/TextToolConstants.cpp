/*
 * Defines the fixed names, font lists and slider tables that the text tool's user interface is
 * built from. Nearly all are literals; the balloon names are asked from PictureCore while the
 * program starts. Texts meant for translation are stored as keys, not as translated words.
 */
#include "TextToolConstants.h"

#include <PictureCore/BalloonInfo.h>

namespace Zantro::Varnel::VarnelText {

namespace {

// The engine knows which balloon shapes a record may name; the list is its.
QStringList EngineBalloonNames()
{
    // Keeps the engine's order and converts each name from UTF-8.
    QStringList names;
    for (const std::string& name : PictureCore::BalloonInfo::PresetNames())
        names << QString::fromStdString(name);
    return names;
}

} // namespace

const QString IObjectsConnectorID::RESET_ITEM_SELECTION = QStringLiteral("RESET_ITEM_SELECTION");
const QString IObjectsConnectorID::TEXT_ITEM_ADD = QStringLiteral("TEXT_ITEM_ADD");
const QString IObjectsConnectorID::TEXT_ITEM_PREVIEW_TO_TAB = QStringLiteral("TEXT_ITEM_PREVIEW_TO_TAB");

const QString BalloonResourcePath = QStringLiteral(":/VarnelText/Balloon/%1.svg");
// Filled during static initialisation, whose order between source files is not fixed: another
// file's static initialiser may still find this list empty.
const QStringList BalloonNames = EngineBalloonNames();
const QString BalloonButtonGroupName = QStringLiteral("btnGroupName");

const QString FontSampleText = QStringLiteral("abcABC");
const QString FontHeaderFamily = QStringLiteral("Verdana");
const QString FontHeaderColor = QStringLiteral("#FFFFFF");
const QString FontSeparatorColor = QStringLiteral("#DCECFF");
const std::string LastUsedFontsKey = "lastUsedFonts";
// QT_TRANSLATE_NOOP only marks a key for the translation tools and yields it unchanged. The lookup
// has to use the same context, or the key itself is shown.
const std::vector<std::string> FontGroupNames = {
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::FontFamilyCombobox", "LastUse"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::FontFamilyCombobox", "Popular"),
    QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::FontFamilyCombobox", "Other")};
const QStringList DefaultRecentFonts = {"Arial", "Verdana", "Times New Roman", "Courier New", "Comic Sans MS"};
const QStringList PopularFontFamilies = {
    "Akrobat-Black",   "Akrobat-ExtraBold", "Akrobat-SemiBold",  "Bebas Neue Bold",
    "BERNIER Regular", "BERNIER Shade",     "BloggerSans-Light", "Blogger Sans",
    "Gagalin",         "Lumberjack Inline", "Lumberjack Rough",  "Nautilus Pompilius",
};

const std::string PositionXKey = "PosX";
const std::string PositionYKey = "PosY";

// Each entry's number equals its index. The four numbers are the value range, then the slider
// range: for the horizontal shear of kind 4, position 50 of -100..100 stands for 1.5 of -3..3.
// Perspective stops at 89 degrees, short of 90, where a flat outline is seen edge on and has no
// width.
const std::array<std::pair<int, TransformSliderList>, 6> TransformSliders = {{
    {0, {}},
    {1,
     {{-180, 180, -180, 180,
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "rotationAngleName"),
       QStringLiteral("sliderRotationAngle")}}},
    {2,
     {{-180, 180, -180, 180,
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "directionAngleName"),
       QStringLiteral("sliderDirectionAngle")}}},
    {3, {{-1, 1, -100, 100, "", QStringLiteral("sliderWaveStrength")}}},
    {4,
     {{-3, 3, -100, 100,
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "horizontalShearName"),
       QStringLiteral("sliderHorizontalShear")},
      {-2, 2, -100, 100, QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "verticalShearName"),
       QStringLiteral("sliderVerticalShear")}}},
    {5,
     {{-89, 89, -100, 100,
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "horizontalPerspectiveName"),
       QStringLiteral("sliderHorizontalPerspective")},
      {-89, 89, -100, 100,
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "verticalPerspectiveName"),
       QStringLiteral("sliderVerticalPerspective")}}},
}};

} // namespace Zantro::Varnel::VarnelText
