/*
 * Creates a QShortcut for each sequence of a tagged button's hotkey and turns its activation into
 * a click. updateHotkey replaces the button's shortcuts and its HotkeyTargets entry together. A
 * key with a single owner reaches Trigger directly, while an ambiguous one goes through that
 * table, which also holds the actions.
 */
#include "HotkeyButtonHandler.h"

#include "Internal/HotkeyTargets.h"

#include <ZQtUtil/ObjectsConnector.h>

#include <QHash>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace Zantro::App {
namespace {

bool IsLive(const QAbstractButton* button)
{
    return button->isVisible() && button->isEnabled() && button->window()->isActiveWindow();
}

} // namespace

struct HotkeyButtonHandler::Impl
{
    QList<QPointer<QAbstractButton>> buttons;
    // QPointers, because the shortcuts are children of their button and are destroyed with it.
    QHash<QAbstractButton*, QList<QPointer<QShortcut>>> shortcuts;
};

HotkeyButtonHandler::HotkeyButtonHandler(QObject* parent) : AbstractHandler(parent), d(std::make_unique<Impl>())
{
    Util::ObjectsConnector::RegisterEmitter(Tags::HOTKEY_APPLIED_EVENT, this, &HotkeyButtonHandler::hotkeyApplied);
}

HotkeyButtonHandler::~HotkeyButtonHandler()
{
    // The entries' callbacks use this handler, so they must not stay in the table after it.
    for (QAbstractButton* button : Alive(d->buttons)) {
        button->removeEventFilter(this);
        Internal::HotkeyTargets::Remove(button);
    }
    for (const QList<QPointer<QShortcut>>& list : d->shortcuts)
        qDeleteAll(list);
}

bool HotkeyButtonHandler::handle(QObject* object)
{
    bool isNew = false;
    QAbstractButton* button = Take(object, d->buttons, &isNew);
    if (!button)
        return false;
    if (isNew) {
        button->installEventFilter(this);
        // Drops the entry so that a later button at the same address does not find it; the pointer
        // serves only as a key here.
        connect(button, &QObject::destroyed, this,
                [this, button] { d->shortcuts.remove(static_cast<QAbstractButton*>(button)); });
    }
    updateHotkey(button);
    return true;
}

void HotkeyButtonHandler::update()
{
    for (QAbstractButton* button : Alive(d->buttons))
        updateHotkey(button);
}

void HotkeyButtonHandler::updateHotkey(QAbstractButton* button)
{
    if (!button)
        return;
    // The old shortcuts go first; left in place, an unchanged key would be ambiguous with its own
    // successor.
    qDeleteAll(d->shortcuts.take(button));

    const QList<QKeySequence> sequences = sequencesFor(button);
    QList<QPointer<QShortcut>> created;
    for (const QKeySequence& sequence : sequences) {
        auto* shortcut = new QShortcut(sequence, button, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, button] { Trigger(button); });
        connect(shortcut, &QShortcut::activatedAmbiguously, this,
                [sequence] { Internal::HotkeyTargets::TriggerFirstLive(sequence); });
        created.append(shortcut);
    }
    d->shortcuts.insert(button, created);
    Internal::HotkeyTargets::Set(
        button, sequences, [button] { return IsLive(button); }, [this, button] { Trigger(button); });
}

void HotkeyButtonHandler::Trigger(QAbstractButton* button)
{
    // click() does nothing on a disabled button, but without this test the signal would still
    // announce the hotkey.
    if (!button->isEnabled())
        return;
    emit hotkeyApplied(button->property(Tags::HOTKEY).toString());
    button->click();
}

} // namespace Zantro::App
