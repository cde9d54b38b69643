# Canvas tool bases, the paint-mode registry, the drawer-event relay and the framework's constants.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BorderDashItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BrushSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PainterStateGuard.h
    ${CMAKE_CURRENT_LIST_DIR}/BackgroundJob.h
    ${CMAKE_CURRENT_LIST_DIR}/FramePixmap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenResample.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Constants/ApplicationSettingsKeys.h
    ${CMAKE_CURRENT_LIST_DIR}/Constants/ConnectorIds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Constants/ErrorMessages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Constants/HotkeyConstants.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawingTool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingToolCompareImages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingToolCropBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingToolEmpty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingToolFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingToolOriginalBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawingToolOriginalImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LivePreview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LiveRunRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PaintDrawingTools.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenameSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Resources/DrawingTools.qrc
    ${CMAKE_CURRENT_LIST_DIR}/SceneItemFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IClosable.h
    ${CMAKE_CURRENT_LIST_DIR}/IDrawingToolSelectArea.h
    ${CMAKE_CURRENT_LIST_DIR}/IGraphicsGroupItem.h
    ${CMAKE_CURRENT_LIST_DIR}/IGraphicsItem.h
    ${CMAKE_CURRENT_LIST_DIR}/INonRotatable.h
    ${CMAKE_CURRENT_LIST_DIR}/IOpenable.h
    ${CMAKE_CURRENT_LIST_DIR}/IResizeRotatable.h
    ${CMAKE_CURRENT_LIST_DIR}/ISceneItem.h
    ${CMAKE_CURRENT_LIST_DIR}/ISelectable.h
    ${CMAKE_CURRENT_LIST_DIR}/IShapeGroup.h
    ${CMAKE_CURRENT_LIST_DIR}/ITransBoundable.h
    ${CMAKE_CURRENT_LIST_DIR}/UIDefaultValue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UniversalDrawingTool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawerEventHandlerUI.h
    ${CMAKE_CURRENT_LIST_DIR}/EventHandlerUI.h
    ${CMAKE_CURRENT_LIST_DIR}/IRequestCurrentDrawingTool.h)
list(APPEND VARNELUTIL_LIBS ZQtUtil ZQtMediaUtil CoreIface ConfIface PictureCore PictureUtilInt Paramstore ProcIface
     ServiceHub Qt5::Concurrent glog::glog)
