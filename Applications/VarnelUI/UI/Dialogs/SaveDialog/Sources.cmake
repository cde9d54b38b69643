# The save dialog: destination rules, format list, option pages and the size and preview display.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CommonPathLogic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormatComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IFormatOptionsWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IPathLogic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JpegOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewEncoder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewUpdater.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TiffOptions.cpp)
list(APPEND VARNELUI_LIBS FormatHelper PictureCore PictureUtilInt PrefsHub QtPixmapUtil ZQtMediaUtil ZQtUtil
     Qt5::Concurrent glog::glog)
