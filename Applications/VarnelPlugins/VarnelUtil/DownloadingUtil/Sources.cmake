list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConfigProvider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DownloadableButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DownloadableResource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DownloadableResourceButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DownloadableResourceList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DownloadableResourceMonitor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IndexedDownloadableResourceList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InstalledResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IValidationRequester.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceParser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResourceValidator.cpp)
list(APPEND VARNELUTIL_LIBS AppTools ConfStore PathTools PkgConfig::QUAZIP ZQtDownloadManager PictureUtilInt ZQtUtil ZLIB::ZLIB glog::glog)
