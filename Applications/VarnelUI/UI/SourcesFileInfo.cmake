# The file-information dialog, and the file band's thumbnails and file deletion (the band and its
# navigation strip are listed with the start page).
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FileInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcher/FileDeletion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcher/ModelFilePreview.cpp)
list(APPEND VARNELUI_LIBS ConfIface CoreIface FormatHelper PictureCore PictureUtilInt ZQtUtil)
