# Canvas tool bases, the paint-mode registry, the drawer-event relay and the framework's constants.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BorderDashItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PainterStateGuard.h
    ${CMAKE_CURRENT_LIST_DIR}/Constants/ConnectorIds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Constants/ErrorMessages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Constants/HotkeyConstants.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawingTool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingToolEmpty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PaintDrawingTools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenameSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneItemFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ISceneItem.h
    ${CMAKE_CURRENT_LIST_DIR}/UIDefaultValue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UniversalDrawingTool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawerEventHandlerUI.h
    ${CMAKE_CURRENT_LIST_DIR}/EventHandlerUI.h
    ${CMAKE_CURRENT_LIST_DIR}/IRequestCurrentDrawingTool.h)
list(APPEND VARNELUTIL_LIBS ZQtUtil CoreIface PictureCore glog::glog)
