#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <string>

namespace Zantro::App {

// Told of every switch of theme or interface language.
class ZANTRO_DECL_EXPORT ILookAndFeelObserver
{
public:
    virtual ~ILookAndFeelObserver() = default;
    virtual void OnLocaleChanged(const std::string& locale) = 0;
    virtual void OnThemeChanged(const std::string& theme) = 0;
};

} // namespace Zantro::App
