#include <VarnelUtil/UI/Widgets/Internal/WhiteBalancePipetteWidget.h>

#include <EffectParams/SettingsEffectWhiteBalance.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>

#include <glog/logging.h>

#include <QColor>
#include <QLayout>

#include <algorithm>

#include <exception>

namespace Zantro::Varnel {

WhiteBalancePipetteWidget::WhiteBalancePipetteWidget(const PictureCore::PreviewPolicy& policy, QWidget* parent)
    : EffectPipetteWidgetBase(policy, parent)
{
    setObjectName("WhiteBalancePipetteWidget");
}

void WhiteBalancePipetteWidget::SetColor(const QColor& color)
{
    PipetteWidget::SetColor(color);
    // The form's 210 pixels clip the read-out in the application's font: the strip widens to
    // what its labels need (never narrowing again, so it does not jitter), and the preview below
    // takes that width.
    if (QLayout* grid = layout()) {
        const int needed = grid->minimumSize().width();
        if (needed > width()) {
            setMinimumWidth(needed);
            setMaximumWidth(needed);
            resize(needed, height());
            grid->activate();
        }
    }
    const Proc::SettingsEffectWhiteBalance settings(Color(static_cast<std::uint8_t>(color.red()),
                                                          static_cast<std::uint8_t>(color.green()),
                                                          static_cast<std::uint8_t>(color.blue()), 255));
    // Called from the pipette's mouse moves: an engine failure must not leave the event handler.
    try {
        MakePreview(PictureCore::EffectsSettings(
            PictureCore::EffectSettingsImpl<Proc::SettingsEffectWhiteBalance,
                                            PictureCore::WhiteBalanceSettings>::Create(settings)));
    } catch (const std::exception& error) {
        LOG(WARNING) << "White-balance preview failed: " << error.what();
    }
}

} // namespace Zantro::Varnel
