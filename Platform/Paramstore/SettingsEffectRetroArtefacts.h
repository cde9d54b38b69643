#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Scratches and dust of old film, placed by a seeded generator so that the same settings always draw the same marks.
class PARAMSTORE_EXPORT SettingsEffectRetroArtefacts : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectRetroArtefacts();
    SettingsEffectRetroArtefacts(const SettingsEffectRetroArtefacts&) = default;
    SettingsEffectRetroArtefacts& operator=(const SettingsEffectRetroArtefacts&) = default;
    ~SettingsEffectRetroArtefacts() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // The generator's seed.
    int GetSeed() const { return seed_; }
    void SetSeed(int value) { seed_ = value; }
    // Vertical scratches, 0 to 200.
    int GetScratches() const { return scratches_; }
    void SetScratches(int value) { scratches_ = value; }
    // Dust specks, 0 to 5000.
    int GetDust() const { return dust_; }
    void SetDust(int value) { dust_ = value; }

    bool operator==(const SettingsEffectRetroArtefacts& other) const;
    bool operator!=(const SettingsEffectRetroArtefacts& other) const { return !(*this == other); }

private:
    int seed_;
    int scratches_;
    int dust_;
};

} // namespace Zantro::Proc
