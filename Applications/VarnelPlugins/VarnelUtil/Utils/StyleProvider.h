#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QVariant>

#include <string>

namespace Zantro::Varnel {

// Layout and feature options of the product's style, read by name, so that one build carries the
// look of one edition. Safe from any thread.
class VARNELUTIL_EXPORT StyleProvider
{
public:
    // The option's value in the active style; invalid when the style has no such option.
    static QVariant Option(const std::string& name);

    static const std::string AboutProductName;
    static const std::string ApplyResetSpacer;
    static const std::string CopyPasteOutlinePolicyAbsolute;
    static const std::string CopyPasteShadowLeftSpacer;
    static const std::string CopyPasteShadowSpacing;
    static const std::string CopyPasteSpacing;
    static const std::string DemoModeIsActive;
    static const std::string FileInfoGridColorLine;
    static const std::string FillSlider;
    static const std::string HandModeHotkey;
    static const std::string HandModeHotkeyName;
    static const std::string MaxVisibleFontsItems;
    static const std::string MenuOffset;
    static const std::string MenuOrientation;
    static const std::string NPSDialogIsActive;
    static const std::string ResizePresetWidgetBottomSpacing;
    static const std::string ResizePresetWidgetSpacing;
    static const std::string SaveDialogOpenFolderCheckboxAboveSpacer;
    static const std::string SaveDialogOpenFolderCheckboxBelowSpacer;
    static const std::string SharingIsEnabled;
    static const std::string StatisticsProductName;
    static const std::string TextBalloonsIsEnabled;
    static const std::string TextBottomMargin;
    static const std::string TextSpacer;
    static const std::string ToolsSelectorButtonHeight;
    static const std::string ToolsSelectorMaxCenterElements;
    // Stored settings of older editions spell these "Wight...".
    static const std::string WidthLeftContainer;
    static const std::string WidthRightContainer;
};

} // namespace Zantro::Varnel
