# The canvas side of the workspace core: view and zoom, drag and drop, tips, projects, opening
# after an error, and preview requesters.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AfterErrorOpenController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DragAndDropBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DragHandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DragTipController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DropDownTip.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRequester.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceProjectManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceView.cpp)
list(APPEND VARNELUTIL_LIBS AppTools CoreIface FormatHelper PictureCore PictureLoader QtPixmapUtil ZQtDownloadManager ZQtUtil
     glog::glog)
