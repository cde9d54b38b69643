/*
 * Holds one process-wide, ordered table of bound controls, each with its keys, a liveness check
 * and a trigger. The handlers keep it up to date through Set and Remove, and TriggerFirstLive
 * walks it from the front when Qt reports a key as ambiguous. Nothing here locks, so calls belong
 * on the GUI thread.
 */
#include "HotkeyTargets.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace Zantro::App::Internal {
namespace {

struct Target
{
    QPointer<QObject> control;
    QObject* address; // still comparable once the control is gone
    QList<QKeySequence> keys;
    HotkeyTargets::Check isLive;
    HotkeyTargets::Action trigger;
};

// Kept in bind order; a control keeps its place when it is bound again.
std::vector<Target>& Targets()
{
    static std::vector<Target> targets;
    return targets;
}

} // namespace

void HotkeyTargets::Set(QObject* control, const QList<QKeySequence>& keys, Check isLive, Action trigger)
{
    std::vector<Target>& targets = Targets();
    // Entries of destroyed controls go first: a new control may get an old one's address and would
    // otherwise inherit its place in the order.
    targets.erase(std::remove_if(targets.begin(), targets.end(), [](const Target& t) { return !t.control; }),
                  targets.end());
    const auto found =
        std::find_if(targets.begin(), targets.end(), [control](const Target& t) { return t.address == control; });
    Target entry{control, control, keys, std::move(isLive), std::move(trigger)};
    if (found != targets.end())
        *found = std::move(entry);
    else
        targets.push_back(std::move(entry));
}

void HotkeyTargets::Remove(QObject* control)
{
    std::vector<Target>& targets = Targets();
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [control](const Target& t) { return t.address == control || !t.control; }),
                  targets.end());
}

bool HotkeyTargets::TriggerFirstLive(const QKeySequence& key)
{
    // Copied: a trigger may bind or unbind controls.
    const std::vector<Target> targets = Targets();
    for (const Target& target : targets) {
        // The control is tested before isLive runs, because the handlers' checks use it through a
        // raw pointer.
        if (target.control && target.keys.contains(key) && target.isLive()) {
            target.trigger();
            return true;
        }
    }
    return false;
}

} // namespace Zantro::App::Internal
