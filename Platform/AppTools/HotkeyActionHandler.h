#pragma once

#include <AppTools/HotkeyHandler.h>

#include <QAction>
#include <QList>
#include <QPointer>

namespace Zantro::App {

// Gives actions the sequences of the hotkey their "hotkeyTag" names (shown in menus, too), in the
// context their "hotkeyContextTag" names: "application", "window" or "widget"; other actions keep
// their context. Two controls on one key: as for HotkeyButtonHandler, the first bound live one
// gets it.
class APPTOOLS_EXPORT HotkeyActionHandler : public AbstractHandler, public HotkeyHandler<QAction>
{
    Q_OBJECT

public:
    explicit HotkeyActionHandler(QObject* parent = nullptr);
    ~HotkeyActionHandler() override;

    QStringList tags() const override { return HotkeyHandler<QAction>::tags(); }
    bool handle(QObject* object) override;
    void update() override;
    void updateHotkey(QAction* action);

protected:
    void applyHotkeys() override { update(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> actions_;
};

} // namespace Zantro::App
