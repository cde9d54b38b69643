#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>
#include <QPointer>

class QMouseEvent;
class QWidget;

namespace Zantro::Varnel {

// An instruction tip stands beside the panel, over the photo: a press on the tip's text, picture
// or frame (not on its buttons) closes the tip and goes, with the drag and release that follow,
// to the widget of the window below it, so that a stroke started there reaches the canvas.
// Owned by the tip.
class VARNELUTIL_EXPORT TipPassThrough : public QObject
{
public:
    explicit TipPassThrough(QWidget* tip);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PassOn(const QMouseEvent& press);

    QWidget* const tip;
    // The widget that took the press, until the button is released.
    QPointer<QWidget> below;
};

} // namespace Zantro::Varnel
