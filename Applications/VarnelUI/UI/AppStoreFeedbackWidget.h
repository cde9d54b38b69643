#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QFrame>

class QPushButton;

namespace Zantro::Varnel {

// The strip of the store edition that asks the user to rate the program: each press of its
// button asks for the store's review prompt.
class VARNELUI_EXPORT AppStoreFeedbackWidget : public QFrame
{
    Q_OBJECT

public:
    explicit AppStoreFeedbackWidget(QWidget* parent = nullptr);
    ~AppStoreFeedbackWidget() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QPushButton* rateButton;
};

} // namespace Zantro::Varnel
