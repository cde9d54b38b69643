#pragma once

#include <EffectParams/EffectParamsExport.h>
#include <Paramstore/SettingsBase.h>

#include <cstdint>
#include <string>

namespace Zantro::Proc {

// Settings of an image chosen by built-in folder and name, or found as a PNG file in a folder.
class EFFECTPARAMS_EXPORT SettingsEffectVideoGenerator : public SettingsBase
{
public:
    static const std::string CLASS_ID;

    // The built-in folder the name refers to; any other value means none.
    enum Prefix : std::int32_t
    {
        NoPrefix = 0,
        Textures = 1,
        Bokeh = 2,
    };

    explicit SettingsEffectVideoGenerator(Prefix prefix = NoPrefix, const std::string& name = std::string(),
                                          const std::string& folderPath = std::string())
        : prefix_(prefix), name_(name), folderPath_(folderPath)
    {}

    Prefix GetPrefix() const { return prefix_; }
    void SetPrefix(Prefix prefix) { prefix_ = prefix; }
    // Without extension.
    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& GetFolderPath() const { return folderPath_; }
    void SetFolderPath(const std::string& folderPath) { folderPath_ = folderPath; }

    bool operator==(const SettingsEffectVideoGenerator& other) const
    {
        return name_ == other.name_ && prefix_ == other.prefix_ && folderPath_ == other.folderPath_;
    }
    bool operator!=(const SettingsEffectVideoGenerator& other) const { return !(*this == other); }

    const std::string& GetClassId() const override;
    SettingsBase* Clone() const override;
    bool IsEqualTo(const SettingsBase& other) const override;
    // No name.
    bool IsEmpty() const override;

private:
    Prefix prefix_;
    std::string name_;
    std::string folderPath_;
};

} // namespace Zantro::Proc
