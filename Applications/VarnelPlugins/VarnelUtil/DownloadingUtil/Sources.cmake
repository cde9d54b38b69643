list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConfigProvider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IValidationRequester.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceValidator.cpp)
list(APPEND VARNELUTIL_LIBS ConfStore PathTools PictureUtilInt ZQtUtil glog::glog)
