#pragma once

#include <ConfigurableApplicationMedia/ConfigurableApplicationMedia.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Tracking {
class IApplicationTrackerWrapper;
}

namespace Zantro::App {
class WidgetControlsParser;
}

namespace Zantro::Varnel {

class StatisticsEventHandler;

// The program's application object. It chooses the edition customization (VarnelCustomSettingsSolvari.ini
// beside the program, or the QA customization over it), starts crash reporting and has its base
// create the services; the native splash and the program's tracker replace the base's defaults.
class Application : public App::ConfigurableApplicationMedia
{
    Q_OBJECT

public:
    Application(int& argc, char** argv);
    ~Application() override;

    std::shared_ptr<StatisticsEventHandler> GetStatisticsEventHandler() const;
    App::WidgetControlsParser* GetWidgetControlsParser() const { return widgetControlsParser_; }

    void TryToRestart(Enums::WorkingMode mode, QString text) override;

protected:
    void CreateSplash() override;
    // Also starts the core services, once the tracker exists.
    void InitializeTracking() override;

private:
    // The framework library reaches the application's services through its own record.
    void ShareServicesWithFramework();
    bool NeedOpenUrlThankForInstall() const override;
    // Closes the main window, then ends the event loop; a request made before the loop runs
    // is queued so that it still ends the program.
    bool TryToQuitImpl() override;

    App::WidgetControlsParser* widgetControlsParser_ = nullptr;
    boost::intrusive_ptr<Tracking::IApplicationTrackerWrapper> trackerWrapper_;
};

} // namespace Zantro::Varnel
