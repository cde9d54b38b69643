/*
 * Answers lookups by option name from one map, which is built on the first lookup and then kept
 * until the process ends. A table pairs each style name with a function that makes its options,
 * and only the function of the active style is run. A style either lists just what it has, or
 * states its differences and takes the rest from the defaults.
 */
#include "StyleProvider.h"

#include <QPoint>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Zantro::Varnel {

// The text of a key equals its member name, so looking up the literal "TextSpacer" finds the same
// entry as StyleProvider::TextSpacer.
#define STYLE_OPTION(name) const std::string StyleProvider::name = #name;
STYLE_OPTION(AboutProductName)
STYLE_OPTION(ApplyResetSpacer)
STYLE_OPTION(CopyPasteOutlinePolicyAbsolute)
STYLE_OPTION(CopyPasteShadowLeftSpacer)
STYLE_OPTION(CopyPasteShadowSpacing)
STYLE_OPTION(CopyPasteSpacing)
STYLE_OPTION(DemoModeIsActive)
STYLE_OPTION(FileInfoGridColorLine)
STYLE_OPTION(FillSlider)
STYLE_OPTION(HandModeHotkey)
STYLE_OPTION(HandModeHotkeyName)
STYLE_OPTION(MaxVisibleFontsItems)
STYLE_OPTION(MenuOffset)
STYLE_OPTION(MenuOrientation)
STYLE_OPTION(NPSDialogIsActive)
STYLE_OPTION(ResizePresetWidgetBottomSpacing)
STYLE_OPTION(ResizePresetWidgetSpacing)
STYLE_OPTION(SaveDialogOpenFolderCheckboxAboveSpacer)
STYLE_OPTION(SaveDialogOpenFolderCheckboxBelowSpacer)
STYLE_OPTION(SharingIsEnabled)
STYLE_OPTION(StatisticsProductName)
STYLE_OPTION(TextBalloonsIsEnabled)
STYLE_OPTION(TextBottomMargin)
STYLE_OPTION(TextSpacer)
STYLE_OPTION(ToolsSelectorButtonHeight)
STYLE_OPTION(ToolsSelectorMaxCenterElements)
#undef STYLE_OPTION
const std::string StyleProvider::WidthLeftContainer = "WightLeftContainer";
// This key and the one above are written out, since STYLE_OPTION can only give a text equal to the
// member name.
const std::string StyleProvider::WidthRightContainer = "WightRightContainer";

namespace {

using Options = std::map<std::string, QVariant>;
using SP = StyleProvider;

// Has to match a name in Styles() exactly, case included; with any other text ActiveOptions falls
// back to the defaults.
const char* const ACTIVE_STYLE = "Solvari";

// Used in three ways: as the whole "Solvari" style, as the source WithDefaults fills from, and as
// the fallback when no style name matches. The two container widths have no default, so looking
// them up in "Solvari" gives an invalid value.
Options DefaultOptions()
{
    return {
        {SP::TextSpacer, 76},
        {SP::TextBottomMargin, 12},
        {SP::FileInfoGridColorLine, QStringLiteral("#344D6D")},
        {SP::FillSlider, true},
        {SP::ResizePresetWidgetSpacing, 14},
        {SP::ResizePresetWidgetBottomSpacing, 12},
        {SP::HandModeHotkey, static_cast<int>(Qt::Key_Space)},
        {SP::HandModeHotkeyName, QStringLiteral("Space")},
        {SP::MaxVisibleFontsItems, 17},
        {SP::SaveDialogOpenFolderCheckboxAboveSpacer, 12},
        {SP::SaveDialogOpenFolderCheckboxBelowSpacer, 25},
        {SP::MenuOrientation, 1},
        {SP::MenuOffset, QPoint(-10, 15)},
        {SP::CopyPasteShadowSpacing, 20},
        {SP::CopyPasteShadowLeftSpacer, 22},
        {SP::CopyPasteSpacing, 4},
        {SP::CopyPasteOutlinePolicyAbsolute, false},
        {SP::ApplyResetSpacer, 12},
        {SP::ToolsSelectorMaxCenterElements, 15},
        {SP::ToolsSelectorButtonHeight, 52},
        {SP::SharingIsEnabled, false},
        {SP::TextBalloonsIsEnabled, true},
        {SP::DemoModeIsActive, true},
        {SP::NPSDialogIsActive, true},
        {SP::AboutProductName, QStringLiteral("About Zantro Solvari")},
        {SP::StatisticsProductName, QStringLiteral("Zantro Solvari")},
    };
}

// The style's own entries win; every default it lacks is added.
Options WithDefaults(Options own)
{
    // insert leaves an existing key alone: "Custom" keeps its MenuOrientation 0 and the default 1
    // is dropped. The temporary map lives until the loop ends, so its values can be moved out.
    for (auto& entry : DefaultOptions())
        own.insert(std::move(entry));
    return own;
}

using StyleList = std::vector<std::pair<std::string, std::function<Options()>>>;

// The styles in the order they are looked up.
const StyleList& Styles()
{
    static const StyleList styles = {
        {"Solvari", DefaultOptions},
        {"Tarnwell",
         [] {
             // This style does not pass through WithDefaults, so an option absent here, such as
             // MenuOffset or HandModeHotkey, is invalid rather than taken from the defaults.
             return Options{
                 {SP::TextSpacer, 26},
                 {SP::TextBottomMargin, 8},
                 {SP::FileInfoGridColorLine, QStringLiteral("#4E5463")},
                 {SP::FillSlider, false},
                 {SP::ResizePresetWidgetSpacing, 11},
                 {SP::ResizePresetWidgetBottomSpacing, 11},
                 {SP::MaxVisibleFontsItems, 13},
                 {SP::CopyPasteShadowSpacing, 21},
                 {SP::CopyPasteShadowLeftSpacer, 0},
                 {SP::CopyPasteSpacing, 7},
                 {SP::CopyPasteOutlinePolicyAbsolute, true},
                 {SP::ApplyResetSpacer, 9},
                 {SP::SharingIsEnabled, false},
                 {SP::TextBalloonsIsEnabled, false},
                 {SP::ToolsSelectorButtonHeight, 66},
             };
         }},
        {"Quivane",
         [] {
             // The right width is present but holds an invalid QVariant, so Option returns the
             // same for it as for a missing key.
             return WithDefaults({{SP::WidthLeftContainer, 94}, {SP::WidthRightContainer, QVariant()}});
         }},
        {"Custom",
         [] {
             return WithDefaults({{SP::MenuOrientation, 0}, {SP::MenuOffset, QPoint(-220, 15)}});
         }},
        {"SolvariFree",
         [] {
             return WithDefaults({{SP::DemoModeIsActive, false},
                                  {SP::NPSDialogIsActive, false},
                                  {SP::AboutProductName, QStringLiteral("About Zantro Solvari Free")},
                                  {SP::StatisticsProductName, QStringLiteral("Zantro Solvari Free")}});
         }},
    };
    return styles;
}

const Options& ActiveOptions()
{
    // The lambda runs once, and threads that arrive during that first call wait for it. Afterwards
    // the map is const and can be read without a lock.
    static const Options active = [] {
        for (const auto& [name, make] : Styles())
            if (name == ACTIVE_STYLE)
                return make();
        return DefaultOptions();
    }();
    return active;
}

} // namespace

QVariant StyleProvider::Option(const std::string& name)
{
    const Options& options = ActiveOptions();
    // find is used because the map is const and an unknown name must not add an entry.
    const auto found = options.find(name);
    return found == options.end() ? QVariant() : found->second;
}

} // namespace Zantro::Varnel
