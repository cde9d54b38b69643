/*
 * Drives a manual test mode from command-line switches. HandleGlobalTestOptions runs in the
 * Application constructor and touches only the default protocol; HandleTestOptions runs from
 * Application::OnStart, because it needs the managers set by then. The latter fills the file-level
 * locale list before anything else, since RunUrlTest walks that list, switches the program to each
 * locale in turn and dumps the addresses it finds. Opening the pages is left to timers that fire
 * after the call has returned, spaced by a file-level offset.
 */
#include "AppTest.h"

#include "AppTestOptions.h"
#include "Application.h"
#include "ILookAndFeelManager.h"
#include "LogURLHandler.h"
#include "URLKeys.h"

#include <AppBase/ICustomizationManager.h>
#include <AppBase/ILinksManager.h>
#include <CoreIface/CallStack.h>
#include <CoreIface/Exception.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/StringConversions.h>
#include <ZQtUtil/SystemUtils.h>

#include <QCommandLineParser>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTimer>

#include <boost/algorithm/string/split.hpp>

#include <glog/logging.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

namespace Zantro::App::AppTest {

namespace {

const QCommandLineOption sslDisable(Options::SSL_DISABLE, "Use http when possible");
const QCommandLineOption sslEnable(Options::SSL_ENABLE, "Use https when possible");

std::list<std::string> testLocales;
// Delay before the next page opens, counted from the moment its timer is set. It grows with each
// address and is not reset, so a second URL test in the same process continues the spacing of the
// first.
qint64 openOffsetMs = 10000;

const QString DEFAULT_LOCALES = "en_US,de_DE,ru_RU,es_ES,fr_FR,it_IT,ja_JP,nl_NL,pl_PL,pt_BR,tr_TR,ko_KR,zh_CN,zh_TW";

// Runs a function when the scope is left, an exception included.
class ScopedFunctionCall
{
public:
    // The function must be callable and must not throw: it runs in a destructor, which is
    // noexcept, so an exception there would end the program.
    explicit ScopedFunctionCall(std::function<void()> call) : call_(std::move(call)) {}
    ~ScopedFunctionCall() { call_(); }
    ScopedFunctionCall(const ScopedFunctionCall&) = delete;
    ScopedFunctionCall& operator=(const ScopedFunctionCall&) = delete;

private:
    std::function<void()> call_;
};

void ShowBox(Util::AlertBox::Level level, const QString& title, const QString& text)
{
    Util::AlertBox box(level, title, text, QMessageBox::Ok, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.Exec();
}

} // namespace

void HandleGlobalTestOptions()
{
    HandleGlobalTestOptions(QCoreApplication::arguments());
}

void HandleGlobalTestOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(sslDisable);
    parser.addOption(sslEnable);
    // parse() is used rather than process(), which would exit on options this parser does not
    // know. Its result is ignored because the program's other options count as unknown here.
    parser.parse(arguments);
    const bool disable = parser.isSet(sslDisable);
    const bool enable = parser.isSet(sslEnable);
    if (disable && enable)
        throw Exception() << TagDescription("Invalid options combination.") << TagCallStack(GetCallStack());
    // Only the default protocol changes: the downloader still refuses addresses that are not https.
    if (disable)
        Util::SetDefaultSslUsage(false);
    if (enable)
        Util::SetDefaultSslUsage(true);
}

void HandleTestOptions(QList<QCommandLineOption> additionalOptions, QObject* parent)
{
    const QCommandLineOption help(Options::TEST_HELP, "Show help for test options");
    const QCommandLineOption dumpUrls(Options::TEST_DUMP_URLS, "Write URLs to dump file");
    const QCommandLineOption openUrls(Options::TEST_OPEN_URLS, "Open URLs in browser");
    const QCommandLineOption logUrls(Options::TEST_LOG_URLS, "Log opened URLs to file", "path");
    const QCommandLineOption locales(Options::TEST_CUSTOM_LOCALES, "Set locales: en_US,ru_RU", "locales",
                                     DEFAULT_LOCALES);
    const QCommandLineOption delay(Options::TEST_CUSTOM_DELAY, "Set open delay in ms", "delay", "1000");
    const QCommandLineOption crashAfter(Options::CRASH_AFTER, "Set crash after timeout in ms", "crashTimeout", "1000");
    const QList<QCommandLineOption> options = {help,  dumpUrls,   openUrls,   logUrls,  locales,
                                               delay, crashAfter, sslDisable, sslEnable};
    QCommandLineParser parser;
    parser.addOptions(options);
    parser.parse(QCoreApplication::arguments());

    // Set on each call, even with no test option given: the default then applies, cut down to the
    // locales the look-and-feel manager offers. It has to precede RunUrlTest, which reads the
    // list.
    testLocales = ParseTestLocales(Util::QStringToUtf8(parser.value(locales)));
    // Without the option this is 1000. Text that is no number gives 0, so all pages would open at
    // the same offset.
    const int openDelay = parser.value(delay).toInt();

    // Showing the help does not end the handling; the other options given are still carried out
    // afterwards.
    if (parser.isSet(help)) {
        QString text;
        for (const QCommandLineOption& option : options + additionalOptions)
            text += "--" + option.names().first() + " " + option.description() + "\n";
        ShowBox(Util::AlertBox::Information, QString(), text);
    }
    // Asking to open the addresses also writes the dump, as both go through RunUrlTest.
    if (parser.isSet(dumpUrls) || parser.isSet(openUrls)) {
        const std::string module = Application::Instance()->GetCustomizationManager()->GetModuleName();
        const ioPath folder(
            Util::QStringToUtf8(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));
        RunUrlTest(folder / (module + "-url-dump.csv"), parser.isSet(openUrls), openDelay);
    }
    if (parser.isSet(logUrls)) {
        auto* handler = new LogURLHandler(parent, parser.value(logUrls));
        // Qt keeps one handler for each scheme, so this replaces the preferred-browser handler
        // that the Application constructor registered. The slot is found by its name at run time.
        QDesktopServices::setUrlHandler("http", handler, "logUrls");
        QDesktopServices::setUrlHandler("https", handler, "logUrls");
    }
    if (parser.isSet(crashAfter)) {
        QTimer::singleShot(parser.value(crashAfter).toInt(), []() { std::abort(); });
    }
}

std::list<std::string> ParseTestLocales(const std::string& value)
{
    std::vector<std::string> parts;
    boost::split(parts, value, [](char c) { return c == ','; });
    // A set drops duplicates and makes the order of the request irrelevant; the result follows the
    // order of the offered locales. With no application or look-and-feel manager the result is
    // empty.
    const std::set<std::string> requested(parts.begin(), parts.end());
    std::list<std::string> result;
    if (auto lookAndFeel = Application::Instance() ? Application::Instance()->GetLookAndFeel() : nullptr)
        result = lookAndFeel->GetLocales();
    result.remove_if([&requested](const std::string& locale) { return requested.count(locale) == 0; });
    std::vector<std::string> ordered(result.begin(), result.end());
    // Stable, so each group keeps its offered order: fr_FR, en_US, it_IT, ru_RU becomes en_US,
    // ru_RU, fr_FR, it_IT.
    std::stable_partition(ordered.begin(), ordered.end(), [](const std::string& locale) {
        return locale == "ru_RU" || locale == "de_DE" || locale == "en_US";
    });
    return {ordered.begin(), ordered.end()};
}

// Needs a running Application whose customization, look-and-feel and settings managers are set;
// GetLinksManager throws without them.
void RunUrlTest(const ioPath& dumpFile, bool open, int delayMs)
{
    Application* application = Application::Instance();
    const auto lookAndFeel = application->GetLookAndFeel();
    const auto edition = application->GetCustomizationManager();
    if (!dumpFile.parent_path().exists())
        std::filesystem::create_directories(dumpFile.parent_path().native());
    std::ofstream dump(dumpFile.native(), std::ios::out | std::ios::trunc);
    if (!dump) {
        ShowBox(Util::AlertBox::Error, "Config test error",
                "Can't open file to dump: " + Util::Utf8ToQString(dumpFile.utf8string()));
        return;
    }
    const std::string previous = lookAndFeel->GetCurrentLocale();
    // Puts the locale back in both managers on every way out, the early return for a mere dump
    // included. It captures by reference, so it must stay declared after the variables it uses, to
    // be destroyed before them.
    const ScopedFunctionCall restore([&]() {
        lookAndFeel->SetLocale(previous);
        edition->SetCurrentLocale(previous);
    });

    std::vector<std::pair<std::string, std::string>> found;
    const auto links = application->GetLinksManager();
    for (const std::string& locale : testLocales) {
        lookAndFeel->SetLocale(locale);
        edition->SetCurrentLocale(locale);
        // Marks where this locale's entries begin in the shared list, so that the loop below
        // writes only the new ones under this locale's name.
        const std::size_t first = found.size();
        for (const auto& [key, name] : URLKeyNames) {
            const std::string address = Util::QStringToUtf8(links->GetUrl(key));
            if (address.empty()) {
                LOG(WARNING) << "Cannot find url " << name << "for module " << edition->GetModuleName();
                continue;
            }
            found.emplace_back(name, address);
        }
        for (std::size_t i = first; i < found.size(); ++i)
            dump << locale << ";" << found[i].first << ";" << found[i].second << ";"
                 << "\n";
    }
    if (!open)
        return;
    for (const auto& pair : found) {
        const QString address = Util::Utf8ToQString(pair.second);
        // The address is copied into the callback because the list is gone when the timer fires,
        // and the application is looked up again because it may be gone too. With a delay of 1000
        // the first three pages open after 10000, 11000 and 12000 ms.
        QTimer::singleShot(static_cast<int>(openOffsetMs), [address]() {
            if (Application* running = Application::Instance())
                running->GetLinksManager()->OpenUrl(address);
        });
        openOffsetMs += delayMs;
    }
}

// The reference is to the live list, whose contents change with the next HandleTestOptions; copy
// it to keep a snapshot.
const std::list<std::string>& GetTestLocales()
{
    return testLocales;
}

} // namespace Zantro::App::AppTest
