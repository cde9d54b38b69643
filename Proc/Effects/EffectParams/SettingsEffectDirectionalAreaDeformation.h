/*
 * Declares the settings of one stroke: a fractional strength, two integer points and a size. The
 * constructor takes just the strength, and the setters fill in the rest.
 */
#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <string>

namespace Zantro::Proc {

// Settings of one push stroke: an area moved from one point towards another.
class EFFECTPARAMS_EXPORT SettingsEffectDirectionalAreaDeformation : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // Also serves as the default constructor, giving an empty stroke. Being explicit, it keeps a
    // bare number from turning into a stroke unnoticed.
    explicit SettingsEffectDirectionalAreaDeformation(double strength = 0.0) : strength_(strength) {}

    double GetStrength() const { return strength_; }
    void SetStrength(double strength) { strength_ = strength; }
    int GetFromX() const { return fromX_; }
    void SetFromX(int x) { fromX_ = x; }
    int GetFromY() const { return fromY_; }
    void SetFromY(int y) { fromY_ = y; }
    int GetToX() const { return toX_; }
    void SetToX(int x) { toX_ = x; }
    int GetToY() const { return toY_; }
    void SetToY(int y) { toY_ = y; }
    int GetSize() const { return size_; }
    // Stored unchecked, like the coordinates and the strength.
    void SetSize(int size) { size_ = size; }

    bool operator==(const SettingsEffectDirectionalAreaDeformation& other) const;
    bool operator!=(const SettingsEffectDirectionalAreaDeformation& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    // A strength within the tolerance of 0.
    bool IsEmpty() const override;

private:
    // Has no initializer here because the constructor always sets it.
    double strength_;
    // Start and end both default to (0, 0), so a stroke has no length until one of them is moved.
    int fromX_ = 0;
    int fromY_ = 0;
    int toX_ = 0;
    int toY_ = 0;
    int size_ = 0;
};

} // namespace Zantro::Proc
