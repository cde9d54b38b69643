/*
 * Declares a value type of four colours, one per luma band, that can be copied, compared and
 * cloned through the base class. The position of a colour decides its band, and the setters
 * replace one band at a time without looking at the others.
 */
#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

namespace Zantro::Proc {

// Pop art: the photo's luma falls into four bands, each painted in one flat colour, darkest band first.
class PARAMSTORE_EXPORT SettingsEffectPopArt : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    SettingsEffectPopArt();
    SettingsEffectPopArt(const SettingsEffectPopArt&) = default;
    SettingsEffectPopArt& operator=(const SettingsEffectPopArt&) = default;
    ~SettingsEffectPopArt() override;

    const std::string& GetClassId() const override;
    // Returns a new heap object that the caller must delete.
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // Always false, whatever the colours.
    bool IsEmpty() const override;

    const Color& GetColorFirst() const { return colorFirst_; }
    void SetColorFirst(const Color& value) { colorFirst_ = value; }
    const Color& GetColorSecond() const { return colorSecond_; }
    void SetColorSecond(const Color& value) { colorSecond_ = value; }
    const Color& GetColorThird() const { return colorThird_; }
    void SetColorThird(const Color& value) { colorThird_ = value; }
    const Color& GetColorFourth() const { return colorFourth_; }
    void SetColorFourth(const Color& value) { colorFourth_ = value; }

    bool operator==(const SettingsEffectPopArt& other) const;
    bool operator!=(const SettingsEffectPopArt& other) const { return !(*this == other); }

private:
    // Ordered from the darkest band to the brightest; nothing checks that the colours themselves
    // get brighter.
    Color colorFirst_;
    Color colorSecond_;
    Color colorThird_;
    Color colorFourth_;
};

} // namespace Zantro::Proc
