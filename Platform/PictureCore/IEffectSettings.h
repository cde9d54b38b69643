#pragma once

#include <PictureCore/HelperSetting.h>
#include <PictureCore/PictureCoreExport.h>

#include <CoreIface/IRefCountable.h>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Zantro::Proc {
class SettingsBase;
}

namespace Zantro::PictureCore {

class IEffectSettings;
using EffectSettingsList = std::vector<boost::intrusive_ptr<IEffectSettings>>;
using EffectSettingsConstList = std::vector<boost::intrusive_ptr<const IEffectSettings>>;

// The engine's wrapper of one effect's parameters (a SettingsBase of Paramstore or EffectParams).
// The engine runs it through the effect factory under its class id.
class PICTURECORE_EXPORT IEffectSettings : public virtual IRefCountable
{
public:
    // Keys of an effect list in serialized presets and sessions.
    static const std::string EFFECTS;
    static const std::string EFFECT;

    // An independent copy: parameters changed on one never reach the other.
    virtual boost::intrusive_ptr<IEffectSettings> Clone() const = 0;
    // The CLASS_ID of the wrapped settings class.
    virtual const std::string& GetClassId() const = 0;
    virtual const Proc::SettingsBase& GetSettings() const = 0;
    virtual Proc::SettingsBase& GetSettings() = 0;
    // Stores a copy of `settings`; throws std::invalid_argument for settings of another class.
    virtual void SetSettings(const Proc::SettingsBase& settings) = 0;
    // Whether this effect can be folded into an earlier effect of its class (Merge).
    virtual bool IsMergeable() const = 0;
    // Folds `later`, which runs after this effect, into it; throws std::invalid_argument for
    // an effect of another class or of a class that does not merge.
    virtual void Merge(const IEffectSettings& later) = 0;
    // How the engine runs the effect (apply mode, max size); copied with the effect.
    virtual HelperSetting& GetHelperSetting() = 0;
    virtual const HelperSetting& GetHelperSetting() const = 0;

    // The first settings object of `list` whose class id is `classId`, or null.
    static boost::intrusive_ptr<IEffectSettings> Find(const EffectSettingsList& list, const std::string& classId);
    static boost::intrusive_ptr<const IEffectSettings> Find(const EffectSettingsConstList& list,
                                                            const std::string& classId);
    static EffectSettingsConstList ToConstList(const EffectSettingsList& list);
    // A wrapper of a copy of `settings`, whatever its class.
    static boost::intrusive_ptr<IEffectSettings> CreateEffectSettings(const Proc::SettingsBase& settings);
    // A wrapper of new default settings of the class `classId`, as the reflection container
    // describes it. Throws std::invalid_argument naming the id when the container does not
    // know the class.
    static boost::intrusive_ptr<IEffectSettings> CreateEffectSettings(const std::string& classId);

protected:
    ~IEffectSettings() override;
};

} // namespace Zantro::PictureCore
