#pragma once

#include "../RetouchSetting.h"

#include <VarnelUtil/DownloadingUtil/DownloadableResource.h>

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zantro::Varnel {
class DownloadableButton;
}

namespace Zantro::Varnel::VarnelRetouch {

// The list button of a retouch that needs a downloadable resource (the face model): the plain
// retouch button under the download overlay. Every button of one resource shares its download
// state; each passes the states to its overlay and tells its setting where the file is. A file
// that disappeared is noticed when the button is shown or clicked. GUI thread only.
class DownloadableRetouchButton : public QWidget
{
    Q_OBJECT

public:
    // The download state of one resource and the buttons that follow it.
    class Impl : public DownloadableResource
    {
    public:
        using StatusHandler = std::function<void(const DownloadInfo& info)>;

        // Calls `handler` at once with the current state, then with every new one while `owner` lives.
        void AddStatusHandler(QObject* owner, StatusHandler handler);

    protected:
        void SetStatus(const DownloadInfo& info) override;

    private:
        std::vector<std::pair<QPointer<QObject>, StatusHandler>> statusHandlers_;
    };

    DownloadableRetouchButton(boost::intrusive_ptr<IDownloadableSetting> setting, QWidget* parent);
    ~DownloadableRetouchButton() override;

    QPushButton* GetButton() const { return button_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The shared states, by resource name.
    static std::map<std::string, std::shared_ptr<Impl>>& DownloadStates();

public slots:
    void OnCheckFileValid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void HandleStatus(const DownloadInfo& info);

    QPointer<QPushButton> button_;
    boost::intrusive_ptr<IDownloadableSetting> downloadableSetting_;
    QPointer<DownloadableButton> downloadButton_;
    std::shared_ptr<Impl> impl_;
};

} // namespace Zantro::Varnel::VarnelRetouch
