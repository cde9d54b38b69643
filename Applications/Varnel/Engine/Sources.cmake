list(APPEND VARNELAPP_SOURCES
    Engine/Application/Application.cpp
    Engine/Application/CommandLine.cpp
    Engine/Application/CustomizationVarnel.cpp
    Engine/Application/IpcLink.cpp
    Engine/Application/Mediator.cpp
    Engine/Application/OpenFileEventFilter.cpp
    Engine/Application/TerminationSignals.cpp)
