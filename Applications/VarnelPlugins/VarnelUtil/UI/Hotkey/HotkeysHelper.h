#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/Hotkey/KeySequence.h>

#include <QHash>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QObject;

namespace Zantro::App {
class AbstractParser;
}

namespace Zantro::Varnel {

// The table of configurable shortcuts: the shipped defaults with the user's "UsersHotkeys.json"
// laid over them, as groups of named hotkeys with a primary and a secondary sequence each.
class VARNELUTIL_EXPORT HotkeysHelper
{
public:
    using HotkeyMap = QHash<QString, QList<KeySequence>>;
    using Groups = std::vector<std::pair<std::string, HotkeyMap>>;

    // Reads both files, registers the tool-button handler (a Qt child of parent) with parser and
    // with the hotkey manager, and pushes the table to the manager. pluginNames are the loaded
    // plug-in modules; entries meant for other plug-ins are left out.
    HotkeysHelper(App::AbstractParser& parser, const std::vector<std::string>& pluginNames, QObject* parent);
    virtual ~HotkeysHelper();

    // The table itself; the hotkey editor changes its values in place.
    Groups& hotkeysMap();
    // The display order of the names of group index (below the number of groups).
    std::list<QString> hotkeysOrder(unsigned index) const;
    // Writes the user file, creating its folder, when the table differs from what the file
    // holds. Only a regular file is replaced; a failure is logged.
    void saveHotkeys();
    void updateHotkeys();

    // Where the user's file lives.
    static QString UserHotkeysPath();

private:
    class HotkeysHelperImpl;
    std::unique_ptr<HotkeysHelperImpl> d;
};

} // namespace Zantro::Varnel
