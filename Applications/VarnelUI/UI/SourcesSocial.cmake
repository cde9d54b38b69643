# Sharing to the social network: the process's protocol object with its token store, the login
# panel, and the share dialog with its album dialog, animated button and result page.
find_package(Qt5Keychain REQUIRED)
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AlbumDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ButtonWithGif.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShareDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShareDialog.qrc
    ${CMAKE_CURRENT_LIST_DIR}/SocialAuthWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialAuthWidget.qrc
    ${CMAKE_CURRENT_LIST_DIR}/SocialIntegration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SuccessWidget.cpp)
list(APPEND VARNELUI_PUBLIC_LIBS ShareProtocol)
list(APPEND VARNELUI_LIBS AppBase Application PrefsHub QtPixmapUtil ZQtUtil qt5keychain glog::glog)
