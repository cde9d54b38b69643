#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <EffectParams/Face.h>
#include <Paramstore/SettingsBase.h>

#include <cstddef>
#include <string>
#include <vector>

namespace Zantro::Proc {

// Settings of face detection: the landmark model, and the faces the detector writes back
// (which take no part in comparisons).
class EFFECTPARAMS_EXPORT SettingsEffectFaceDetection : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectFaceDetection(const std::string& faceModelPath = std::string())
        : faceModelPath_(faceModelPath)
    {}

    const std::string& GetFaceModelPath() const { return faceModelPath_; }
    void SetFaceModelPath(const std::string& path) { faceModelPath_ = path; }
    const std::vector<Face>& GetFaces() const { return faces_; }
    void SetFaces(const std::vector<Face>& faces) { faces_ = faces; }
    std::size_t GetFacesCount() const { return faces_.size(); }
    // Throws std::out_of_range for an index not below GetFacesCount().
    const Face& GetFace(std::size_t index) const { return faces_.at(index); }
    void AddFace(const Face& face) { faces_.push_back(face); }
    void Clear() { faces_.clear(); }

    bool operator==(const SettingsEffectFaceDetection& other) const { return faceModelPath_ == other.faceModelPath_; }
    bool operator!=(const SettingsEffectFaceDetection& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    std::string faceModelPath_;
    std::vector<Face> faces_;
};

} // namespace Zantro::Proc
