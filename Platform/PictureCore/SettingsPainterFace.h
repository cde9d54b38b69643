#pragma once

#include <PictureCore/SettingsEffectFacePackage.h>
#include <PictureCore/SettingsPainterEffectsPackage.h>

#include <string>
#include <vector>

namespace Zantro::PictureCore {

// The face-wide retouch (eye widening, face shape). Runs are opened at MAX_POS; the effect an
// UpdateSettings gives (its first) retouches the active face only. The entry holds one
// SettingsEffectFacePackage with an entry per face: the active face's gets that effect, every
// other face keeps what the package's previous entry gave it (the default effect on a new
// package). Consecutive entries of one package render on the state where it began.
class PICTURECORE_EXPORT SettingsPainterFace : public SettingsPainterEffectsPackage
{
    PICTURECORE_DECLARE_PAINTER(SettingsPainterFace)
public:
    // The faces of the image, in the text form their class writes (Proc::Face).
    template <class Face>
    void SetFaces(const std::vector<Face>& faces)
    {
        std::vector<std::string> texts;
        texts.reserve(faces.size());
        for (const Face& face : faces)
            texts.push_back(FaceToText(face));
        SetFaceTexts(std::move(texts));
    }
    const std::vector<std::string>& GetFaceTexts() const { return faces_; }
    void SetFaceTexts(std::vector<std::string> faces) { faces_ = std::move(faces); }
    // The index of the face the runs retouch; -1 (or an index past the faces): none, the run
    // changes no face.
    int GetActiveFace() const { return activeFace_; }
    void SetActiveFace(int index) { activeFace_ = index; }
    // The effect of a face not retouched yet (copied).
    const boost::intrusive_ptr<const IEffectSettings>& GetDefaultEffect() const { return defaultEffect_; }
    void SetDefaultEffect(const boost::intrusive_ptr<const IEffectSettings>& effect);

protected:
    SettingsPainterFace() = default;
    SettingsPainterFace(const SettingsPainterFace&) = default;

private:
    std::vector<std::string> faces_;
    int activeFace_ = -1;
    boost::intrusive_ptr<const IEffectSettings> defaultEffect_;
};

} // namespace Zantro::PictureCore
