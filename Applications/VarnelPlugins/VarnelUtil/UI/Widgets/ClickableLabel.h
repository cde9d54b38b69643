#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QLabel>

namespace Zantro::Varnel {

// A label that reports clicks, double clicks and the pointer entering and leaving it.
class VARNELUTIL_EXPORT ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Transparent (the default) lets presses, releases and double clicks travel on to the parent.
    void SetTransparentForMouseEvents(bool transparent);

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool pressed = false;
    bool transparentForMouseEvents = true;
};

} // namespace Zantro::Varnel
