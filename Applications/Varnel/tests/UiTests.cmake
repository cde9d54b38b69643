list(APPEND SOLVARI_TEST_SOURCES
    EnableStatisticsDialogTest.cpp
    PreferencesDialogTest.cpp)
