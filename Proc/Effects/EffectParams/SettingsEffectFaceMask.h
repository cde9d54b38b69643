#pragma once

#include <EffectParams/Face.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of the mask of a face's parts.
class EFFECTPARAMS_EXPORT SettingsEffectFaceMask : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Which parts the mask holds, as bit flags (1, 2, 4, 8); their meaning is the effect's.
    enum Mode : std::int32_t
    {
    };

    SettingsEffectFaceMask() = default;
    SettingsEffectFaceMask(const Face& face, Mode mode) : face_(face), mode_(mode) {}

    const Face& GetFace() const { return face_; }
    void SetFace(const Face& face) { face_ = face; }
    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }
    bool GetUseBlur() const { return useBlur_; }
    void SetUseBlur(bool useBlur) { useBlur_ = useBlur; }
    const std::string& GetFaceModelPath() const { return faceModelPath_; }
    void SetFaceModelPath(const std::string& path) { faceModelPath_ = path; }

    // The model path takes no part.
    bool operator==(const SettingsEffectFaceMask& other) const
    {
        return face_ == other.face_ && mode_ == other.mode_ && useBlur_ == other.useBlur_;
    }
    bool operator!=(const SettingsEffectFaceMask& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;

private:
    Face face_;
    Mode mode_ = Mode(0);
    bool useBlur_ = false;
    std::string faceModelPath_;
};

} // namespace Zantro::Proc
