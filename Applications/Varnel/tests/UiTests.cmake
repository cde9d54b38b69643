list(APPEND SOLVARI_TEST_SOURCES
    EnableStatisticsDialogTest.cpp
    MainWindowCommandsTest.cpp
    MainWindowFixture.h
    MainWindowTest.cpp
    PreferencesDialogTest.cpp
    ResourcesTest.cpp)
