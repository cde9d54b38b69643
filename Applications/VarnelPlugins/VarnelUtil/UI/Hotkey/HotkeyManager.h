#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/Hotkey/KeySequence.h>

#include <AppTools/IHotkeyEditor.h>

#include <QHash>
#include <QPointer>

#include <list>

class QAction;

namespace Zantro::Varnel {

// The one place that knows the current hotkey table and every editor that applies it.
class VARNELUTIL_EXPORT HotkeyManager
{
public:
    using Table = QHash<QString, QList<KeySequence>>;

    static HotkeyManager& get();

    // Hands the editor the current map at once, then every later one. An editor that is a
    // QObject is held weakly and skipped once destroyed; any other must outlive the manager.
    void addHandler(App::IHotkeyEditor* editor);
    // Names missing from table keep their last sequences.
    void updateHotkeys(const Table& table);

protected:
    HotkeyManager();
    virtual ~HotkeyManager();

private:
    struct Editor
    {
        App::IHotkeyEditor* editor;
        QPointer<QObject> object;
        bool isObject;
    };

    std::list<Editor> editors_;
    Table hotkeys_;
    App::HotkeyMap keyMap_;
};

// Gives every action the shortcut of the hotkey its "hotkeyTag" names, now and after every update
// while parent lives.
VARNELUTIL_EXPORT void ParseHotkeyActions(const QList<QAction*>& actions, QObject* parent);

} // namespace Zantro::Varnel
