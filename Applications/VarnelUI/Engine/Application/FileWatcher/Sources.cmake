# The process's folder watcher: the folder and the list watcher, the factory that picks one and
# the releaser that the main program holds.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcherBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcherDeleter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcherFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcherList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcherPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FilePosition.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IFileWatcher.h
    ${CMAKE_CURRENT_LIST_DIR}/IFileWatcherCallback.h)
list(APPEND VARNELUI_LIBS FormatHelper glog::glog)
