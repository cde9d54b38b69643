#pragma once

#include <VarnelAutoRestorer/VarnelAutoRestorerExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <PictureCore/EffectsSettings.h>

#include <set>
#include <string>

namespace Zantro::Varnel::VarnelAutoRestorer {

// What a restore click gives: the package, unless the user cancelled the size question.
struct RestorePackage
{
    bool accepted = false;
    PictureCore::EffectsSettings settings;
};

// Turns the panel's clicks into engine work. A restoration lives in the history as an entry of
// the auto-restorer package holding the restorer; the optional effects (colourising,
// enhancement) form the entry on top of it, so a toggle renders only them on the restored frame.
class VARNELAUTORESTORER_EXPORT EffectImpl : public virtual IWorkspaceUser
{
public:
    enum Type : int
    {
        Resize = 0,
        Restore = 1,
        Colorize = 2,
        Enhance = 3,
    };
    using Options = std::set<int>;

    static constexpr int IMAGE_SIZE_LIMIT = 2048;
    static constexpr double RESOLUTION_THRESHOLD = 300.0;
    static constexpr double ENHANCE_INTENSITY = 30.0;
    static constexpr unsigned int NO_RESTORATION = 0xFFFFFFFFu;

    EffectImpl();
    ~EffectImpl() override;

    // The package of a restoration: [resize] -> restorer -> [colourising] -> [enhancement]. Asks
    // whether to shrink an image larger than the limit (Cancel: not accepted); a high-resolution
    // scan is restored at the size it would have at the threshold resolution instead.
    RestorePackage BuildRestorePackage(const Options& options);
    // Applies a built package: the restoration as one entry, the optional effects, when there
    // are any, as the entry on top of it.
    void ApplyRestorePackage(const PictureCore::EffectsSettings& package);
    // Renders the chosen optional effects on the latest restoration, or returns to it when none
    // is chosen; the restorer does not run again. Nothing happens without a restoration.
    void ApplyOptionalEffects(const Options& options);

    boost::intrusive_ptr<PictureCore::IEffectSettings> CreateEffectSettings(int type) const;
    // Appends the effect of `type`, marking the effect before it as followed.
    void AppendEffect(PictureCore::EffectsSettings& package, int type) const;
    // The history position right after the latest entry that holds a restoration (the restored
    // state), NO_RESTORATION when there is none.
    unsigned int FindRestorePosition() const;

    const std::string& GetModelFolder() const { return modelFolder_; }
    void SetModelFolder(const std::string& folder) { modelFolder_ = folder; }

private:
    std::string modelFolder_;
};

} // namespace Zantro::Varnel::VarnelAutoRestorer
