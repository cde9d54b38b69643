# The workspace core: controllers of open images, the engine cache, saving, sessions and metadata.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GuardedEventForwarders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IObjectsConnectorID.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SessionLockProbe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceAlert.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceControllerProvider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceControllerHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceControllerProviderCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceEventRegistration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceFileInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceMetadata.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspacePaths.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkspaceScene.cpp)
list(APPEND VARNELUTIL_LIBS PictureCore ZQtUtil ZQtMediaUtil PrefsHub PathTools PictureUtilInt FormatHelper ZantroIO
     Paramstore AppBase glog::glog)
# Previews of image files on a pool of worker threads.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRendering.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRequestManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewRequestManagerInternal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewTaskQueue.cpp)
list(APPEND VARNELUTIL_LIBS ComputeHub ServiceHub PictureLoader)
