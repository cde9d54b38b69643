#pragma once

#include <CoreIface/CoreIfaceExport.h>

class QByteArray;

namespace Zantro::App {

// Sees every native window-system event that the gesture router did not consume.
class ZANTRO_DECL_EXPORT EventHandler
{
public:
    virtual ~EventHandler() = default;
    // The answer is not used: handlers cannot consume an event.
    virtual bool OnNativeEvent(const QByteArray& eventType, void* message, long* result) = 0;
};

} // namespace Zantro::App
