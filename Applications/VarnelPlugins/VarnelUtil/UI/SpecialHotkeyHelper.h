#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>

#include <map>

class QKeyEvent;

namespace Zantro::Varnel {

// Keys that act while held, not on a press: a modifier-free press of a tracked key reports
// hotkeyActivated(id, true) once, its release (or the window's deactivation, or the use of another
// control) hotkeyActivated(id, false). The reports go out under HOTKEY_ACTIVATED. GUI thread only.
class VARNELUTIL_EXPORT SpecialHotkeyHelper : public QObject
{
    Q_OBJECT
public:
    enum HotkeyID : int
    {
        CompareOverlay = 0,
    };

    static SpecialHotkeyHelper& Instance();

    // Throws std::logic_error when key is tracked already.
    static void TrackHotkey(HotkeyID id, Qt::Key key);
    // Throws std::logic_error when key is not tracked; a held key goes without a release.
    static void UnTrackHotkey(HotkeyID id, Qt::Key key);
    // Feed the key events the window and the canvas left unhandled.
    static void HandlePressEvent(QKeyEvent* event);
    static void HandleReleaseEvent(QKeyEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void hotkeyActivated(SpecialHotkeyHelper::HotkeyID id, bool active);

private slots:
    void OnDeactivateAllHotkeys();

private:
    SpecialHotkeyHelper();
    ~SpecialHotkeyHelper() override;

    struct TrackedHotkey
    {
        HotkeyID id;
        bool pressed;
    };
    std::map<int, TrackedHotkey> keys_;
};

} // namespace Zantro::Varnel
