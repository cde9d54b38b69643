#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace Zantro::Varnel {

// Publishes, under the HOTKEY_PARSE_* connector ids, the actions, menus and widgets whose
// "hotkeyTag" hotkeys are to be bound.
class VARNELUTIL_EXPORT HotkeyableImpl : public QObject
{
    Q_OBJECT
public:
    explicit HotkeyableImpl(QObject* parent = nullptr);

signals:
    void parse(QAction* action);
    void parse(QMenu* menu);
    void parse(QWidget* widget);
};

// Owns one HotkeyableImpl; move-only.
class VARNELUTIL_EXPORT Hotkeyable
{
public:
    // The property naming the hotkey of a button or an action.
    static const char* const HOTKEY_TAG_STR;

    explicit Hotkeyable(QObject* parent = nullptr);
    Hotkeyable(Hotkeyable&& other) noexcept;
    Hotkeyable& operator=(Hotkeyable&& other) noexcept;
    Hotkeyable(const Hotkeyable&) = delete;
    Hotkeyable& operator=(const Hotkeyable&) = delete;
    ~Hotkeyable();

    HotkeyableImpl* impl() const;

private:
    // Guarded: a Qt parent that goes first deletes the object itself.
    QPointer<HotkeyableImpl> d;
};

} // namespace Zantro::Varnel
