#pragma once

#include <Paramstore/Color.h>
#include <Paramstore/SettingsBase.h>

#include <ConfIface/PixFmt.h>

#include <vector>

namespace Zantro::Proc {

// Brings a frame into one of a list of pixel formats.
class PARAMSTORE_EXPORT SettingsColorspaceConverter : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // An empty list; AddPixFmt fills it.
    SettingsColorspaceConverter();
    // bestMatch: see IsBestMatch.
    SettingsColorspaceConverter(PixFmt format, bool bestMatch);
    SettingsColorspaceConverter(std::vector<PixFmt> formats, bool bestMatch);
    SettingsColorspaceConverter(const SettingsColorspaceConverter&) = default;
    SettingsColorspaceConverter& operator=(const SettingsColorspaceConverter&) = default;
    ~SettingsColorspaceConverter() override;

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No format is listed.
    bool IsEmpty() const override;

    // The accepted formats, the preferred one first.
    const std::vector<PixFmt>& GetPixFmts() const { return formats_; }
    void AddPixFmt(PixFmt format) { formats_.push_back(format); }
    // True (what callers pass): a frame already in a listed format is handed back unchanged,
    // any other goes to the listed format that loses least of it (alpha, then colour, then
    // its family), the earlier one on a tie. False: always the first listed format.
    bool IsBestMatch() const { return bestMatch_; }
    void SetBestMatch(bool bestMatch) { bestMatch_ = bestMatch; }
    // What transparent pixels are laid on when the target format has no alpha. The default,
    // alpha 0, only drops the alpha; SetPadColor makes it an opaque colour.
    const Color& GetPadColor() const { return padColor_; }
    void SetPadColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { padColor_ = Color(red, green, blue); }

    bool operator==(const SettingsColorspaceConverter& other) const;
    bool operator!=(const SettingsColorspaceConverter& other) const { return !(*this == other); }

private:
    std::vector<PixFmt> formats_;
    bool bestMatch_;
    Color padColor_;
};

} // namespace Zantro::Proc
