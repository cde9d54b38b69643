#pragma once

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QFrame>
#include <QPointer>

class QLabel;
class QMovie;
class QToolButton;

namespace Zantro::Varnel {

// A frame standing for one downloadable resource in a tool panel: a button that starts the
// download while the resource is missing or failed, the percentage or an animation while it
// downloads, nothing once it is on disk. It asks its owner to download (startDownload) when the
// download monitor allows it or when any button of the same resource is clicked; the owner
// passes the resource's states back. Without an address to fetch from (NotAvailable) it offers
// no download and says so. GUI thread only.
class VARNELUTIL_EXPORT DownloadableButton : public QFrame
{
    Q_OBJECT

public:
    explicit DownloadableButton(QWidget* parent);
    ~DownloadableButton() override;

    void OnStatusChanged(const DownloadInfo& info);
    // The name shown in the tips and shared by the buttons of one resource.
    void SetResourceName(const QString& name);
    // What the tips call this button's resource instead, already translated: a preset's own name.
    void SetResourceTitle(const QString& title);
    // An animated image played instead of the percentage; an invalid one is ignored.
    void SetAnimationPath(const QString& path);
    void SetTransparentForUI(bool transparent);

signals:
    void startDownload();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnManualDownloadStarted();
    void OnAutomaticDownloadStarted();

private:
    void UpdateText();

    QLabel* progressLabel_;
    QToolButton* downloadNowButton_;
    bool manualStart_ = false;
    QString resourceName_;
    QString resourceTitle_;
    QPointer<QMovie> movie_;
    bool transparentForUI_ = false;
};

} // namespace Zantro::Varnel
