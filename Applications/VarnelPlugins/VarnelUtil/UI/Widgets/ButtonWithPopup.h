#pragma once

#include <VarnelUtil/UI/StyleFix.h>
#include <VarnelUtil/UI/Widgets/PopupPlacement.h>

#include <Interfaces/Position.h>

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace Zantro::Varnel {

// A push or tool button that opens a frameless popup next to itself. A click outside or Escape
// closes the popup; a click on the button while it is open closes it for good.
template <typename Button>
class ButtonWithPopup : public Button
{
public:
    explicit ButtonWithPopup(QWidget* parent = nullptr) : Button(parent), popupWidget(new QWidget(this, Qt::Popup))
    {
        popupWidget->setObjectName("popup");
        // The theme paints it like the panels it opens from.
        popupWidget->setAttribute(Qt::WA_StyledBackground);
        popupWidget->installEventFilter(this);
        popupWidget->hide();
        QObject::connect(this, &Button::clicked, this, [this] {
            ShowPopup(!closedByButtonPress);
            closedByButtonPress = false;
        });
        StyleFix::Instance().TrackHover(this, "");
    }

    QPointer<QWidget> popup() const { return popupWidget; }

    void ShowPopup(bool show)
    {
        if (!popupWidget)
            return;
        if (!show) {
            popupWidget->hide();
            this->setChecked(false);
            return;
        }
        popupWidget->adjustSize();
        Place();
        popupWidget->show();
    }

    void SetPopupOffset(const QPoint& offset) { popupOffset = offset; }
    const QPoint& GetPopupOffset() const { return popupOffset; }
    void SetPosition(Position value) { position = value; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == popupWidget) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
                // A press outside a popup closes it; remember whether it was on the button, so the
                // click that follows does not open it again.
                closedByButtonPress = this->rect().contains(this->mapFromGlobal(QCursor::pos()));
                break;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                    popupWidget->hide();
                    popupWidget->show();
                    this->setChecked(false);
                }
                break;
            case QEvent::Hide:
                this->setChecked(false);
                break;
            case QEvent::Resize:
                // Content laid out after the opening (a dialog made then, a style polished) grows it.
                // Placed once the window has taken its new size.
                if (popupWidget->isVisible())
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            if (popupWidget && popupWidget->isVisible())
                                Place();
                        },
                        Qt::QueuedConnection);
                break;
            default:
                break;
            }
        }
        return Button::eventFilter(watched, event);
    }

private:
    // Beside the button, its right edge at the button's, below or above it; a button near the
    // screen's edge keeps its popup on the screen.
    void Place()
    {
        const bool below = static_cast<int>(position) == 0;
        const QPoint anchor = this->mapToGlobal(below ? this->rect().bottomRight() + QPoint(1, 1)
                                                      : this->rect().topRight() + QPoint(1, 0));
        const int right = anchor.x() - popupOffset.x();
        const int left = right - popupWidget->width();
        const int top = below ? anchor.y() - popupOffset.y() : anchor.y() - popupWidget->height() - popupOffset.y();
        popupWidget->move(PopupPlacement::OnScreen({left, top}, PopupPlacement::OuterSize(*popupWidget), anchor));
    }

    QPointer<QWidget> popupWidget;
    QPoint popupOffset;
    Position position = static_cast<Position>(0);
    bool closedByButtonPress = false;
};

} // namespace Zantro::Varnel
