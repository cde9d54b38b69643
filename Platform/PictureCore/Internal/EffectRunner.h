#pragma once

#include <PictureCore/IEffectSettings.h>

#include <CoreIface/IProgressController.h>
#include <ProcIface/IChangedRegion.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IOneInputEffectVideo.h>

#include <QImage>

#include <memory>
#include <vector>

namespace Zantro::Proc {
class SettingsBase;
class SettingsColorspaceConverter;
} // namespace Zantro::Proc

namespace Zantro::PictureCore::Internal {

// Runs history entries through the effect factory, by settings class id.
class EffectRunner
{
public:
    EffectRunner(boost::intrusive_ptr<Proc::IEffectFactory> factory,
                 boost::intrusive_ptr<const Proc::IFactoryDataVideo> frameFactory, std::vector<PixFmt> workingFormats);

    void SetWorkingFormats(std::vector<PixFmt> formats, bool bestMatch);
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller);
    const boost::intrusive_ptr<Core::IProgressController>& GetProgressController() const { return progress_; }

    // The effect instance that effects of one class running one after another share: an effect
    // that builds on its earlier frames (a push brush adds each push to one field) goes on from
    // them, as the framework's sequences do; new settings reset what an effect derived from the
    // old ones.
    struct HeldEffect
    {
        std::string classId;
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect;
    };

    // Runs `effects` in order on a view of `frame` (which is never written) and brings the result
    // into a working format. Effects whose settings are empty are skipped; a face package runs
    // the effects of its entries; an effect with a max size runs scaled down (HelperSetting).
    // `found`, when given, receives one element per effect: the settings the effect held after
    // its run (what it found, such as detected faces), or null for one skipped or without them.
    boost::intrusive_ptr<Proc::IDataVideo> Run(const EffectSettingsConstList& effects,
                                               const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                               std::vector<std::unique_ptr<Proc::SettingsBase>>* found = nullptr) const;
    // What a run in place wrote of its frame: the box around it, unless `known` is false (an
    // effect did not tell, or gave a frame of its own): then any pixel may have changed.
    struct Changed
    {
        bool known = true;
        Proc::IChangedRegion::Box box;
    };

    // As Run, on `frame` itself, which effects that work in place write; `held` carries the
    // instance of the last effect run over to the next call, so that a stroke's effects of one
    // class continue one sequence. `changed`, when given, receives what was written.
    boost::intrusive_ptr<Proc::IDataVideo> RunInPlace(const EffectSettingsConstList& effects,
                                                      boost::intrusive_ptr<Proc::IDataVideo> frame, HeldEffect& held,
                                                      Changed* changed = nullptr) const;
    // The frame in a working format (the same frame when it is in one already).
    boost::intrusive_ptr<Proc::IDataVideo> ToWorkingFormat(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;
    // The frame in `format` (the same frame when it is in it already).
    boost::intrusive_ptr<Proc::IDataVideo> ToFormat(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                    PixFmt format) const;

    // The two-input effect of `settings` run on `first` (replaced by its result) with `second`.
    void RunTwoInput(const Proc::SettingsBase& settings, boost::intrusive_ptr<Proc::IDataVideo>& first,
                     const boost::intrusive_ptr<const Proc::IDataVideo>& second) const;
    // The result of the var-input effect of `settings` on `inputs`; `held`, when given,
    // receives the settings the effect held after its run. No result throws, unless
    // `mayGiveNone`: then it is null.
    boost::intrusive_ptr<Proc::IDataVideo>
    RunVarInput(const Proc::SettingsBase& settings, const std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& inputs,
                std::unique_ptr<Proc::SettingsBase>* held = nullptr, bool mayGiveNone = false) const;
    // The frame scaled to exactly width x height.
    boost::intrusive_ptr<Proc::IDataVideo> Resize(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                  std::uint32_t width, std::uint32_t height) const;

    // A frame of the image in a working format (or in `format` when one is given). Throws
    // Core::MemoryException when the frame cannot be made.
    boost::intrusive_ptr<Proc::IDataVideo> ImageToFrame(const QImage& image, PixFmt format = PIX_FMT_NONE) const;
    // A new frame of `format` and the size of `info`, every sample 0. Throws
    // Core::MemoryException when the frame cannot be made.
    boost::intrusive_ptr<Proc::IDataVideo> CreateFrame(PixFmt format, const Conf::FrameInfo& info) const;
    // As CreateFrame, for a caller that writes every sample before reading one: the samples may
    // hold old values.
    boost::intrusive_ptr<Proc::IDataVideo> CreateFrameToOverwrite(PixFmt format, const Conf::FrameInfo& info) const;
    // A copy of the frame as an image; throws PictureCoreException when it cannot be converted.
    QImage FrameToImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame) const;
    // Bytes the frame's planes take.
    static std::uint64_t FrameBytes(const Proc::IDataVideo& frame);

private:
    boost::intrusive_ptr<Proc::IDataVideo> RunOn(const EffectSettingsConstList& effects,
                                                 boost::intrusive_ptr<Proc::IDataVideo> result,
                                                 std::vector<std::unique_ptr<Proc::SettingsBase>>* found,
                                                 HeldEffect& held, Changed* changed = nullptr) const;
    boost::intrusive_ptr<Proc::IDataVideo> Convert(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                   const Proc::SettingsColorspaceConverter& converter) const;

    boost::intrusive_ptr<Proc::IEffectFactory> factory_;
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> frameFactory_;
    std::vector<PixFmt> workingFormats_;
    bool bestMatch_ = true;
    boost::intrusive_ptr<Core::IProgressController> progress_;
};

} // namespace Zantro::PictureCore::Internal
