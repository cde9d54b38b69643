/*
 * Defines the property names as plain pointers to literals, which need no run-time construction
 * and so are usable even from static initialisers.
 */
#include "PropertyConstants.h"

namespace Zantro::Varnel {

const char* const PropertyConstants::NAME = "name";
// Some values differ from their member names, as here. Qt accepts a misspelled name and silently
// creates another dynamic property, so use the constants on both sides.
const char* const PropertyConstants::UI_INTERACTION = "interaction";
const char* const PropertyConstants::MENU_POSITION = "menuPosition";
const char* const PropertyConstants::FILL_COLOR = "fillColor";
const char* const PropertyConstants::MODE = "mode";
const char* const PropertyConstants::TOOLTIP = "tooltipText";
const char* const PropertyConstants::STATE = "state";
const char* const PropertyConstants::HOVERED = "hover";
const char* const PropertyConstants::MAIN_CANVAS = "mainCanvas";
const char* const PropertyConstants::ORDER = "order";
const char* const PropertyConstants::TYPE = "type";
const char* const PropertyConstants::DYNAMIC_MENU_ACTION_PRIORITY = "dynamicMenuActionPriority";

} // namespace Zantro::Varnel
