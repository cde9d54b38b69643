#pragma once

#include <QTabWidget>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// A tab widget whose receivers may refuse a click on another tab. It sizes itself to its
// current page plus the tab bar.
class RejectableTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    // A receiver of currentTabChanging clears `accepted` to refuse the change.
    struct ChangeEvent
    {
        bool accepted = true;
    };

    explicit RejectableTabWidget(QWidget* parent = nullptr);
    ~RejectableTabWidget() override;

    void FitToTab(int index);

signals:
    // A click asks for tab `index`; connect directly, `event` is read when the emission returns.
    void currentTabChanging(int index, Zantro::Varnel::VarnelBackgroundRemove::RejectableTabWidget::ChangeEvent& event);
    // The current tab became `index`; not sent for the change a refused click makes for one turn.
    void currentTabChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnTabBarClicked(int index);

    bool changeRejected = false;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
