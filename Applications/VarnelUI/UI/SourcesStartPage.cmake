# The start page's last-session card, the drop area, the file band bar and band, and the store
# rating strip of the editing area.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AppStoreFeedbackWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DropFrame.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcher/FileWatcherView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcher/FileWatcherWidget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWatcher/IBandVisibleController.h
    ${CMAKE_CURRENT_LIST_DIR}/LastSessionSnapshot.cpp)
list(APPEND VARNELUI_LIBS AppBase PromptHub ZantroIO)
