# The workspace core: controllers of open images, the engine cache, saving, sessions and metadata.
list(APPEND VARNELUTIL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/IObjectsConnectorID.cpp)
