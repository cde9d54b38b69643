/*
 * Writes the input as the user's hotkey file, then builds a hotkey helper that loads it and checks
 * the resulting groups. One-time setup must come first, because the helper needs the application
 * and the resources. Each run replaces the user file and makes a fresh helper.
 */
#include "FuzzSupport.h"
#include "FuzzTargets.h"

#include <VarnelUtil/UI/Hotkey/HotkeysHelper.h>

#include <AppTools/AbstractParser.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QStandardPaths>

// The shipped defaults, as the editor's own resources carry them.
static void InitFuzzResources()
{
    // The macro declares a function, so it has to be used outside any namespace.
    Q_INIT_RESOURCE(FuzzResources);
}

namespace Zantro::Fuzz {

int FuzzHotkeyFile(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        EnsureApplication();
        InitFuzzResources();
        // Must precede the first path lookup, so that standard locations resolve to Qt's test
        // folders.
        QStandardPaths::setTestModeEnabled(true);
        return true;
    }();
    (void)ready;
    const QString userPath = Varnel::HotkeysHelper::UserHotkeysPath();
    QDir().mkpath(QFileInfo(userPath).absolutePath());
    QFile file(userPath);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the user file cannot be written");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    App::AbstractParser parser;
    QObject owner;
    Varnel::HotkeysHelper helper(parser, {"VarnelCopyPaste", "VarnelRetouch"}, &owner);
    const auto& groups = helper.hotkeysMap();
    Check(!groups.empty(), "a user file removed the defaults");
    for (unsigned g = 0; g < groups.size(); ++g) {
        // value() gives an empty entry for an unknown name, so a name that is ordered but not
        // mapped fails here too.
        for (const QString& name : helper.hotkeysOrder(g))
            Check(groups[g].second.value(name).size() >= 2, "a hotkey lost its two sequences");
        for (auto it = groups[g].second.cbegin(); it != groups[g].second.cend(); ++it)
            for (const Varnel::KeySequence& sequence : *it) {
                const QString text = sequence.toString(QKeySequence::PortableText);
                // Portable text joins strokes with a comma and a space; this text alone means two
                // blank strokes.
                Check(text != QStringLiteral(", "), "garbage became a shortcut");
            }
    }
    return 0;
}

} // namespace Zantro::Fuzz
