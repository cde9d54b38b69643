/*
 * Turns a slider drag into three signals: started, in process with a mask-blender package, and
 * stopped. When previewing on release, the steps of the drag send no package; PaintStop sends one
 * just before the stopped signal.
 */
#include "OneAdjustEffectSettingsWidget.h"

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <ProcIface/IDataVideo.h>

namespace Zantro::Varnel::VarnelAdjust {

OneAdjustEffectSettingsWidget::OneAdjustEffectSettingsWidget(QWidget* parent)
    : OneAdjustEffectSettingsBaseWidget({PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST},
                                        parent)
{}

OneAdjustEffectSettingsWidget::~OneAdjustEffectSettingsWidget() = default;

void OneAdjustEffectSettingsWidget::SetPreviewOnRelease(bool onRelease)
{
    previewOnRelease_ = onRelease;
}

void OneAdjustEffectSettingsWidget::BeforePaintStart() {}

void OneAdjustEffectSettingsWidget::PaintStart()
{
    emit adjustersSettingsChangeStarted();
}

bool OneAdjustEffectSettingsWidget::Paint()
{
    if (!previewOnRelease_)
        EmitSettings();
    return true;
}

void OneAdjustEffectSettingsWidget::EmitSettings()
{
    const boost::intrusive_ptr<PictureCore::IEffectSettings> settings = GetEffectSettings()();
    // The mask function edits this copy, not the object that settings holds. Settings of another
    // type make the cast throw std::bad_cast.
    PictureCore::SettingsEffectMaskBlender blender =
        dynamic_cast<const PictureCore::SettingsEffectMaskBlender&>(settings->GetSettings());
    if (GetMaskFunction())
        GetMaskFunction()(blender);
    emit adjustersSettingsChangeInProcess(blender);
}

void OneAdjustEffectSettingsWidget::PaintStop(bool withoutSave)
{
    // The package must go out before the stopped signal, while the run is still open; withoutSave
    // drops the held-back value.
    if (previewOnRelease_ && !withoutSave)
        EmitSettings();
    emit adjustersSettingsChangeStopped();
}

} // namespace Zantro::Varnel::VarnelAdjust
