/*
 * Declares the shared strings that name the connector's events, so that both sides refer to one
 * constant instead of typing the text twice. The members are plain static data, so each one added
 * here also needs a single definition outside the class, or code that uses it does not link.
 */
#pragma once

#include <Interfaces/VarnelPluginsIntExport.h>

#include <QString>

namespace Zantro::Varnel::VarnelInt {

// Ids under which an emitter and a receiver meet in the objects connector. Each value is its own
// name, except SHOW_IMAGE_WITH_MASK, which holds "SHOW_SCENE_ITEMS_WITH_MASK".
struct VARNELPLUGINSINT_EXPORT IObjectsConnectorID
{
    static const QString ABOUT_TO_SAVE_SESSION;
    static const QString ACTIVATE_TOOL_WIDGET;
    static const QString ADD_HELP_ACTION;
    // Differs from the next id only in its first word, and both compile wherever a QString is
    // expected, so a mix-up shows only at run time.
    static const QString AFTER_RESET_WORKSPACECONTROLLER;
    static const QString BEFORE_RESET_WORKSPACECONTROLLER;
    static const QString BRUSH_SIZE_CHANGED;
    static const QString COMPARE_IS_ACTIVE;
    static const QString COMPARE_TOOL_ERROR_CREATE;
    static const QString COPY_FRAME_TO_CLIPBOARD;
    static const QString COPY_SELECTED_SCENE_ITEMS_TO_CLIPBOARD;
    static const QString CORE_DRAWER_LOCK;
    static const QString DEACTIVATE_COMPARE_BUTTONS;
    static const QString DISABLE_REDO;
    static const QString DRAG_MODE_ACTIVATED;
    static const QString DRAWING_TOOL_CHANGED;
    static const QString EDIT_MENU_ACTION_COPY_ENABLE;
    static const QString EDIT_MENU_ACTION_TRIGGERED;
    static const QString EMULATE_USERCLICK_TOOL;
    static const QString ENABLE_FILE_DELETE_BUTTON;
    static const QString ENABLE_FILE_INFO_BUTTON;
    static const QString ENABLE_MENU;
    static const QString ENABLE_OPEN_FILES;
    static const QString GET_TOOL_ID;
    static const QString GET_WORKSPACE_CONTROLLER;
    static const QString GUIDE_WIDGET_ACTIVATED;
    static const QString HIDE_CUSTOM_TOOLTIPS;
    static const QString HOTKEY_ACTIVATED;
    static const QString LOCALE_CHANGED;
    // A separate id from LOCALE_CHANGED: a receiver connected under one is not reached under the
    // other.
    static const QString LOCALE_CHANGE_REQUEST;
    static const QString OPEN_FILE;
    // An item drawn around the image (see IScalableView::PICTURE_EXTENT_KEY) changed its size.
    static const QString PICTURE_EXTENT_CHANGED;
    static const QString PASTE_IMAGE;
    static const QString PROGRESS_DESCRIPTION_CHANGED;
    static const QString READY_FOR_DOWNLOADING_MEDIA;
    static const QString RECENT_PROJECTS_CHANGED;
    static const QString REGISTER_PREVIEW_REQUEST;
    static const QString REMOVE_HELP_ACTION;
    static const QString RENDERING_STARTED;
    static const QString REQUEST_CURRENT_DRAWING_TOOL;
    static const QString REQUEST_MENU_PROVIDER;
    static const QString REQUEST_SAVE;
    static const QString REQUEST_TOOL_CHANGE;
    static const QString RESET_FRAME;
    static const QString RESET_MODE_ACTIVATED;
    static const QString RETRY_DOWNLOAD_ATTEMPT;
    // This text is also the beginning of the two ids that follow, so ids have to be compared
    // whole, not by prefix.
    static const QString SAVE_FILE;
    static const QString SAVE_FILE_AFTER;
    static const QString SAVE_FILE_BEFORE;
    // The spelling is part of the value as well as of the name, so changing it means changing the
    // definition and each place that writes the text out.
    static const QString SCALE_CANCHED;
    static const QString SCREEN_DPI_CHANGED;
    static const QString SELECTED_AREA_CLICKED_INSIDE;
    static const QString SET_FILE_DROP_ENABLED;
    // Also the beginning of SET_PROGRESS_BAR_WIDGET, which is an id of its own.
    static const QString SET_PROGRESS_BAR;
    static const QString SET_PROGRESS_BAR_WIDGET;
    static const QString SET_VISIBLE_TITLE_WIDGET;
    static const QString SET_WORKSPACE_FOCUS;
    // Use the constant here, not its name as text: the string "SHOW_IMAGE_WITH_MASK" does not
    // equal this value and would not match.
    static const QString SHOW_IMAGE_WITH_MASK;
    static const QString STATISTIC_ERROR;
    // Carries exceptions as events, ExceptionBackgroundFileOpen among them, so an error is shown
    // by a receiver instead of unwinding the emitter's stack.
    static const QString THROW;
    static const QString TRACK_EVENT_STRING;
    // The suffix _STRING belongs to the value too, here and in TRACK_EVENT_STRING.
    static const QString TRACK_ONCE_EVENT_STRING;
    static const QString UI_CONTROL_USED;
    static const QString UNHANDLED_KEY_EVENT;
    static const QString UNREGISTER_PREVIEW_REQUEST;
    static const QString UPDATE_SETTINGS;
    static const QString WIDGET_CREATED;
    static const QString WORKSPACECONTROLLER_EMPTY;
};

} // namespace Zantro::Varnel::VarnelInt
