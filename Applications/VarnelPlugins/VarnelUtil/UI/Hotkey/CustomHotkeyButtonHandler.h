#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <AppTools/HotkeyButtonHandler.h>

namespace Zantro::Varnel {

// The button handler of the hotkey table: besides binding the keys, it shows a button's tool tip
// with its key, "Tool tip (Ctrl+S)".
class VARNELUTIL_EXPORT CustomHotkeyButtonHandler : public App::HotkeyButtonHandler
{
    Q_OBJECT
public:
    explicit CustomHotkeyButtonHandler(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Zantro::Varnel
