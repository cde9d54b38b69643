#pragma once

#include <VarnelUI/VarnelUIExport.h>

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
    // The widths of the row's tracked buttons just before this widget.
    int UsedWidth() const;
    // Moves buttons between the row's end and the menu so that the row fits width.
    void SetAvailableWidth(int width);
    // The hidden buttons, first to last.
    const std::vector<QPointer<QAbstractButton>>& HiddenButtons() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void UpdateMoreButton();
    void PutBack(QAbstractButton* button, int index);
    QWidget* RowWidget(int index) const;

    QPointer<ToolButtonWithMenu> moreButton;
    int availableWidth = 0;
    QPointer<QBoxLayout> barLayout;
    int trackedCount = 1;
};

} // namespace Zantro::Varnel
