# The process's folder watcher: so far only its releaser, which the main program holds.
list(APPEND VARNELUI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileWatcherDeleter.cpp)
