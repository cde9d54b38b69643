#pragma once

#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Printed half tone: each cell becomes a dot of its mean colour on white paper, as large as the cell is dark.
class PARAMSTORE_EXPORT SettingsEffectHalfTone : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectHalfTone();
    SettingsEffectHalfTone(const SettingsEffectHalfTone&) = default;
    SettingsEffectHalfTone& operator=(const SettingsEffectHalfTone&) = default;
    ~SettingsEffectHalfTone() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // Cell side in pixels, 2 to 256.
    int GetCellSize() const { return cellSize_; }
    void SetCellSize(int value) { cellSize_ = value; }

    bool operator==(const SettingsEffectHalfTone& other) const;
    bool operator!=(const SettingsEffectHalfTone& other) const { return !(*this == other); }

private:
    int cellSize_;
};

} // namespace Zantro::Proc
