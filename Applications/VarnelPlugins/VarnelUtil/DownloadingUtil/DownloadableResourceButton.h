#pragma once

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QToolButton>

#include <memory>
#include <vector>

class QLabel;

namespace Zantro::Varnel {

// A checkable tool button for an action that needs downloadable resources first. It downloads
// them once initialised and shows their combined state through its enabled state, the style tag
// "styleTag" ("normal" or "needDownload"), its tool tip and an optional animation. A click while
// they are missing downloads again instead of acting; files that vanish are noticed within five
// seconds. Without an address to fetch them from, the tip names the missing packs and how to
// install them, and packs installed by hand are taken up within five seconds. GUI thread only.
class VARNELUTIL_EXPORT DownloadableResourceButton : public QToolButton, public IDownloadStatusHandler
{
    Q_OBJECT

public:
    struct Initializer
    {
        std::vector<DownloadableItem> resources;
        // Untranslated tip shown once the resources are present.
        QString tooltip;
        // Played while downloading; empty for none.
        QString animationPath;
        // Enabled again after a failure, so that a click retries.
        bool enableOnFailure = false;
        // Context of text and tooltip; both must outlive the button.
        const char* translationContext = nullptr;
        const char* text = nullptr;
    };

    explicit DownloadableResourceButton(QWidget* parent);
    ~DownloadableResourceButton() override;

    // Binds the resources and starts their download; a second call does nothing.
    void Initialize(Initializer&& init);
    void StartDownload();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void HandleStatus(const DownloadInfo& info) override;
    void CheckResourcesStillThere();
    void UpdateMovieStatus(bool play);
    void UpdateStyle(bool normal);
    void UpdateText();
    void UpdateTooltip(const QString& source);

    QLabel* movieLabel_;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Zantro::Varnel
