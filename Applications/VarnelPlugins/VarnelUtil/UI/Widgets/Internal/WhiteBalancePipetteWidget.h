#pragma once

#include <VarnelUtil/UI/Widgets/EffectPipetteWidgetBase.h>

namespace Zantro::Varnel {

// Previews the open image white-balanced on the colour under the pipette.
class WhiteBalancePipetteWidget : public EffectPipetteWidgetBase
{
public:
    WhiteBalancePipetteWidget(const PictureCore::PreviewPolicy& policy, QWidget* parent);

    void SetColor(const QColor& color) override;
};

} // namespace Zantro::Varnel
