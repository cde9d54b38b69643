# The editing window and its editing area: constants, window, widget and form, clipboard actions,
# saving, printing, the temporary-folder move, the start page and the feedback prompts.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Constants.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IObjectsConnectorID.cpp)
list(APPEND VARNELUI_LIBS PictureCore FormatHelper)
