list(APPEND SOLVARI_TEST_SOURCES
    CommandLineTest.cpp
    CustomizationVarnelTest.cpp
    EndToEndTest.cpp
    IpcLinkTest.cpp
    MediatorTest.cpp
    OpenFileEventFilterTest.cpp
    QuitTest.cpp)
