list(APPEND SOLVARI_TEST_SOURCES
    CommandLineTest.cpp
    CustomizationVarnelTest.cpp
    EndToEndTest.cpp
    IpcLinkTest.cpp
    OpenFileEventFilterTest.cpp
    QuitTest.cpp)
