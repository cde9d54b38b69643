#pragma once

#include <Application/ApplicationExport.h>

#include <CoreIface/IoPath.h>

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

#include <list>
#include <string>

class QObject;

// The testers' harness, driven by hidden command-line options.
namespace Zantro::App::AppTest {

// "ssl-enable" / "ssl-disable" choose https or http where the network utilities may use either.
// Both together throw Exception.
APPLICATION_EXPORT void HandleGlobalTestOptions();
// The same over a given argument list (the program's name first).
APPLICATION_EXPORT void HandleGlobalTestOptions(const QStringList& arguments);
// The other QA options; additional ones only appear in the help text.
APPLICATION_EXPORT void HandleTestOptions(QList<QCommandLineOption> additionalOptions, QObject* parent);
// The offered locales that value (comma-separated) names, ru_RU, de_DE and en_US first.
APPLICATION_EXPORT std::list<std::string> ParseTestLocales(const std::string& value);
// Writes "locale;key;address;" for every key in every test locale; opens them when asked.
APPLICATION_EXPORT void RunUrlTest(const ioPath& dumpFile, bool open, int delayMs);

// The locales the URL test walks, as the last HandleTestOptions set them.
APPLICATION_EXPORT const std::list<std::string>& GetTestLocales();

} // namespace Zantro::App::AppTest
