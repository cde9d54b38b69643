#pragma once

#include "RetouchSetting.h"

namespace Zantro::Varnel::VarnelRetouch {

// The make-up retouches: a chroma replacement towards the chosen colour, measured from a base
// colour the make-up brush picks from the image on the first press of an edit.
class ColorBrushSetting : public RetouchSetting
{
    Q_OBJECT

public:
    ColorBrushSetting(const RetouchSettingParams& params, bool useBaseColor);
    ~ColorBrushSetting() override;

    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;
    void LoadValue(const PictureCore::EffectsSettings& settings) override;

    // Whether the faces of its image are unknown and the model to find them is there.
    bool FacesToFind() const;
    // Finds the faces of its image unless they are known; false without them. The window goes on
    // while it searches, but for a press's search.
    bool FindFaces();
    // Whether its colour belongs on faces (MakeUpOnFacesOnly) and its image is known to show none:
    // then it lands nowhere.
    bool LandsNowhere() const;

    bool HasBaseColor() const;
    void SetBaseColor(const Color& colour);

signals:
    void initDrawingTool(IRetouchSetting* retouch);

protected:
    PictureCore::EffectsSettings GetEffectsSettings() const override;
    void InitPainterSettings(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter,
                             const std::string& mode) override;
    void UpdateStartPosition() override;

private:
    // Base colour and point of the entry's chroma replacement; false (nothing read) for an
    // entry whose first effect is not one.
    bool ReadChromaParameters(const PictureCore::EffectsSettings& settings);

    Color baseColour_;
    int basePointX_ = 0;
    int basePointY_ = 0;
    const bool useBaseColour_;
};

} // namespace Zantro::Varnel::VarnelRetouch
