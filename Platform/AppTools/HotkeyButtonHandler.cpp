#include "HotkeyButtonHandler.h"

#include <ZQtUtil/ObjectsConnector.h>

#include <QHash>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace Zantro::App {
namespace {

// Order in which buttons were first bound, the tie-break between shortcuts on one key.
constexpr const char* BIND_ORDER = "zantroHotkeyBindOrder";

QList<QPointer<QShortcut>>& LiveShortcuts()
{
    static QList<QPointer<QShortcut>> shortcuts;
    return shortcuts;
}

bool IsLive(const QShortcut* shortcut)
{
    const auto* button = qobject_cast<const QAbstractButton*>(shortcut->parent());
    return button && button->isVisible() && button->isEnabled() && button->window()->isActiveWindow();
}

} // namespace

struct HotkeyButtonHandler::Impl
{
    QList<QPointer<QAbstractButton>> buttons;
    QHash<QAbstractButton*, QList<QPointer<QShortcut>>> shortcuts;
};

HotkeyButtonHandler::HotkeyButtonHandler(QObject* parent) : AbstractHandler(parent), impl_(std::make_unique<Impl>())
{
    Util::ObjectsConnector::registerEmitter(Tags::HOTKEY_APPLIED_EVENT, this, "2hotkeyApplied(QString)");
}

HotkeyButtonHandler::~HotkeyButtonHandler()
{
    for (QAbstractButton* button : Alive(impl_->buttons))
        button->removeEventFilter(this);
    for (const QList<QPointer<QShortcut>>& list : impl_->shortcuts)
        qDeleteAll(list);
}

bool HotkeyButtonHandler::handle(QObject* object)
{
    bool isNew = false;
    QAbstractButton* button = Take(object, impl_->buttons, &isNew);
    if (!button)
        return false;
    if (isNew) {
        static qulonglong nextOrder = 0;
        if (!button->property(BIND_ORDER).isValid())
            button->setProperty(BIND_ORDER, ++nextOrder);
        button->installEventFilter(this);
        connect(button, &QObject::destroyed, this,
                [this, button] { impl_->shortcuts.remove(static_cast<QAbstractButton*>(button)); });
    }
    updateHotkey(button);
    return true;
}

void HotkeyButtonHandler::update()
{
    for (QAbstractButton* button : Alive(impl_->buttons))
        updateHotkey(button);
}

void HotkeyButtonHandler::updateHotkey(QAbstractButton* button)
{
    if (!button)
        return;
    qDeleteAll(impl_->shortcuts.take(button));
    LiveShortcuts().removeAll(QPointer<QShortcut>());

    QList<QPointer<QShortcut>> created;
    for (const QKeySequence& sequence : sequencesFor(button)) {
        auto* shortcut = new QShortcut(sequence, button, nullptr, nullptr, Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, button] { Trigger(button); });
        connect(shortcut, &QShortcut::activatedAmbiguously, this, [this, sequence] { ResolveAmbiguity(sequence); });
        created.append(shortcut);
        LiveShortcuts().append(shortcut);
    }
    impl_->shortcuts.insert(button, created);
}

void HotkeyButtonHandler::Trigger(QAbstractButton* button)
{
    if (!button->isEnabled())
        return;
    emit hotkeyApplied(button->property(Tags::HOTKEY).toString());
    button->click();
}

void HotkeyButtonHandler::ResolveAmbiguity(const QKeySequence& sequence)
{
    QShortcut* winner = nullptr;
    qulonglong winnerOrder = 0;
    for (const QPointer<QShortcut>& shortcut : LiveShortcuts()) {
        if (!shortcut || shortcut->key() != sequence || !IsLive(shortcut))
            continue;
        const qulonglong order = shortcut->parent()->property(BIND_ORDER).toULongLong();
        if (!winner || order < winnerOrder) {
            winner = shortcut;
            winnerOrder = order;
        }
    }
    if (winner)
        emit winner->activated();
}

} // namespace Zantro::App
