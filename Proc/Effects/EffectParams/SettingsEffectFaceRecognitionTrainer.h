#pragma once

#include <EffectParams/Face.h>
#include <Paramstore/SettingsBase.h>

#include <string>
#include <vector>

namespace Zantro::Proc {

// Settings of the descriptor of a given face: the recognition model and the face, and the
// descriptor the effect computes (which takes no part in comparisons).
class EFFECTPARAMS_EXPORT SettingsEffectFaceRecognitionTrainer : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectFaceRecognitionTrainer() = default;
    SettingsEffectFaceRecognitionTrainer(const Face& face, const std::string& recognitionModelPath)
        : recognitionModelPath_(recognitionModelPath), face_(face)
    {}

    const std::string& GetRecognitionModelPath() const { return recognitionModelPath_; }
    void SetRecognitionModelPath(const std::string& path) { recognitionModelPath_ = path; }
    const std::vector<float>& GetDescriptor() const { return descriptor_; }
    void SetDescriptor(const std::vector<float>& descriptor) { descriptor_ = descriptor; }
    const Face& GetFace() const { return face_; }
    void SetFace(const Face& face) { face_ = face; }
    // Empties the descriptor only.
    void Clear() { descriptor_.clear(); }

    bool operator==(const SettingsEffectFaceRecognitionTrainer& other) const
    {
        return recognitionModelPath_ == other.recognitionModelPath_ && face_ == other.face_;
    }
    bool operator!=(const SettingsEffectFaceRecognitionTrainer& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No model, or an empty face.
    bool IsEmpty() const override;

private:
    std::string recognitionModelPath_;
    std::vector<float> descriptor_;
    Face face_;
};

} // namespace Zantro::Proc
