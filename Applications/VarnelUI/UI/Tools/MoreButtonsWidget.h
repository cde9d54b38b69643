#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QBoxLayout;

namespace Zantro::Varnel {

class ToolButtonWithMenu;

// The More button at the end of the tool bar's centre row: it holds the tool buttons that do not
// fit, hands them back when there is room, and swaps a hidden button into the row on request.
class VARNELUI_EXPORT MoreButtonsWidget : public QWidget
{
    Q_OBJECT

public:
    // parent: the centre row, whose layout holds this widget last.
    explicit MoreButtonsWidget(QWidget* parent);
    ~MoreButtonsWidget() override;

    void AddHiddenButton(QAbstractButton* button);
    // Brings a hidden button into the row before target (or at the row's end), sending the row's
    // last unchecked button into the menu in its place; false when button is not hidden.
    bool RestoreButton(QAbstractButton* button, QWidget* target);
    bool HasHiddenButtons() const;
    // Where a drop counts as onto the More button, in the parent's coordinates.
    QRect DropArea() const;
    // The width the row needs up to and with this widget: the size hints of its shown widgets
    // and the layout's spacing.
    int UsedWidth() const;
    // Fits the row into width: while it is too wide its last unchecked button goes to the front
    // of the menu; while there is room the menu's first button comes back to the row's end. The
    // width is kept, so that a change of the buttons' texts can fit the row again.
    void SetAvailableWidth(int width);
    void FitAgain();
    // The hidden buttons, first to last.
    const std::vector<QPointer<QAbstractButton>>& HiddenButtons() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void UpdateMoreButton();
    void PutBack(QAbstractButton* button, int index);
    QWidget* RowWidget(int index) const;
    int OwnIndex() const;
    QAbstractButton* LastUncheckedRowButton() const;
    // The width a button takes in the row, as it had there before it went into the menu.
    int RowWidth(QAbstractButton* button) const;

    QPointer<ToolButtonWithMenu> moreButton;
    int availableWidth = -1;
    QPointer<QBoxLayout> barLayout;
    QHash<const QAbstractButton*, int> rowWidths;
};

} // namespace Zantro::Varnel
