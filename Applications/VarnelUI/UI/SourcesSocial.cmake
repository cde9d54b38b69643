# Sharing to the social network: the process's protocol object with its token store, and the
# login panel.
find_package(Qt5Keychain REQUIRED)
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SocialAuthWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialAuthWidget.qrc
    ${CMAKE_CURRENT_LIST_DIR}/SocialIntegration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialStore.cpp)
list(APPEND VARNELUI_PUBLIC_LIBS ShareProtocol)
list(APPEND VARNELUI_LIBS AppBase Application PrefsHub QtPixmapUtil ZQtUtil qt5keychain glog::glog)
