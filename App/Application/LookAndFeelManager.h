#pragma once

#include <Application/ApplicationExport.h>
#include <Application/ILookAndFeelManager.h>

#include <CoreIface/IoPath.h>

#include <memory>

namespace Zantro::App {

class IQssPreprocessor;

// Finds the themes and locales under <root>/resources, installs the translators of a locale,
// registers a theme's resource files and assembles its united style sheet. GUI thread only.
class APPLICATION_EXPORT LookAndFeelManager : public ILookAndFeelManager
{
public:
    // moduleNames limits the translation and resource files to those modules; empty takes all.
    LookAndFeelManager(const ioPath& root, const std::string& titleFileName, const std::list<std::string>& moduleNames);
    ~LookAndFeelManager() override;

    void Initialize(const std::string& locale, const std::string& theme) override;
    const std::string& GetCurrentLocale() const override;
    const std::list<std::string>& GetLocales() const override;
    const std::list<std::string>& GetThemes() const override;
    void SetLocale(const std::string& locale) override;
    void SetTheme(const std::string& theme) override;
    const std::string& GetCurrentTheme() const override;
    std::string GetLocalizedThemeName(const std::string& theme) const override;
    void ApplyTheme(const ThemeDescription& description) override;
    std::string GetUnitedStylesheet() override;
    std::string GetDefaultLocale() override;
    void RegisterObserver(ILookAndFeelObserver* observer) override;
    void UnregisterObserver(ILookAndFeelObserver* observer) override;

    void SetQssPreprocessor(const std::shared_ptr<IQssPreprocessor>& preprocessor);

    // The locale of a Windows language id that the installer recorded; en_US for unknown ids.
    static std::string LocaleNameFromInstallerCode(unsigned int code);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::App
