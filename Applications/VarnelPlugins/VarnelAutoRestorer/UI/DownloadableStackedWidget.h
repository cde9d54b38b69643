#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QFrame>

#include <memory>

namespace Zantro::Varnel::VarnelAutoRestorer {

// The download page that stands in for the restore controls while the models are missing: a
// download button, or an animation while they download. A failure becomes the button's tooltip
// (popped up when the user clicked) and arms the download monitor's retry. Without an address to
// download from, the page names the missing packs and how to install them, with no button.
class VARNELAUTORESTORER_EXPORT DownloadableStackedWidget : public QFrame, public IDownloadStatusHandler
{
    Q_OBJECT

public:
    static const char* const FAILURE_MESSAGE;

    explicit DownloadableStackedWidget(QWidget* parent = nullptr);
    ~DownloadableStackedWidget() override;

    void HandleStatus(const DownloadInfo& info) override;
    // The page shown: 0 the button, 1 the animation.
    int CurrentPage() const;

signals:
    void startDownload();
    void downloadFinish();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnStartDownload();

private:
    void ShowPage(int page);
    void UpdateTooltip();

    struct Ui;
    std::unique_ptr<Ui> ui;
    // The running download was asked for by a click on the button.
    bool clicked_ = false;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer
