#pragma once

#include <CoreIface/CoreIfaceExport.h>

#include <list>
#include <string>

namespace Zantro::App {

class ILookAndFeelObserver;

// Themes and interface languages of the application. Names are UTF-8; locales read "de_DE".
class ZANTRO_DECL_EXPORT ILookAndFeelManager
{
public:
    // Resource paths that make up a theme's style.
    struct ThemeDescription
    {
        std::list<std::string> styleSheets;   // concatenated in order
        std::list<std::string> variableFiles; // "fonts.json" variable tables
        std::list<std::string> fontManifests; // lists of font files
    };

    virtual ~ILookAndFeelManager() = default;

    virtual void Initialize(const std::string& locale, const std::string& theme) = 0;
    virtual const std::string& GetCurrentLocale() const = 0;
    virtual const std::list<std::string>& GetLocales() const = 0;
    virtual const std::list<std::string>& GetThemes() const = 0;
    virtual void SetLocale(const std::string& locale) = 0;
    virtual void SetTheme(const std::string& theme) = 0;
    virtual const std::string& GetCurrentTheme() const = 0;
    virtual std::string GetLocalizedThemeName(const std::string& theme) const = 0;
    virtual void ApplyTheme(const ThemeDescription& description) = 0;
    virtual std::string GetUnitedStylesheet() = 0;
    virtual std::string GetDefaultLocale() = 0;
    virtual void RegisterObserver(ILookAndFeelObserver* observer) = 0;
    virtual void UnregisterObserver(ILookAndFeelObserver* observer) = 0;
};

} // namespace Zantro::App
