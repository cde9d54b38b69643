/*
 * Defines the shared tables, keys, resource paths and colours of the user interface, and one
 * helper that restyles tool boxes. The tables are built during static initialisation in the order
 * they are written, which matters where one is derived from another. ApplyFusionStyleToToolBoxes
 * works on a finished widget tree and ties each style it creates to the widget that uses it.
 */
#include "Constants.h"

#include <FormatHelper/FormatHelper.h>
#include <Interfaces/PluginNames.h>
#include <PictureCore/IPictureCoreDrawer.h>

#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBox>

namespace Zantro::Varnel::VarnelUI {

using PictureUtil::FormatHelper;

// The numbers are separate bits, so one mask can describe several actions: 6 stands for Cut (4)
// and Copy (2). The id is stored on the action and finds the row again when the language changes;
// the label is the translation key.
const std::vector<EditMenuAction> Constants::EDIT_MENU_ACTIONS = {
    {QStringLiteral("cut"), "Cut", 4, QStringLiteral("MenuActionCut")},
    {QStringLiteral("copy"), "Copy", 2, QStringLiteral("MenuActionCopy")},
    {QStringLiteral("paste"), "Paste", 1, QStringLiteral("MenuActionPaste")},
    {QStringLiteral("delete"), "Delete", 8, QStringLiteral("MenuActionRemove")},
};

const std::vector<PluginModule> Constants::PLUGIN_MODULES = {
    {PluginNames::ADJUST, 0},
    {PluginNames::RETOUCH, 0},
    {PluginNames::OBJECT_ERASE, 0},
    {PluginNames::CROP, 0},
    {PluginNames::BACKGROUND_REMOVE, 0},
    {PluginNames::TEXT, 0},
    {PluginNames::BORDER, 0},
    {PluginNames::DENOISE, 0},
    {PluginNames::AUTO_RESTORER, 0},
    {PluginNames::COPYPASTE, 0},
    {PluginNames::ROTATE, 0},
    {PluginNames::EFFECTS, 0},
    {PluginNames::RESIZE, 0},
    {PluginNames::COLLAGE, 0},
};

// Built after the module list it copies (same unit, later definition).
const std::vector<std::string> Constants::PLUGIN_MODULE_NAMES = [] {
    // Derived from the module list, so a new module needs just one entry above and both lists keep
    // the same order.
    std::vector<std::string> names;
    for (const PluginModule& module : Constants::PLUGIN_MODULES)
        names.push_back(module.name);
    return names;
}();
const std::string Constants::NO_DEFAULT_PLUGIN_MODULE;

const QString Constants::TOOL_BUTTON_MIME_TYPE = QStringLiteral("tools/button");
// The order of the buttons is stored in the settings under this text, so changing it loses the
// orders already saved.
const std::string Constants::SERIALIZE_BTNS_ORDER = "SERIALIZE_BTNS_ORDER";

const QSize Constants::LAST_IMAGE_PREVIEW_SIZE(90, 60);

const std::string Constants::DEMO_CONFIG_FILE_NAME = "Demo-utf8-photo.json";
const std::string Constants::DEMO_CONFIG_MODULE_NAME = "VarnelUI";
const std::string Constants::DEMO_KEY_ANCHOR_TO = "anchorTo";
const std::string Constants::DEMO_KEY_ANCHOR_TO_POSITION = "anchorToPosition";
const std::string Constants::DEMO_KEY_FINISH_CLICK = "finishClick";
const std::string Constants::DEMO_KEY_HIGHLIGHT = "highlight";
const std::string Constants::DEMO_KEY_MARGINS = "margins";
const std::string Constants::DEMO_KEY_SHOW_GIF = "showGif";
const std::string Constants::DEMO_KEY_START_CLICK = "startClick";
const std::string Constants::DEMO_KEY_TIP_POSITION = "tipPosition";
// Both %1 marks are filled by a single arg call: step 3 gives ":/VarnelUI/Demo/Step_3/Step_3.gif".
const QString Constants::DEMO_STEP_ANIMATION_PATH = QStringLiteral(":/VarnelUI/Demo/Step_%1/Step_%1.gif");
const QString Constants::DEMO_OFFER_PICTURE = QStringLiteral(":/VarnelUI/Demo/offerDemo.png");
const QString Constants::DEMO_PHOTO = QStringLiteral(":/VarnelUI/Demo/demo_photo.jpg");
// The fourth number is the alpha: 200 of 255 covers about 78 percent. The second colour is opaque,
// and the third is the same 0, 196, 255 at alpha 38, about 15 percent.
const QColor Constants::DEMO_DIMMER_COLOR_FIRST(22, 40, 63, 200);
const QColor Constants::DEMO_DIMMER_COLOR_SECOND(QStringLiteral("#00C4FF"));
const QColor Constants::DEMO_DIMMER_COLOR_THIRD(0, 196, 255, 38);
const std::string& Constants::DEMO_AUTO_ENHANCE_PACKAGE_NAME =
    PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE;

const std::vector<std::string> Constants::SAVE_FORMATS = {FormatHelper::FORMAT_JPEG, FormatHelper::FORMAT_PNG,
                                                          FormatHelper::FORMAT_BMP, FormatHelper::FORMAT_PROJECT,
                                                          FormatHelper::FORMAT_TIFF};
// The names are translated where the JPEG options show them.
const std::vector<std::pair<int, std::string>> Constants::SAVE_QUALITY_PRESETS = {
    {30, QT_TRANSLATE_NOOP("Zantro::Varnel::SaveOptions::JpegOptions", "Low")},
    {60, QT_TRANSLATE_NOOP("Zantro::Varnel::SaveOptions::JpegOptions", "Medium")},
    {100, QT_TRANSLATE_NOOP("Zantro::Varnel::SaveOptions::JpegOptions", "High")}};
// A settings key as well, so renaming it drops the stored choice.
const std::string Constants::SAVE_OPEN_IN_FOLDER_KEY = "OpenInFolder";
const QString Constants::SAVE_PREVIEW_ANIMATION =
    QStringLiteral(":/VarnelUI/Background/SaveDialog/preview/preview.gif");
const QString Constants::SAVE_SIZE_ANIMATION = QStringLiteral(":/VarnelUI/Background/SaveDialog/size/size.gif");

void ApplyFusionStyleToToolBoxes(QWidget* root)
{
    if (!root)
        return;
    // The application style's object name serves as the key for creating further instances of the
    // same style.
    const QString appStyleName = QApplication::style()->objectName();
    // Finds the tool boxes at any depth below root that exist now, but not root itself, so call
    // this once the widgets have been built.
    for (QToolBox* toolBox : root->findChildren<QToolBox*>()) {
        // A style set on a widget is not owned by it; parent it so it goes with the widget.
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        fusion->setParent(toolBox);
        toolBox->setStyle(fusion);
        // Every slider gets an instance of its own, because the style is parented to the slider
        // and goes with it.
        for (QSlider* slider : toolBox->findChildren<QSlider*>()) {
            QStyle* own = QStyleFactory::create(appStyleName);
            // The factory returns null for a name it does not know; the slider then keeps the
            // style it has.
            if (!own)
                continue;
            own->setParent(slider);
            slider->setStyle(own);
        }
    }
}

} // namespace Zantro::Varnel::VarnelUI
