#pragma once

#include <VarnelUtil/UI/Widgets/PipetteWidget.h>

#include <memory>

namespace Zantro::PictureCore {
class EffectsSettings;
struct PreviewPolicy;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

class IWorkspaceController;

// The pipette's read-out with a preview of the open image rendered with effect settings that a
// variant derives from the sampled colour.
class VARNELUTIL_EXPORT EffectPipetteWidgetBase : public PipetteWidget
{
    Q_OBJECT

public:
    EffectPipetteWidgetBase(const PictureCore::PreviewPolicy& policy, QWidget* parent);
    ~EffectPipetteWidgetBase() override;

signals:
    // The workspace fills the pointer during the emission.
    void getWorkspaceController(std::weak_ptr<IWorkspaceController>& controller);

protected:
    // Renders the open image with the settings at the preview's width, at most a sixth of the
    // screen high; without an open image the preview stays as it was.
    void MakePreview(const PictureCore::EffectsSettings& settings);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
