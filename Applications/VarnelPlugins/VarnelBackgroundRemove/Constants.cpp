/*
 * Builds the tool's shared ids, keys, resource paths, colours and model list, with two macros
 * writing out the repetitive families. The header has to be included here: a const object at
 * namespace scope is private to its file unless an extern declaration comes first, and other files
 * would then fail to link. The objects are built from top to bottom, but in no fixed order
 * relative to other files, so a static initialiser elsewhere must not read them.
 */
#include "Constants.h"

// The # operator turns the argument into its own text, so renaming a constant also changes the id
// it holds. The semicolon is part of the macro, which is why the uses have none.
#define ZANTRO_NAMED_ID(name) const QString name = QStringLiteral(#name);

namespace Zantro::Varnel::VarnelBackgroundRemove {

ZANTRO_NAMED_ID(REMOVE_BACKGROUND_READY_FOR_SETUP)
ZANTRO_NAMED_ID(REMOVE_BACKGROUND_SET_PAD_COLOR)
ZANTRO_NAMED_ID(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS)
ZANTRO_NAMED_ID(REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS_FINISHED)
ZANTRO_NAMED_ID(REMOVE_BACKGROUND_UPDATE_CONTOUR)

const std::string KEY_COLOR = "color";
const std::string KEY_IS_COLOR_CHOSEN = "isColorChosen";
const std::string KEY_FILE = "file";
const std::string KEY_IMAGE_TYPE = "imageType";
const std::string KEY_IS_IMAGE_MODE = "isImageMode";
const std::string KEY_IS_FOREGROUND_SCALE_CORRECTED = "isForegroundScaleCorrected";
const std::string KEY_SELECT_STEP_SETTINGS = "selectStepSettings";
const std::string KEY_INDEX = "index";
const std::string KEY_LASSO = "lasso";
const std::string KEY_INFO = "info";

const std::string KEY_BG_GUIDE_WIDGET = "bgGuideWidget";
const std::string KEY_BG_GUIDE_DONT_SHOW_ANYMORE = "bgGuideDontShowAnymore";

const std::string TIP_ID_BRUSH = "0_0";
const std::string TIP_ID_LASSO = "0_1";
const std::string TIP_ID_EDGES = "1_0";
const std::string TIP_ID_REMOVE_BACKGROUND = "2_0";
const std::string TIP_ID_AUTO = "auto";

// The %1 is filled by QString::arg, so "auto" gives a path ending in
// BackgroundRemoveToolTip_auto.gif.
const QString TIP_GIF_TEMPLATE = QStringLiteral(":/VarnelBackgroundRemove/ToolTip/BackgroundRemoveToolTip_%1.gif");
const QString AUTO_SEGMENTATION_DOWNLOAD_GIF =
    QStringLiteral(":/VarnelBackgroundRemove/Background/autoSegmentation/autoSegmentationGif/download.gif");
const QString GUIDE_GIF_TEMPLATE = QStringLiteral(":/VarnelBackgroundRemove/Background/GuideWidget/GIFs/%1.gif");

// The path is joined to the prefix as adjacent string literals, so it must be a literal itself; a
// variable would not compile.
#define ZANTRO_GUIDE_ICON(name, path)                                                                                  \
    const QString name = QStringLiteral(":/VarnelBackgroundRemove/Background/GuideWidget/smallIcons/" path);
ZANTRO_GUIDE_ICON(GUIDE_ICON_BRUSH_PLUS_NORMAL, "brushPlus/normal.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_BRUSH_PLUS_HOVER, "brushPlus/hover.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_BRUSH_MINUS_NORMAL, "brushMinus/normal.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_BRUSH_MINUS_HOVER, "brushMinus/hover.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_LASSO_PLUS_NORMAL, "lassoPlus/normal.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_LASSO_PLUS_HOVER, "lassoPlus/hover.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_LASSO_MINUS_NORMAL, "lassoMinus/normal.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_LASSO_MINUS_HOVER, "lassoMinus/hover.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_EDGE_NORMAL, "edge/normal.svg")
ZANTRO_GUIDE_ICON(GUIDE_ICON_EDGE_HOVER, "edge/hover.svg")

const QString IMG_TAG_TEMPLATE = QStringLiteral("<img src=\"%1\"/>");
const QString STEP_FRAME_NAME_TEMPLATE = QStringLiteral("step%1Frame");
const QString STYLE_CUSTOM = QStringLiteral("custom");
const QString STYLE_NORMAL = QStringLiteral("normal");

const QString KEY_BACKGROUNDS = QStringLiteral("backgrounds");
const std::string MODULE_NAME = "VarnelBackgroundRemove";
const std::string IMAGES_CONFIG_FILE = "Images-utf8-photo.json";
const std::string KEY_HIDDEN = "hidden";
const std::string KEY_LOCALE = "locale";
const QString BUTTON_GROUP_PROPERTY = QStringLiteral("btnGroupName");

// The position is the button id, so reordering the entries would give the buttons each other's
// colours.
const std::array<Color, 4> PAD_COLORS = {
    Color(255, 255, 255, 0),
    Color(255, 255, 255, 255),
    Color(146, 146, 146, 255),
    Color(0, 0, 0, 255),
};
// The alpha of 127 keeps it distinct from all four presets, whose alpha is either 0 or 255.
const Color UNSET_PAD_COLOR(255, 255, 255, 127);
const Color TRANSPARENT_COLOR(255, 255, 255, 0);
const QSize BACKGROUND_PREVIEW_SIZE(198, 104);

const std::vector<DownloadableItem> SEGMENTATION_MODEL_RESOURCES = {
    {QStringLiteral("RiriDuzavavid512"), QStringLiteral("dat.zip"), QStringLiteral("libraries")},
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
