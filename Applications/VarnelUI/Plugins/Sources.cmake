# The plug-ins controller and the registrators it hands the plug-ins' panels to.
list(APPEND VARNELUI_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/IPluginButtonRegistrator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ITabPanelRegistrator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PluginsController.cpp)
list(APPEND VARNELUI_LIBS PrefsHub)
list(APPEND VARNELUI_LIBS glog::glog)
