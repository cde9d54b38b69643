#pragma once

#include <Interfaces/IToolTip.h>

#include <QPointer>

class QWidget;

namespace Zantro::Varnel {

// The tip manager of the canvas: shows a provider's tip at the top-left corner of the view.
class CanvasToolTip : public IToolTip
{
public:
    explicit CanvasToolTip(QWidget* view);

    void SetToolTipProvider(IToolTipProvider* provider) override;
    void SetEnabled(bool enabled) override;
    bool IsEnabled() override;

private:
    QPointer<QWidget> view;
    bool enabled = true;
};

} // namespace Zantro::Varnel
