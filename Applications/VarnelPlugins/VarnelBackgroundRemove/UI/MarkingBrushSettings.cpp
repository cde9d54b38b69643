/*
 * Builds the callables that give a paint tool its brush and set up its painter. They read the
 * sliders when called, not when built, so later slider moves count. Sliders are held by guarded
 * pointers, so a callable may outlive the panel.
 */
#include "MarkingBrushSettings.h"

#include <VarnelUtil/DrawingTools/BrushSettings.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>

#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <QPointer>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelBackgroundRemove {

using namespace PictureCore;

IPaintTool::BrushSettingsSource MarkingBrush(AbstractSliderWidget* size, AbstractSliderWidget* smooth, int index)
{
    return [size = QPointer<AbstractSliderWidget>(size), smooth = QPointer<AbstractSliderWidget>(smooth), index] {
        // Without a size slider the size is -1; without a smoothness slider the smoothness is 0.
        return static_cast<IBasePaintBrushSettings*>(
            new BrushSettings(size ? size->GetValue() : -1, smooth ? smooth->GetValue() : 0, index));
    };
}

IPaintTool::PainterConfigurator SelectionPainter(AbstractSliderWidget* smoothContours)
{
    return [slider =
                QPointer<AbstractSliderWidget>(smoothContours)](const boost::intrusive_ptr<ISettingsPainter>& painter) {
        auto* selection = dynamic_cast<SettingsPainterSelCommonRemoveBackground*>(painter.get());
        // The cast also gives null for a null painter, so both a wrong and an absent painter end
        // here and stay unchanged.
        if (!selection || !slider) {
            LOG(WARNING) << "A selection mode got painter " << (painter ? painter->GetClassId() : "none");
            return;
        }
        selection->SetSmoothBoundary(slider->GetValue());
    };
}

IPaintTool::PainterConfigurator MaskPainter(bool eraser)
{
    return [eraser](const boost::intrusive_ptr<ISettingsPainter>& painter) {
        const bool matches =
            eraser ? dynamic_cast<SettingsPainterSelSmoothRemoveBackgroundErase*>(painter.get()) != nullptr
                   : dynamic_cast<SettingsPainterSelSmoothRemoveBackgroundSelect*>(painter.get()) != nullptr;
        if (!matches) {
            LOG(WARNING) << "An edge-mask mode got painter " << (painter ? painter->GetClassId() : "none");
            return;
        }
        // Reached only with a painter of the expected class, so it is not null here.
        painter->GetBlender().Initialize(Blender::IBlender::Initializer(1, Color::White(), false));
    };
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
