#pragma once

#include <Application/Application.h>

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <string>

namespace Zantro::App {

class ActionParser;
class ICustomizationManager;

// An application that reads its QA options and creates its services in a fixed order, each step
// a virtual operation a program may replace.
class ConfigurableApplication : public Application
{
    Q_OBJECT

public:
    // Test-option ids.
    enum TestOption : int
    {
        TEST_CUSTOMIZATION_CONFIG = 0,
    };

    ConfigurableApplication(int& argc, char** argv);
    ~ConfigurableApplication() override;

    // The value given for a QA option; empty when it was not given.
    QString GetTestOptionValue(int id) const;
    ActionParser* GetActionParser() const { return actionParser_; }

    void OnStart() override;

protected:
    // Installs the customization, then creates gateway, settings managers, splash, look and
    // feel, action parser and tracking, in that order.
    virtual void InitializeServices(std::shared_ptr<ICustomizationManager> customization,
                                    const std::list<std::string>& translationModules, const std::string& defaultTheme);
    virtual void CreateSettingsManagers();
    virtual void CreateSplash();
    virtual void CreateLookAndFeel(const std::list<std::string>& translationModules, const std::string& defaultTheme);
    virtual void CreateActionParser();
    virtual void InitializeTracking();

private:
    QList<QCommandLineOption> GetAdditionalTestOptions() const override;

    ActionParser* actionParser_ = nullptr;
    std::map<int, QString> testOptionValues_;
    QList<QCommandLineOption> testOptions_;
};

} // namespace Zantro::App
