#pragma once

// For the cases that need a real window system: one application on the platform the environment
// names (the UnderXvfb tests run them on a private X server; elsewhere they skip).
#include <QApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelText::Test {

// The application, on the platform the environment names.
class PlatformApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Without a display, offscreen: the cases then skip instead of the process failing.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "text-xvfb-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};

inline const auto* const platformEnvironment = ::testing::AddGlobalTestEnvironment(new PlatformApplication);

inline bool OnX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace Zantro::Varnel::VarnelText::Test
