#pragma once

#include <Application/Application.h>
#include <PrefsHub/PrefsHub.h>

#include <QDir>
#include <QStandardPaths>

namespace Zantro::Varnel::Testing {

// The application object of the social tests, with the user's settings in a file of the test's
// own configuration folder.
class SocialApplication : public App::Application
{
public:
    SocialApplication() : App::Application(argc_, argv_, Context())
    {
        setApplicationName("social-test");
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(folder);
        settings = std::make_shared<App::PrefsHub>(folder + "/social-test.ini", QSettings::IniFormat);
        SetPrefsHub(settings);
    }

    std::shared_ptr<App::PrefsHub> settings;

private:
    static AppContext Context()
    {
        AppContext context;
        context.createInstanceMutex = false;
        return context;
    }

    inline static int argc_ = 1;
    inline static char name_[] = "social-test";
    inline static char* argv_[] = {name_, nullptr};
};

} // namespace Zantro::Varnel::Testing
