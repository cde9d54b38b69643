/*
 * Starts the program: sets up logging, shows the splash, builds application, mediator and main
 * window in that order, then runs the event loop. The loop's exit code is returned; an exception
 * inside the try block is logged and gives 1. Several steps depend on their place, since some Qt
 * settings must precede the application object and others need it to exist.
 */
#include <Engine/Application/Application.h>
#include <Engine/Application/Mediator.h>
#include <Engine/Application/OpenFileEventFilter.h>
#include <Engine/Application/TerminationSignals.h>
#include <UI/MainWindow.h>

#include <VarnelUtil/UI/Widgets/CustomStyle.h>

#include <Application/HighDpiFix.h>
#include <CoreIface/Exception.h>
#include <CoreIface/Logging.h>
#include <GlHub/GlHub.h>
#include <PictureCore/Settings.h>
#include <PrefsHub/ISettingsManager.h>
#include <Splash/StartupSplash.h>
#include <ZQtUtil/StyledPalette.h>

#include <QProxyStyle>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <chrono>
#include <clocale>
#include <memory>

using namespace Zantro;

int main(int argc, char** argv)
{
    // Before anything can log.
    Core::InitLogging(argc > 0 ? argv[0] : nullptr);
    // Checked before the splash, so this exit shows no window.
    if (App::Application::CheckRunnedInstaller())
        return 0;
    // A steady clock, so the measured start time isn't distorted when the system time is adjusted.
    const auto startTime = std::chrono::steady_clock::now();
    google::InstallFailureSignalHandler();
    try {
        // The splash library keeps the window; later handles of the application control it.
        std::make_shared<StartupSplash>()->Show();
        App::HighDpiFix();
        // Qt requires this attribute to be set before the application object is constructed.
        QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, true);

        // Declared in this order so that window, mediator and application die in reverse.
        std::unique_ptr<Varnel::Application> application;
        std::unique_ptr<Varnel::Mediator> mediator;
        std::unique_ptr<Varnel::MainWindow> window;

        application = std::make_unique<Varnel::Application>(argc, argv);
        VLOG(Core::LOG_LIFECYCLE) << "Application created";
        // Qt set the locale from the environment; numbers keep a dot whatever the region.
        std::setlocale(LC_NUMERIC, "C");
        // applicationDirPath needs the application object, so this can't move further up. It is
        // done before the mediator and the window are built.
        application->GetProductSettingsManager()->SetString(PictureCore::Settings::PATH,
                                                            QCoreApplication::applicationDirPath().toStdString());
        QApplication::setStyle(Varnel::CreateCustomStyle(application.get(), Varnel::FusionStyle));
        // After glog's failure handler, which also claims SIGTERM.
        new Varnel::TerminationSignals(application.get());
        // Installed before the mediator exists; Initialize hands it over once the window is built.
        auto* fileFilter = new Varnel::OpenFileEventFilter(application.get());
        application->installEventFilter(fileFilter);

        mediator = std::make_unique<Varnel::Mediator>(argc, argv);
        VLOG(Core::LOG_LIFECYCLE) << "Mediator created";
        {
            // The theme's palette is in effect while the window is built.
            Util::StyledPalette palette;
            palette.ensurePolished();
            window = std::make_unique<Varnel::MainWindow>();
            VLOG(Core::LOG_LIFECYCLE) << "Main window created";
            // Comes before show(), so the window is already connected to the mediator when it
            // first appears.
            mediator->Initialize(window.get(), fileFilter);
            VLOG(Core::LOG_LIFECYCLE) << "Mediator initialized";
            window->show();
            VLOG(Core::LOG_LIFECYCLE) << "Main window is shown";
            Ogl::GlHub& gl = Ogl::GlHub::GetInstance();
            gl.Initialize(nullptr);
            gl.GetOglVersion();
            VLOG(Core::LOG_LIFECYCLE) << "Ogl initialized";
        }
        // OpenGL goes first, before the window, the mediator and the application.
        struct OglRelease
        {
            // The guard is created only after Initialize has returned, so Deinitialize runs just
            // for a hub that was set up. It covers both a normal return and an exception from the
            // event loop.
            ~OglRelease() { Ogl::GlHub::GetInstance().Deinitialize(); }
        } oglRelease;

        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime);
        VLOG(Core::LOG_LIFECYCLE) << "Application init time: " << elapsed.count() << "ms";
        // The exit code is fixed first; the objects above are destroyed afterwards.
        return QApplication::exec();
    } catch (const Exception& e) {
        // Unwinding has already destroyed the window, the mediator and the application here, so
        // the handlers do nothing but log.
        const std::string description = GetDescription(e);
        LOG(ERROR) << "A Zantro::Exception-based exception has been caught: "
                   << (description.empty() ? std::string() : description + "\n")
                   << boost::diagnostic_information(e, true);
    } catch (const std::exception& e) {
        LOG(ERROR) << "An std::exception-based exception has been caught: " << e.what() << "\n"
                   << boost::diagnostic_information(e, true);
    } catch (...) {
        LOG(ERROR) << "An unknown exception has been caught: " << boost::current_exception_diagnostic_information(true);
    }
    // Reached only after one of the handlers, as the try block ends in a return.
    return 1;
}
