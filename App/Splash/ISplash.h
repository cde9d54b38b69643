#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <string>

class QColor;
class QFont;

namespace Zantro::App {

// The start-up splash as the application core holds it: shown while the program starts and
// hidden when the application has started.
class ZANTRO_DECL_EXPORT ISplash
{
public:
    virtual ~ISplash() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void UpdateStatus(std::string text) = 0;
    virtual void SetStatusColor(const QColor& color) = 0;
    virtual void SetStatusFont(const QFont& font) = 0;
};

} // namespace Zantro::App
