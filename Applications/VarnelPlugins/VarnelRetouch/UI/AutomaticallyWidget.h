#pragma once

#include "BrushWidget.h"

class QLabel;
class QToolButton;

namespace Zantro::Varnel::VarnelRetouch {

// The pane of the automatic retouches (glare, red eyes): one button that treats every detected
// face; the mode buttons exist for the paint tool but stay hidden.
class AutomaticallyWidget : public BrushWidget
{
    Q_OBJECT

public:
    AutomaticallyWidget(const std::string& retouchName, const std::vector<const std::string*>& modes);
    ~AutomaticallyWidget() override;

    // Off while the face model is missing.
    void SetProcessButtonEnabled(bool enabled);
    void UpdateTexts() override;
    void ResetCurrentButton() override {}
    bool ShouldBeShown() const override { return true; }

signals:
    void processAutomatically();

private:
    std::string retouchName_;
    QPointer<QToolButton> processButton_;
    QPointer<QLabel> modeLabel_;
};

} // namespace Zantro::Varnel::VarnelRetouch
