#pragma once

#include <Splash/ISplash.h>
#include <Splash/StartupSplashExport.h>

#include <memory>

class QSplashScreen;

namespace Zantro::App {

// A Qt splash screen with the first picture among the resources under ":/Splash/"; shown as soon
// as it is built.
class STARTUPSPLASH_EXPORT ImageSplash : public ISplash
{
public:
    ImageSplash();
    ~ImageSplash() override;

    void Show() override;
    void Hide() override;
    // The picture carries everything; there is no status line.
    void UpdateStatus(std::string text) override;
    void SetStatusColor(const QColor& color) override;
    void SetStatusFont(const QFont& font) override;

private:
    std::unique_ptr<QSplashScreen> screen_;
};

} // namespace Zantro::App
