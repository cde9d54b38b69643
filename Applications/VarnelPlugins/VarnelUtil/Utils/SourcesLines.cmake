# Units of measure and the line-style conversions shared by the widgets and the tools.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LineStyleUtils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UOMItems.cpp)
list(APPEND VARNELUTIL_LIBS PictureCore)
