#pragma once

#include "EffectSetting.h"
#include "FacesCache.h"

#include <functional>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel::VarnelRetouch {

// The retouches that can also treat every detected face at once (red eyes, glare): the pane's
// automatic button detects the faces through the shared cache and paints the retouch over a
// mask of all their eyes in one stroke. Depends on the face model, downloaded on first use.
class AutomaticallySetting : public EffectBrushSetting, public FacesCache
{
    Q_OBJECT

public:
    AutomaticallySetting(const RetouchSettingParams& params, const PictureCore::EffectSettingsList& effects,
                         bool automaticMode);
    ~AutomaticallySetting() override;

    bool IsDownloadable() const override { return automaticMode_; }
    void SetResourcePath(const std::string& path) override;
    std::string GetResourceName() const override { return GetModelName(); }
    bool IsTransparentForUI() const override { return !detecting_; }
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    // The automatic button: detects the faces when none are known, then treats them all.
    void OnProcessAutomatically();
    // Every eye of the cached faces filled in white on a new mask; null without a face.
    boost::intrusive_ptr<Proc::IDataVideo> BuildAutomaticMask() const;

protected:
    // One stroke of the retouch's painter inside the eyes of every cached face.
    virtual void ProcessAutomatically();
    // Runs engine work that takes seconds on a camera photo beside the window's thread, with the
    // progress display; false when the user cancelled it, which leaves the photo as it was.
    bool RunBesideWindow(const std::function<void()>& work);

private:
    void OnFacesSearched(Search search);
    void UpdateDetectionTip();
    void EnableAutomaticButton(bool enabled);

    bool detecting_ = false;
    const bool automaticMode_;
};

} // namespace Zantro::Varnel::VarnelRetouch
