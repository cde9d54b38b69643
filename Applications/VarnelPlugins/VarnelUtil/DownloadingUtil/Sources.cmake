list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConfigProvider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DownloadableResource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IValidationRequester.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceValidator.cpp)
list(APPEND VARNELUTIL_LIBS ConfStore PathTools PkgConfig::QUAZIP ZQtDownloadManager PictureUtilInt ZQtUtil glog::glog)
