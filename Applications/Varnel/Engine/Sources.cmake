list(APPEND VARNELAPP_SOURCES
    Engine/Application/Application.cpp
    Engine/Application/CommandLine.cpp
    Engine/Application/CustomizationVarnel.cpp
    Engine/Application/IpcLink.cpp
    Engine/Application/LogLevel.cpp
    Engine/Application/Mediator.cpp
    Engine/Application/OpenFileEventFilter.cpp
    Engine/Application/TerminationSignals.cpp
    Engine/Application/UpdateCheck.cpp
    Resources/Hotkeys.qrc
    Resources/Pictures.qrc
    Resources/Help.qrc)
list(APPEND VARNELAPP_LIBS PictureCore Qt5::Network)
