#pragma once

#include "BrushWidget.h"

class QLabel;

namespace Zantro::Varnel::VarnelRetouch {

// The pane of the reshape tools: a caption over the finger, slim and fat buttons, each with its
// tool tip. It keeps the last chosen mode across apply, reset and a new image.
class ReshapeBrushWidget : public BrushWidget
{
    Q_OBJECT

public:
    explicit ReshapeBrushWidget(const std::vector<const std::string*>& modes);
    ~ReshapeBrushWidget() override;

    void UpdateTexts() override;
    void ResetCurrentButton() override {}

private:
    QPointer<QLabel> captionLabel_;
};

} // namespace Zantro::Varnel::VarnelRetouch
