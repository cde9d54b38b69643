# The editing window and its editing area: constants, window, widget and form, saving, printing,
# the clipboard and the Edit menu's copy and paste, the feedback dialog, the temporary-folder move
# and the start page's picture card; the settings-button pictures the tool panels share.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Background.qrc
    ${CMAKE_CURRENT_LIST_DIR}/CanvasAutoFit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClickableTextImageLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Clipboard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClipboardController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Constants.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CopyPasteActions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FeedbackDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IObjectsConnectorID.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TempDirMove.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceWidgetUi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceWindow.cpp)
list(APPEND VARNELUI_LIBS AppBase PictureCore PictureUtilInt FormatHelper QtPixmapUtil ZQtMediaUtil ZQtUtil PrefsHub
     Qt5::PrintSupport glog::glog)
