# The training tour: its steps, the tip, the offer page, the closing dialog and the built-in tour.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CongratulationsDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Demo.qrc
    ${CMAKE_CURRENT_LIST_DIR}/DemoConfigParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DemoModeController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DemoWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OfferDemoWidget.cpp)
list(APPEND VARNELUI_LIBS ConfStore EffectParams PictureCore QtPixmapUtil ZQtUtil glog::glog)
