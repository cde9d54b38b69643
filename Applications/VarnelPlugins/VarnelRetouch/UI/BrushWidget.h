#pragma once

#include "IControlPane.h"

#include <string>

class QFrame;
class QGridLayout;
class QSpacerItem;

namespace Zantro::Varnel::VarnelRetouch {

// The ordinary control pane: a row of "Brush" and "Erase" buttons, one per paint mode, styled by
// object name (the mode's name in lower case).
class BrushWidget : public IControlPane
{
    Q_OBJECT

public:
    explicit BrushWidget(const std::vector<const std::string*>& modes);
    ~BrushWidget() override;

    Buttons GetButtons() const override;
    QPointer<QAbstractButton> GetCurrentButton() const override;
    void ActivateCurrentButton() override;
    void ResetCurrentButton() override;
    virtual void UpdateTexts();

protected:
    void changeEvent(QEvent* event) override;

    QGridLayout* Grid() const { return grid_; }
    QFrame* Container() const { return container_; }
    QSpacerItem* RightSpacer() const { return rightSpacer_; }

private:
    QGridLayout* grid_;
    QFrame* container_;
    QSpacerItem* rightSpacer_;
    Buttons buttons_;
    QPointer<QAbstractButton> currentButton_;
};

} // namespace Zantro::Varnel::VarnelRetouch
