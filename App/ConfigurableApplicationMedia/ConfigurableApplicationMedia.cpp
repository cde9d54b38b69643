/*
 * Ties the service hub to the life of the application and handles the codec report option at
 * start. The constructor can start the hub, the destructor shuts it down, and OnStart writes the
 * report before the normal start goes on.
 */
#include "ConfigurableApplicationMedia.h"

#include "CodecImplementationsDump.h"

#include <ServiceHub/ServiceHub.h>

#include <QCommandLineParser>

#include <glog/logging.h>

namespace Zantro::App {

ConfigurableApplicationMedia::ConfigurableApplicationMedia(int& argc, char** argv, bool skipCoreServices)
    : ConfigurableApplication(argc, argv)
{
    if (!skipCoreServices)
        InitializeCoreServices();
}

ConfigurableApplicationMedia::~ConfigurableApplicationMedia()
{
    // Runs whether or not the constructor started the services, and before the base class
    // destructor.
    Core::ServiceHub::Instance().Uninitialize();
}

void ConfigurableApplicationMedia::InitializeCoreServices()
{
    // Returns once every effect library is loaded and registered.
    Core::ServiceHub::Instance().Initialize();
}

void ConfigurableApplicationMedia::OnStart()
{
    const QCommandLineOption dump(QStringLiteral("test-dump-codec-impls"),
                                  QStringLiteral("Write codec implementations to specified file"),
                                  QStringLiteral("file to write"));
    QCommandLineParser parser;
    parser.addOption(dump);
    // parse() tolerates options this parser does not know, where process() would end the program.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(dump)) {
        const QString file = parser.value(dump);
        if (file.isEmpty()) {
            LOG(ERROR) << "You need to specify file to dump codec info";
        } else {
            DumpCodecImplementations(file.toStdString());
            // Only asks to quit; the base start below still runs.
            TryToQuit();
        }
    }
    ConfigurableApplication::OnStart();
}

} // namespace Zantro::App
