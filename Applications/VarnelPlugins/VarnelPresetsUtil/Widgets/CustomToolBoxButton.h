#pragma once

#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <QPushButton>

class QStyleOptionToolBox;

namespace Zantro::Varnel::VarnelPresets {

// The full-width header button of a CustomToolBox page; checked while its page is open.
class VARNELPRESETSUTIL_EXPORT CustomToolBoxButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CustomToolBoxButton(QWidget* parent = nullptr);

    // Selected and checked go together.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    // A collapsable header closes its open page when clicked again.
    void setCollapsable(bool collapsable) { collapsable_ = collapsable; }
    // The position of its page in the box.
    void setIndex(int index) { index_ = index; }
    int index() const { return index_; }

    void initStyleOption(QStyleOptionToolBox* option) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool collapsable_ = false;
    bool selected_ = false;
    int index_ = -1;
};

} // namespace Zantro::Varnel::VarnelPresets
