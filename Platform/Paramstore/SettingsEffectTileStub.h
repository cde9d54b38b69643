#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// A tiled wall: each tile takes the mean colour of its square, tiles parted by joints of the joint colour.
class PARAMSTORE_EXPORT SettingsEffectTileStub : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectTileStub();
    SettingsEffectTileStub(const SettingsEffectTileStub&) = default;
    SettingsEffectTileStub& operator=(const SettingsEffectTileStub&) = default;
    ~SettingsEffectTileStub() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    bool IsEmpty() const override;

    // Tile side in pixels, 2 to 512.
    int GetTileSize() const { return tileSize_; }
    void SetTileSize(int value) { tileSize_ = value; }
    // Joint width in pixels, 0 to below the tile side.
    int GetGap() const { return gap_; }
    void SetGap(int value) { gap_ = value; }
    // The colour of the joints.
    const Color& GetGapColor() const { return gapColor_; }
    void SetGapColor(const Color& value) { gapColor_ = value; }

    bool operator==(const SettingsEffectTileStub& other) const;
    bool operator!=(const SettingsEffectTileStub& other) const { return !(*this == other); }

private:
    int tileSize_;
    int gap_;
    Color gapColor_;
};

} // namespace Zantro::Proc
