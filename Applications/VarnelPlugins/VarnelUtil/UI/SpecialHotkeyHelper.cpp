/*
 * Turns key presses and releases into hotkey signals that say whether a tracked key went down or
 * up. One shared instance holds the map from key to id and pressed state, and the static functions
 * work on it. A press is announced once, and its end comes from the key's release, from the use of
 * another control or from the window losing activation. Keys must be tracked before their events
 * are handled.
 */
#include "SpecialHotkeyHelper.h"

#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QEvent>
#include <QKeyEvent>

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Zantro::Varnel {

SpecialHotkeyHelper& SpecialHotkeyHelper::Instance()
{
    static SpecialHotkeyHelper instance;
    return instance;
}

SpecialHotkeyHelper::SpecialHotkeyHelper()
{
    // Runs at the first call of Instance(), so the connector knows this emitter and receiver only
    // from then on.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::HOTKEY_ACTIVATED, this,
                                            &SpecialHotkeyHelper::hotkeyActivated, false);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::UI_CONTROL_USED, this,
                                             &SpecialHotkeyHelper::OnDeactivateAllHotkeys, false);
}

SpecialHotkeyHelper::~SpecialHotkeyHelper() = default;

void SpecialHotkeyHelper::TrackHotkey(HotkeyID id, Qt::Key key)
{
    auto& keys = Instance().keys_;
    const auto found = keys.find(key);
    // A key belongs to one hotkey at a time; tracking it again throws, even with the same id,
    // until it is untracked.
    if (found != keys.end())
        BOOST_THROW_EXCEPTION(std::logic_error(QStringLiteral("Hotkey key = %1 is alredy tracked with id = %2")
                                                   .arg(int(key))
                                                   .arg(int(found->second.id))
                                                   .toStdString()));
    keys.emplace(key, TrackedHotkey{id, false});
}

void SpecialHotkeyHelper::UnTrackHotkey(HotkeyID id, Qt::Key key)
{
    // The entry is found by key alone; id serves only the error text.
    if (Instance().keys_.erase(key) == 0)
        BOOST_THROW_EXCEPTION(std::logic_error(
            QStringLiteral("Hotkey key = %1 with id = %2 not found").arg(int(key)).arg(int(id)).toStdString()));
}

void SpecialHotkeyHelper::HandlePressEvent(QKeyEvent* event)
{
    SpecialHotkeyHelper& self = Instance();
    const auto found = self.keys_.find(QtKeyCode(*event));
    // Combinations with a modifier are not hotkeys here, and a key already marked as pressed is
    // not announced again.
    if (found == self.keys_.end() || event->modifiers() != Qt::NoModifier || found->second.pressed)
        return;
    emit self.hotkeyActivated(found->second.id, true);
    found->second.pressed = true;
}

void SpecialHotkeyHelper::HandleReleaseEvent(QKeyEvent* event)
{
    SpecialHotkeyHelper& self = Instance();
    const auto found = self.keys_.find(QtKeyCode(*event));
    // Modifiers are not tested, unlike on press: a hotkey that began without one must still end if
    // Shift is held when the key comes up.
    if (found == self.keys_.end() || !found->second.pressed)
        return;
    emit self.hotkeyActivated(found->second.id, false);
    found->second.pressed = false;
}

bool SpecialHotkeyHelper::eventFilter(QObject* watched, QEvent* event)
{
    // Once the window is inactive the key's release may go to another window, which would leave
    // the hotkey on, so everything pressed is ended now.
    if (event->type() == QEvent::WindowDeactivate)
        OnDeactivateAllHotkeys();
    // The base class returns false, so the event still reaches the watched object.
    return QObject::eventFilter(watched, event);
}

void SpecialHotkeyHelper::OnDeactivateAllHotkeys()
{
    for (auto& [key, hotkey] : keys_) {
        if (!hotkey.pressed)
            continue;
        // Cleared before the signal, so a receiver that leads back here does not end the same
        // hotkey twice. The real key release that follows later finds it not pressed and is
        // ignored.
        hotkey.pressed = false;
        emit hotkeyActivated(hotkey.id, false);
    }
}

} // namespace Zantro::Varnel
