#pragma once

#include <VarnelUtil/UI/Widgets/InfoTipWidgetBase.h>

#include <QPointer>

namespace Zantro::Varnel {

// The info tip that introduces a tool by itself: the first time in a run that its panel is
// visible and enabled it shows (unless the user chose not to see it again); it can be opened
// again on request. A show waits while the main window is not the active window.
class VARNELUTIL_EXPORT InfoTipWidget : public InfoTipWidgetBase
{
    Q_OBJECT

public:
    // watchParent: follow the parent's show and enabled changes. showOnce: closing the tip ticks
    // its "Don't show anymore" box, and automatic shows omit the box.
    InfoTipWidget(IToolTipProvider* provider, QWidget* parent, QWidget* highlightWidget, bool watchParent,
                  bool showOnce);
    ~InfoTipWidget() override;

    void SetAllowMultipleShow(bool allow);
    // Arms the automatic show again.
    void ActivateAutoShow();

    std::string ReloadState() override;

signals:
    void parentShownFirstTime();
    void hidden();

public slots:
    void show(bool showCheckbox) override;
    void show();

protected:
    void PrepareShow(bool showCheckbox) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onCheckParentVisibility();

private:
    void OnAutoShow();

    QPointer<QWidget> highlightWidget;
    bool allowMultipleShow = false;
    bool autoShow = true;
    bool shown = false;
    bool showOnce = false;
};

} // namespace Zantro::Varnel
