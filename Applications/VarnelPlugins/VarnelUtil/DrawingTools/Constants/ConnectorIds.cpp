/*
 * Defines the static id strings that the header's structs declare, with one macro line for each
 * member. The text is made from the member's own name, so renaming a member also changes the id
 * that senders and receivers must share.
 */
#include "ConnectorIds.h"

// The struct is named without its namespace, so each use must stand inside the namespace whose
// struct it fills. #name turns the member into a literal that joins the prefix: "IPC_" with
// SEND_FILE gives "IPC_SEND_FILE".
#define ZANTRO_CONNECTOR_ID(prefix, name) const QString IObjectsConnectorID::name = QStringLiteral(prefix #name);

namespace Zantro::Varnel::IPC {
ZANTRO_CONNECTOR_ID("IPC_", CHECK_CONNECTION)
ZANTRO_CONNECTOR_ID("IPC_", CONNECTION_CHANGED)
ZANTRO_CONNECTOR_ID("IPC_", REMOVE_GPS_INFO)
ZANTRO_CONNECTOR_ID("IPC_", SEND_FILE)
ZANTRO_CONNECTOR_ID("IPC_", SEND_FILE_LIST)
} // namespace Zantro::Varnel::IPC

namespace Zantro::Varnel::Hotkey {
ZANTRO_CONNECTOR_ID("HOTKEY_", PARSE_ACTION)
ZANTRO_CONNECTOR_ID("HOTKEY_", PARSE_MENU)
ZANTRO_CONNECTOR_ID("HOTKEY_", PARSE_WIDGET)
} // namespace Zantro::Varnel::Hotkey

namespace Zantro::Varnel::VarnelCropBase {
ZANTRO_CONNECTOR_ID("", CROP_APPLY)
ZANTRO_CONNECTOR_ID("", CROP_AREA_CHANGED)
} // namespace Zantro::Varnel::VarnelCropBase

namespace Zantro::Varnel::VarnelLasso {
ZANTRO_CONNECTOR_ID("", MAGNETIC_LASSO_MINUS_ACTIVATED)
ZANTRO_CONNECTOR_ID("", MAGNETIC_LASSO_RESET_ALL)
} // namespace Zantro::Varnel::VarnelLasso

namespace Zantro::Varnel::VarnelShapes {
ZANTRO_CONNECTOR_ID("", SHAPE_CHANGE_CURRENT_ITEM)
ZANTRO_CONNECTOR_ID("", SHAPE_ITEM_CHANGE_Z_ORDER)
ZANTRO_CONNECTOR_ID("", SHAPE_ITEM_SELECTED)
ZANTRO_CONNECTOR_ID("", SHAPE_ITEM_STATE_CHANGED)
ZANTRO_CONNECTOR_ID("", SHAPE_ITEM_STATE_PREVIEW)
ZANTRO_CONNECTOR_ID("", SHAPE_ITEM_STATE_PREVIEW_START)
ZANTRO_CONNECTOR_ID("", SHAPE_REQUEST_SETTINGS)
} // namespace Zantro::Varnel::VarnelShapes

namespace Zantro::Varnel::VarnelUtilText {
ZANTRO_CONNECTOR_ID("", TEXT_SPLIT_SHAPE_GROUP)
} // namespace Zantro::Varnel::VarnelUtilText

namespace Zantro::Varnel::Selection {
// The prefix keeps so general a name apart from other ids: CLEAR becomes "SELECTION_CLEAR".
ZANTRO_CONNECTOR_ID("SELECTION_", CLEAR)
ZANTRO_CONNECTOR_ID("SELECTION_", INVERT)
} // namespace Zantro::Varnel::Selection

#undef ZANTRO_CONNECTOR_ID
