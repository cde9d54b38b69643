#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QColor>
#include <QSize>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace Zantro::Varnel::VarnelUI {

// One row of the edit menu: the action's id, its untranslated label, its MenuActionType bits and
// the object name of the menu action.
struct EditMenuAction
{
    QString id;
    std::string label;
    int actionType;
    QString objectName;
};

// One tool plug-in module and the placement its buttons get in the tool bar.
struct PluginModule
{
    std::string name;
    int placement;
};

struct VARNELUI_EXPORT Constants
{
    // Cut, copy, paste and delete, in menu order.
    static const std::vector<EditMenuAction> EDIT_MENU_ACTIONS;

    // The tool plug-in modules in tab and button order, and just their names for the factory.
    static const std::vector<PluginModule> PLUGIN_MODULES;
    static const std::vector<std::string> PLUGIN_MODULE_NAMES;
    // The default module when the application is not on its first launch.
    static const std::string NO_DEFAULT_PLUGIN_MODULE;

    // Tool selector: the MIME type of a dragged tool button and the settings key of the order.
    static const QString TOOL_BUTTON_MIME_TYPE;
    static const std::string SERIALIZE_BTNS_ORDER;

    // Workspace widget: the size of the last-opened-image preview.
    static const QSize LAST_IMAGE_PREVIEW_SIZE;

    // Training mode.
    static const std::string DEMO_CONFIG_FILE_NAME;
    static const std::string DEMO_CONFIG_MODULE_NAME;
    static const std::string DEMO_KEY_ANCHOR_TO;
    static const std::string DEMO_KEY_ANCHOR_TO_POSITION;
    static const std::string DEMO_KEY_FINISH_CLICK;
    static const std::string DEMO_KEY_HIGHLIGHT;
    static const std::string DEMO_KEY_MARGINS;
    static const std::string DEMO_KEY_SHOW_GIF;
    static const std::string DEMO_KEY_START_CLICK;
    static const std::string DEMO_KEY_TIP_POSITION;
    static const QString DEMO_STEP_ANIMATION_PATH;
    static const QString DEMO_OFFER_PICTURE;
    // The photo the tour works on, left open afterwards when no image of the user's was.
    static const QString DEMO_PHOTO;
    static const QColor DEMO_DIMMER_COLOR_FIRST;
    static const QColor DEMO_DIMMER_COLOR_SECOND;
    static const QColor DEMO_DIMMER_COLOR_THIRD;
    static const std::string& DEMO_AUTO_ENHANCE_PACKAGE_NAME;

    // Save dialog: the formats offered, the quality presets and the open-the-folder setting.
    static const std::vector<std::string> SAVE_FORMATS;
    static const std::vector<std::pair<int, std::string>> SAVE_QUALITY_PRESETS;
    static const std::string SAVE_OPEN_IN_FOLDER_KEY;
    static const QString SAVE_PREVIEW_ANIMATION;
    static const QString SAVE_SIZE_ANIMATION;
};

// Gives every tool box below root the Fusion look, while the sliders inside keep the look of the
// application's own style.
VARNELUI_EXPORT void ApplyFusionStyleToToolBoxes(QWidget* root);

} // namespace Zantro::Varnel::VarnelUI
