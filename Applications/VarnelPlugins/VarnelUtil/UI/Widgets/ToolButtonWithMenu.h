#pragma once

#include <VarnelUtil/UI/Widgets/Orientation.h>
#include <VarnelUtil/VarnelUtilExport.h>

#include <QPointer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QFrame;

namespace Zantro::Varnel {

// A checkable tool button that stands for one of several alternative buttons. It shows the
// current one by its "mode" property and tool tip; its drop-down indicator opens a popup listing
// all of them, and choosing one makes it current. Owners connect to the alternatives directly.
class VARNELUTIL_EXPORT ToolButtonWithMenu : public QToolButton
{
    Q_OBJECT

public:
    enum MenuPosition : int
    {
        // The popup's bottom edge on the button's top edge.
        Above = 0,
        // The popup's top edge on the button's bottom edge.
        Below = 1,
    };

    explicit ToolButtonWithMenu(QWidget* parent = nullptr);
    ~ToolButtonWithMenu() override;

    void AddButton(QPointer<QAbstractButton> button, bool atFront);
    // Hands the button back without a parent; a button not in the list is ignored.
    void RemoveButton(QPointer<QAbstractButton> button);
    QPointer<QAbstractButton> GetCurrentControl() const;
    // The current alternative's "mode" property; empty without one.
    std::string GetCurrentMode() const;
    const std::vector<QPointer<QAbstractButton>>& MenuButtons() const;

    void SetMenuDirection(Orientation direction);
    void SetPosition(MenuPosition position);
    // x shifts the popup to the left, y upwards.
    void SetMenuOffset(const QPoint& offset);
    void SetMenuOffset(int x, int y);

    // Also the hover group of the button and its indicator.
    void setObjectName(const QString& name);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnMenuButtonClicked();
    void OnMenuButtonToggled(bool checked);

private:
    void ShowDropDown();
    void UpdateCurrentButtonState();
    void UpdateToolTip();
    void MirrorCurrentToolTip();
    void UpdateOrder(QBoxLayout* layout);
    QBoxLayout* MenuLayout() const;
    void SetCurrent(QAbstractButton* button);

    struct Form;
    std::unique_ptr<Form> ui;
    MenuPosition position = Above;
    QPoint menuOffset;
    Orientation direction = Vertical;
    QPointer<QFrame> menu;
    bool pressOnIndicator = false;
    std::vector<QPointer<QAbstractButton>> menuButtons;
    QPointer<QAbstractButton> currentControl;
    // The tip taken from the current alternative, which the next one may replace.
    QString mirroredTip;
};

} // namespace Zantro::Varnel
