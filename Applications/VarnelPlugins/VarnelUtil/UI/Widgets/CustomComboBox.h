#pragma once

#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>

#include <QButtonGroup>
#include <QPushButton>
#include <QVariant>

#include <vector>

class QLabel;

namespace Zantro::Varnel {

// A combo box drawn as a push button with a popup list of flat checkable item buttons. The
// face shows the current item's text between two icon labels that style sheets decorate.
class VARNELUTIL_EXPORT CustomComboBox : public ButtonWithPopup<QPushButton>
{
    Q_OBJECT

public:
    struct Item
    {
        // Untranslated; shown translated in this class's context.
        QString text;
        QVariant data;
    };

    explicit CustomComboBox(QWidget* parent = nullptr);
    ~CustomComboBox() override;

    // Replaces the items and selects the first one; an empty list leaves no item current.
    void SetItems(std::vector<Item> items);
    // Out of range: ignored.
    void SetCurrentIndex(int index);
    // -1 while no item is current.
    int GetCurrentIndex() const;
    // An empty item while no item is current.
    const Item& GetCurrentItem() const;
    void SetClosePopupOnSelect(bool close);

signals:
    void currentItemChanged(const Item& item, int index);

protected:
    bool event(QEvent* event) override;

private:
    void OnButtonToggled(int id, bool checked);

    std::vector<Item> items;
    int currentIndex = -1;
    QButtonGroup group;
    QLabel* mainTextLabel = nullptr;
    QLabel* mainIconLabelFirst = nullptr;
    QLabel* mainIconLabelSecond = nullptr;
    bool closePopupOnSelect = false;
};

} // namespace Zantro::Varnel
