# The tool pages, the tool bar with its More menu, and the tool-change request.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MoreButtonsWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolSelectorButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolsSelectorRequestManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolsSelectorWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolsWidget.cpp)
list(APPEND VARNELUI_LIBS ZQtUtil PictureCore PictureUtilInt PrefsHub glog::glog)
