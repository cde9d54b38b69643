/*
 * Keeps the current key map and pushes it to the registered editors, on registration and on every
 * update.
 */
#include "HotkeyManager.h"

#include <AppTools/ActionParser.h>
#include <AppTools/HotkeyActionHandler.h>

#include <QObject>

namespace Zantro::Varnel {

HotkeyManager& HotkeyManager::get()
{
    // The constructor and destructor are protected, so a local derived type is needed to create
    // the single instance.
    struct Instance : HotkeyManager
    {};
    static Instance instance;
    return instance;
}

HotkeyManager::HotkeyManager() = default;

HotkeyManager::~HotkeyManager() = default;

void HotkeyManager::addHandler(App::IHotkeyEditor* editor)
{
    if (!editor)
        return;
    editor->setHotkeyMap(keyMap_);
    QObject* object = dynamic_cast<QObject*>(editor);
    // Records whether there was an object at all, since a null QPointer alone could also mean an
    // editor that never was one.
    editors_.push_back({editor, object, object != nullptr});
}

void HotkeyManager::updateHotkeys(const Table& table)
{
    hotkeys_ = table;
    for (auto it = hotkeys_.cbegin(); it != hotkeys_.cend(); ++it)
        keyMap_[it.key()] = KeySequence::ToQKeySequenceList(it.value());
    for (auto it = editors_.begin(); it != editors_.end();) {
        // The entry must go before its raw editor pointer is used, which dangles once the object
        // is destroyed.
        if (it->isObject && !it->object) {
            it = editors_.erase(it);
            continue;
        }
        it->editor->setHotkeyMap(keyMap_);
        ++it;
    }
}

void ParseHotkeyActions(const QList<QAction*>& actions, QObject* parent)
{
    // The handler keeps the actions and takes the manager's updates while its parent lives; the
    // manager lets go of it with its end.
    auto* handler = new App::HotkeyActionHandler(parent);
    // Registered before parsing, so the handler already has the key map when the actions arrive.
    HotkeyManager::get().addHandler(handler);
    App::ActionParser parser;
    parser.addHandler(handler);
    parser.parseActions(actions);
}

} // namespace Zantro::Varnel
