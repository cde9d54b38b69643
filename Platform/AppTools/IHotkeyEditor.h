#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

namespace Zantro::App {

// Hotkey name to its key sequences, the first being the primary one.
using HotkeyMap = QHash<QString, QList<QKeySequence>>;

// Something that binds hotkeys to controls; it is given the whole table whenever it changes.
class ZANTRO_DECL_EXPORT IHotkeyEditor
{
public:
    virtual ~IHotkeyEditor() = default;
    virtual void setHotkeyMap(const HotkeyMap& map) = 0;
};

} // namespace Zantro::App
