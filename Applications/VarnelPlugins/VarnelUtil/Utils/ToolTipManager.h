#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <Interfaces/IToolTip.h>

#include <QObject>
#include <QPointer>

class QWidget;

namespace Zantro::Varnel {

class InfoTipWidget;

// The rich tool tips of the workspace view: one info tip at a time, anchored to the view's
// corner. A wheel turned over a tip still zooms the view.
class VARNELUTIL_EXPORT ToolTipManager : public QObject, public virtual IToolTip
{
    Q_OBJECT

public:
    // view: the workspace view (an IScalableView), not owned; it must outlive the manager.
    ToolTipManager(QWidget* view, bool enabled);
    ~ToolTipManager() override;

    void SetToolTipProvider(IToolTipProvider* provider) override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* view_;
    QPointer<InfoTipWidget> tip_;
    bool enabled_;
};

} // namespace Zantro::Varnel
