#pragma once

#include "FacesCache.h"
#include "IFaceSetting.h"
#include "RetouchSetting.h"

#include <PictureCore/IEffectSettings.h>

#include <functional>
#include <memory>

namespace Zantro::Varnel::VarnelRetouch {

// Eye widening and face shape: the engine's face painter retouches the one face the user chose
// among those the shared cache found; the slider drives the effect's "Strength" live.
class FaceToolsSettings : public RetouchSetting, public FacesCache, public IFaceSetting
{
    Q_OBJECT

public:
    enum FaceDetectionState : int
    {
        Idle = 0,
        Detecting = 1,
        NoFaces = 2,
        OneFace = 3,
        SeveralFaces = 4,
        Inactive = 5,
        DetectionFailed = 6,
    };

    // Adapts the effects in place to one face (its eyes, its outline).
    using FaceEffectsBuilder = std::function<void(PictureCore::EffectSettingsList&, const Proc::Face&)>;

    // The first effect is the one the slider and the painter's default use; it needs a "Strength".
    FaceToolsSettings(const RetouchSettingParams& params, const PictureCore::EffectSettingsList& effects,
                      FaceEffectsBuilder faceEffectsBuilder);
    ~FaceToolsSettings() override;

    int GetDetectionState() const override { return detectionState_; }
    void SetActiveFace(int index) override;
    int GetActiveFace() const override;
    const std::vector<Proc::Face>& GetFaces() const override;
    void UpdateFaceChoiceTip(int kind) override;

    void RegisterPaintModes(std::shared_ptr<IPaintTool> paintTool) override;
    bool HasBrushSize() const override { return false; }
    std::pair<int, int> GetIntensityRange() const override { return {0, 100}; }
    void LoadValue(const PictureCore::EffectsSettings& settings) override;
    void OnActivated(int reason) override;
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    bool IsDownloadable() const override { return true; }
    std::string GetResourceName() const override { return GetModelName(); }
    bool IsTransparentForUI() const override;

signals:
    void retouchReady();
    void activeFaceChanged(int face);
    void initDrawingTool(IRetouchSetting* retouch);

protected:
    void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                             const std::string& mode) override;
    PictureCore::EffectsSettings GetEffectsSettings() const override;
    void OnFacesReset() override;

private:
    struct FacesRecord
    {
        int activeFace = -1;
        std::vector<Proc::Face> faces;
    };

    void SetDetectionState(FaceDetectionState state);
    void StartFaceDetection();
    void OnSearched(Search search);
    void FinishFaceDetection(bool reset);
    void ApplyActiveFace();
    void ReloadIntensity();
    std::string ModelPath() const { return ResolveModelPath(ResourcePath()); }

    FaceDetectionState detectionState_ = Inactive;
    // The face-choice tip is up: hovering asks for it on every move.
    bool choiceTipShown_ = false;
    std::unique_ptr<FacesRecord> record_;
    PictureCore::EffectSettingsList effects_;
    FaceEffectsBuilder faceEffectsBuilder_;
};

} // namespace Zantro::Varnel::VarnelRetouch
