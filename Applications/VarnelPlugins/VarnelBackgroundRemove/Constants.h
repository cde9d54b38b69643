#pragma once

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <Paramstore/Color.h>

#include <QSize>
#include <QString>

#include <array>
#include <string>
#include <vector>

// The background removal tool's fixed names, colours and sizes, built when the module loads.
namespace Zantro::Varnel::VarnelBackgroundRemove {

// Connector ids between the panel and the canvas tools; each holds its own name.
extern const QString REMOVE_BACKGROUND_READY_FOR_SETUP;
extern const QString REMOVE_BACKGROUND_SET_PAD_COLOR;
extern const QString REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS;
extern const QString REMOVE_BACKGROUND_SET_SMOOTH_CONTOURS_FINISHED;
extern const QString REMOVE_BACKGROUND_UPDATE_CONTOUR;

// Keys of the panel's state kept with the picture.
extern const std::string KEY_COLOR;
// Whether KEY_COLOR was chosen: the colour that marks none chosen is one the picker can give too.
extern const std::string KEY_IS_COLOR_CHOSEN;
extern const std::string KEY_FILE;
extern const std::string KEY_IMAGE_TYPE;
extern const std::string KEY_IS_IMAGE_MODE;
extern const std::string KEY_IS_FOREGROUND_SCALE_CORRECTED;
extern const std::string KEY_SELECT_STEP_SETTINGS;
extern const std::string KEY_INDEX;
extern const std::string KEY_LASSO;
extern const std::string KEY_INFO;

// The guide's don't-show-again setting: group and key.
extern const std::string KEY_BG_GUIDE_WIDGET;
extern const std::string KEY_BG_GUIDE_DONT_SHOW_ANYMORE;

// Instruction tips: step and tab from 0, or "auto".
extern const std::string TIP_ID_BRUSH;
extern const std::string TIP_ID_LASSO;
extern const std::string TIP_ID_EDGES;
extern const std::string TIP_ID_REMOVE_BACKGROUND;
extern const std::string TIP_ID_AUTO;

extern const QString TIP_GIF_TEMPLATE;
extern const QString AUTO_SEGMENTATION_DOWNLOAD_GIF;
extern const QString GUIDE_GIF_TEMPLATE;
extern const QString GUIDE_ICON_BRUSH_PLUS_NORMAL;
extern const QString GUIDE_ICON_BRUSH_PLUS_HOVER;
extern const QString GUIDE_ICON_BRUSH_MINUS_NORMAL;
extern const QString GUIDE_ICON_BRUSH_MINUS_HOVER;
extern const QString GUIDE_ICON_LASSO_PLUS_NORMAL;
extern const QString GUIDE_ICON_LASSO_PLUS_HOVER;
extern const QString GUIDE_ICON_LASSO_MINUS_NORMAL;
extern const QString GUIDE_ICON_LASSO_MINUS_HOVER;
extern const QString GUIDE_ICON_EDGE_NORMAL;
extern const QString GUIDE_ICON_EDGE_HOVER;
extern const QString IMG_TAG_TEMPLATE;
extern const QString STEP_FRAME_NAME_TEMPLATE;
extern const QString STYLE_CUSTOM;
extern const QString STYLE_NORMAL;

// The background image library.
extern const QString KEY_BACKGROUNDS;
extern const std::string MODULE_NAME;
extern const std::string IMAGES_CONFIG_FILE;
extern const std::string KEY_HIDDEN;
extern const std::string KEY_LOCALE;
extern const QString BUTTON_GROUP_PROPERTY;

// The preset background colours by button id: transparent, white, grey, black.
extern const std::array<Color, 4> PAD_COLORS;
// No colour chosen yet.
extern const Color UNSET_PAD_COLOR;
extern const Color TRANSPARENT_COLOR;
extern const QSize BACKGROUND_PREVIEW_SIZE;

// The automatic selection's model pack.
extern const std::vector<DownloadableItem> SEGMENTATION_MODEL_RESOURCES;

} // namespace Zantro::Varnel::VarnelBackgroundRemove
