#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUtil/UI/WidgetWithArrowBase.h>

#include <memory>

namespace Zantro::Varnel {

// The tip bubble of the training tour: the step's text, an optional animation and the back,
// next, skip and finish buttons.
class VARNELUI_EXPORT DemoWidget : public WidgetWithArrowBase
{
    Q_OBJECT

public:
    DemoWidget(int stepCount, QWidget* parent);
    ~DemoWidget() override;

    // number counts from 1; margins is a style-sheet margin such as "12 0 0 0".
    void SetStep(int number, bool showGif, const QString& margins);

signals:
    // back: (true, false); next: (true, true); skip and finish: (false, true).
    void finishStep(bool continueDemoMode, bool goForward);

protected:
    void changeEvent(QEvent* event) override;
    // Fits its height to the texts in the theme's fonts before it is placed.
    void showEvent(QShowEvent* event) override;

private:
    void UpdateTexts();
    void FitHeight();

    struct Form;
    std::unique_ptr<Form> ui;
    int step = 1;
    int stepCount;
};

} // namespace Zantro::Varnel
