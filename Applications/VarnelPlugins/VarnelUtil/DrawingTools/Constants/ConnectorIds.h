#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QString>

// Connector ids of the framework beyond the workspace's own: each value is its name, with the
// prefix "IPC_", "HOTKEY_" or "SELECTION_" in those three sets.
namespace Zantro::Varnel::IPC {
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString CHECK_CONNECTION;
    static const QString CONNECTION_CHANGED;
    static const QString REMOVE_GPS_INFO;
    static const QString SEND_FILE;
    static const QString SEND_FILE_LIST;
};
} // namespace Zantro::Varnel::IPC

namespace Zantro::Varnel::Hotkey {
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString PARSE_ACTION;
    static const QString PARSE_MENU;
    static const QString PARSE_WIDGET;
};
} // namespace Zantro::Varnel::Hotkey

namespace Zantro::Varnel::VarnelCropBase {
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString CROP_APPLY;
    static const QString CROP_AREA_CHANGED;
};
} // namespace Zantro::Varnel::VarnelCropBase

namespace Zantro::Varnel::VarnelLasso {
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString MAGNETIC_LASSO_MINUS_ACTIVATED;
    static const QString MAGNETIC_LASSO_RESET_ALL;
};
} // namespace Zantro::Varnel::VarnelLasso

namespace Zantro::Varnel::VarnelShapes {
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString SHAPE_CHANGE_CURRENT_ITEM;
    static const QString SHAPE_ITEM_CHANGE_Z_ORDER;
    static const QString SHAPE_ITEM_SELECTED;
    static const QString SHAPE_ITEM_STATE_CHANGED;
    static const QString SHAPE_ITEM_STATE_PREVIEW;
    static const QString SHAPE_ITEM_STATE_PREVIEW_START;
    static const QString SHAPE_REQUEST_SETTINGS;
};
} // namespace Zantro::Varnel::VarnelShapes

namespace Zantro::Varnel::VarnelUtilText {
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString TEXT_SPLIT_SHAPE_GROUP;
};
} // namespace Zantro::Varnel::VarnelUtilText

namespace Zantro::Varnel::Selection {
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString CLEAR;
    static const QString INVERT;
};
} // namespace Zantro::Varnel::Selection
