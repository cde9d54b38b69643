#pragma once

#include <QKeySequence>

#include <functional>

class QObject;

namespace Zantro::App::Internal {

// Every control the hotkey handlers bound, across handlers and kinds, in the order each was first
// bound. It settles a key that several live controls share: the first bound live one gets it.
class HotkeyTargets
{
public:
    using Check = std::function<bool()>;
    using Action = std::function<void()>;

    // Enters or replaces the control's entry; its place in the order is kept from the first time.
    static void Set(QObject* control, const QList<QKeySequence>& keys, Check isLive, Action trigger);
    static void Remove(QObject* control);
    // Triggers the first bound live control that carries key; false when there is none.
    static bool TriggerFirstLive(const QKeySequence& key);
};

} // namespace Zantro::App::Internal
