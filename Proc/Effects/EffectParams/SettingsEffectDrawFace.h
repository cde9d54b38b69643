/*
 * Carries the input for drawing face landmarks: a list of faces, a face model path, a thickness
 * and a colour for each part. A constructor fills either the faces or the path and leaves the
 * other empty. The setters change one field each, so both can be set at once and neither clears
 * the other. Comparison covers the faces and the path as well as the look.
 */
#pragma once

#include <EffectParams/Face.h>
#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <string>
#include <vector>

namespace Zantro::Proc {

// Settings of drawing the landmarks of faces, one colour per part.
class EFFECTPARAMS_EXPORT SettingsEffectDrawFace : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // A string literal ends up here as well, through its conversion to std::string. Being
    // explicit, it keeps a bare path from turning into settings unasked.
    explicit SettingsEffectDrawFace(const std::string& faceModelPath) : faceModelPath_(faceModelPath) {}
    // The default argument makes this the default constructor too, with no faces and no path. Only
    // one of the two constructors may have such a default, since a call without arguments would
    // otherwise be ambiguous.
    explicit SettingsEffectDrawFace(const std::vector<Face>& faces = std::vector<Face>()) : faces_(faces) {}

    const std::vector<Face>& GetFaces() const { return faces_; }
    void SetFaces(const std::vector<Face>& faces) { faces_ = faces; }
    const std::string& GetFaceModelPath() const { return faceModelPath_; }
    void SetFaceModelPath(const std::string& path) { faceModelPath_ = path; }
    int GetThickness() const { return thickness_; }
    void SetThickness(int thickness) { thickness_ = thickness; }
    const Color& GetColorOutline() const { return colorOutline_; }
    void SetColorOutline(const Color& color) { colorOutline_ = color; }
    const Color& GetColorEyebrows() const { return colorEyebrows_; }
    void SetColorEyebrows(const Color& color) { colorEyebrows_ = color; }
    const Color& GetColorNose() const { return colorNose_; }
    void SetColorNose(const Color& color) { colorNose_ = color; }
    const Color& GetColorEyes() const { return colorEyes_; }
    void SetColorEyes(const Color& color) { colorEyes_ = color; }
    const Color& GetColorMouthOuter() const { return colorMouthOuter_; }
    void SetColorMouthOuter(const Color& color) { colorMouthOuter_ = color; }
    const Color& GetColorMouthInner() const { return colorMouthInner_; }
    void SetColorMouthInner(const Color& color) { colorMouthInner_ = color; }
    const Color& GetColorRect() const { return colorRect_; }
    void SetColorRect(const Color& color) { colorRect_ = color; }

    bool operator==(const SettingsEffectDrawFace& other) const;
    // Written as the negation, so it follows whatever operator== compares.
    bool operator!=(const SettingsEffectDrawFace& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;

private:
    std::vector<Face> faces_;
    std::string faceModelPath_;
    int thickness_ = 1;
    // The seven starting colours all differ, so the parts can be told apart before any setter is
    // called.
    Color colorOutline_{0, 0, 255, 255};
    Color colorEyebrows_{0, 255, 0, 255};
    Color colorNose_{0, 255, 255, 255};
    Color colorEyes_{255, 0, 0, 255};
    Color colorMouthOuter_{255, 0, 255, 255};
    Color colorMouthInner_{255, 255, 0, 255};
    Color colorRect_{255, 255, 255, 255};
};

} // namespace Zantro::Proc
