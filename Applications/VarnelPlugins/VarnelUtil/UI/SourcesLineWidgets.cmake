# The line-type combo box of the widget kit.
list(APPEND VARNELUTIL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/Widgets/LineTypeComboBox.cpp)
