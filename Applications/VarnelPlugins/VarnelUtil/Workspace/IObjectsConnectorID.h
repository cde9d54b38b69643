#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QString>

namespace Zantro::Varnel::Workspace {

// Connector ids of the workspace: the folder band, the set-aside stack, the engine cache, image
// drops and pastes, projects, the canvas. Each value is its own name.
struct VARNELUTIL_EXPORT IObjectsConnectorID
{
    static const QString COPY_SCENE_ITEMS;
    static const QString DELETE_FILE;
    static const QString DRAG_TIPS_ENABLED;
    static const QString FILE_INDEX_CHANGED;
    static const QString FILE_LIST_CHANGED;
    static const QString FOLDER_EMPTY;
    static const QString GET_BAND_VISIBLE_CONTROLLER;
    static const QString GET_DRAG;
    static const QString NEXT_FILE_ARROW;
    static const QString NEXT_FILE_PAGE;
    static const QString OPEN_FILE_AFTER_ERROR;
    static const QString OPEN_FILE_IMAGE_DROP;
    static const QString OPEN_FILE_IMAGE_PASTE;
    static const QString OPEN_PROJECT;
    static const QString OPEN_PROJECT_AS;
    static const QString PASTE_SCENE_ITEMS;
    static const QString POP_WORKSPACECONTROLLER;
    static const QString PREVIOUS_FILE_ARROW;
    static const QString PREVIOUS_FILE_PAGE;
    static const QString PUSH_WORKSPACECONTROLLER;
    static const QString RESET_WORKSPACECONTROLLER_CACHE;
    static const QString SAVE_PROJECT;
    static const QString SAVE_PROJECT_AS;
    static const QString SCENE_BACKGROUND_MODE_CHANGED;
    static const QString UPDATE_CURSOR;
};

} // namespace Zantro::Varnel::Workspace
