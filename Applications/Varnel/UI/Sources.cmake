list(APPEND VARNELAPP_SOURCES
    UI/EnableStatisticsDialog.cpp
    UI/HelpWindow.cpp
    UI/MainWindow.cpp
    UI/MainWindowUi.cpp
    UI/PreferencesDialog.cpp)
