#pragma once

#include <EffectParams/Face.h>
#include <Paramstore/SettingsBase.h>

#include <string>
#include <vector>

namespace Zantro::Proc {

// Settings of face recognition: the model and the rectangle of the face to describe, and the
// descriptor the effect computes (which takes no part in comparisons).
class EFFECTPARAMS_EXPORT SettingsEffectFaceRecognition : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectFaceRecognition(const Face::Rect& faceRect = Face::Rect(),
                                           const std::string& modelPath = std::string())
        : modelPath_(modelPath), faceRect_(faceRect)
    {}

    const std::string& GetModelPath() const { return modelPath_; }
    void SetModelPath(const std::string& path) { modelPath_ = path; }
    const Face::Rect& GetFaceRect() const { return faceRect_; }
    void SetFaceRect(const Face::Rect& rect) { faceRect_ = rect; }
    const std::vector<float>& GetDescriptor() const { return descriptor_; }
    void SetDescriptor(const std::vector<float>& descriptor) { descriptor_ = descriptor; }
    // Empties the descriptor only.
    void Clear() { descriptor_.clear(); }

    bool operator==(const SettingsEffectFaceRecognition& other) const;
    bool operator!=(const SettingsEffectFaceRecognition& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No model, or a rectangle with all four coordinates 0.
    bool IsEmpty() const override;

private:
    std::string modelPath_;
    Face::Rect faceRect_;
    std::vector<float> descriptor_;
};

} // namespace Zantro::Proc
