#pragma once

#include <AppTools/HotkeyHandler.h>

#include <QAbstractButton>

#include <memory>

namespace Zantro::App {

// Binds the hotkeys named by the buttons' "hotkeyTag" as window shortcuts: a hotkey clicks its
// button while the button is shown and enabled in the active window, after announcing the hotkey's
// name under HOTKEY_APPLIED_EVENT.
//
// Two shortcuts on one key: when several controls that are shown and enabled in the active window
// carry the same key, buttons and actions alike, the one whose hotkey was bound first gets it and
// the others stay untouched; a control that is hidden or disabled leaves the key to the next.
//
// The handler watches the events of every button it took (it is their event filter), so a derived
// handler can react to them; the base lets every event through.
class APPTOOLS_EXPORT HotkeyButtonHandler : public AbstractHandler, public HotkeyHandler<QAbstractButton>
{
    Q_OBJECT

public:
    explicit HotkeyButtonHandler(QObject* parent = nullptr);
    ~HotkeyButtonHandler() override;

    QStringList tags() const override { return HotkeyHandler<QAbstractButton>::tags(); }
    bool handle(QObject* object) override;
    void update() override;
    // Binds the button's hotkey again, from its current "hotkeyTag".
    void updateHotkey(QAbstractButton* button);

signals:
    void hotkeyApplied(const QString& hotkeyName);

protected:
    void applyHotkeys() override { update(); }

private:
    void Trigger(QAbstractButton* button);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
