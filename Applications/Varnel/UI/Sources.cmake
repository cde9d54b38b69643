list(APPEND VARNELAPP_SOURCES
    UI/EnableStatisticsDialog.cpp
    UI/MainWindow.cpp
    UI/MainWindowUi.cpp
    UI/PreferencesDialog.cpp)
# The main window's bases are the framework's, so whoever includes its header needs the
# framework's headers too; the library itself lists it as private.
cmake_language(DEFER CALL target_link_libraries VarnelApp PUBLIC VarnelUtil)
