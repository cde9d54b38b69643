list(APPEND SOLVARI_TEST_SOURCES
    EnableStatisticsDialogTest.cpp
    MainWindowCommandsTest.cpp
    MainWindowFixture.h
    MainWindowTest.cpp
    PreferencesDialogTest.cpp)
# The main-window tests drive the workspace window it embeds.
cmake_language(DEFER CALL target_link_libraries SolvariTests PRIVATE VarnelUI)
