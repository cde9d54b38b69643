#pragma once

namespace Zantro::App::Tags {

// Dynamic properties through which forms give menus, actions and buttons their behaviour.
constexpr const char* HOTKEY = "hotkeyTag";                // name of the hotkey that triggers the control
constexpr const char* HOTKEY_CONTEXT = "hotkeyContextTag"; // "application", "window" or "widget"
constexpr const char* LINK = "linkTag";                    // name of the URL key an action opens
constexpr const char* PLATFORM = "platformTag";            // "win", "mac" or a list such as "win,linux"

// Objects-connector id under which the hotkey handling announces, with the control's hotkey name,
// that a hotkey is about to trigger its control ("1OnHotkeyApplied(QString)").
constexpr const char* HOTKEY_APPLIED_EVENT = "HOTKEY_APPLIED_EVENT";

} // namespace Zantro::App::Tags
