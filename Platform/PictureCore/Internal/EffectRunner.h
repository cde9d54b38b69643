#pragma once

#include <PictureCore/IEffectSettings.h>

#include <CoreIface/IProgressController.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>

#include <vector>

namespace Zantro::PictureCore::Internal {

// Runs history entries through the effect factory, by settings class id.
class EffectRunner
{
public:
    EffectRunner(boost::intrusive_ptr<Proc::IEffectFactory> factory, std::vector<PixFmt> workingFormats);

    void SetWorkingFormats(std::vector<PixFmt> formats, bool bestMatch);
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller);

    // Runs `effects` in order on a view of `frame` (which is never written) and brings the result
    // into a working format. Effects whose settings are empty are skipped.
    boost::intrusive_ptr<Proc::IDataVideo> Run(const EffectSettingsConstList& effects,
                                               const boost::intrusive_ptr<const Proc::IDataVideo>& frame) const;
    // The frame in a working format (the same frame when it is in one already).
    boost::intrusive_ptr<Proc::IDataVideo> ToWorkingFormat(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;

private:
    boost::intrusive_ptr<Proc::IEffectFactory> factory_;
    std::vector<PixFmt> workingFormats_;
    bool bestMatch_ = true;
    boost::intrusive_ptr<Core::IProgressController> progress_;
};

} // namespace Zantro::PictureCore::Internal
