#pragma once

#include <ConfigurableApplication/ConfigurableApplication.h>

namespace Zantro::App {

// An application base that also runs the core processing services for its whole life and answers
// the QA option "test-dump-codec-impls" at start.
class ConfigurableApplicationMedia : public ConfigurableApplication
{
    Q_OBJECT

public:
    // skipCoreServices leaves starting them to the program (through InitializeCoreServices).
    ConfigurableApplicationMedia(int& argc, char** argv, bool skipCoreServices);
    ~ConfigurableApplicationMedia() override;

    void OnStart() override;

protected:
    void InitializeCoreServices();
};

} // namespace Zantro::App
