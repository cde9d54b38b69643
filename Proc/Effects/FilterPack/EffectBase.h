#pragma once

// The layer of this library on the shared effect frame: effects registered as the filter
// pack's own, whose Reset also restores the default settings. An effect fills in one hook:
// ProcessImpl, or ProcessInternalCSC / ProcessInternalLuma for the variants that run the
// effect in pixel formats of its own choice.

#include <Paramstore/SettingsColorspaceConverter.h>
#include <ProcIface/DataVideoCopy.h>
#include <ProcIface/EffectFrame.h>
#include <ProcIface/ProcException.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/CallStack.h>

#include <boost/throw_exception.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc {

using OneInputEffectPtr = boost::intrusive_ptr<IOneInputEffectVideo>;
using TwoInputEffectPtr = boost::intrusive_ptr<ITwoInputEffectVideo>;
using VarInputEffectPtr = boost::intrusive_ptr<IVarInputEffectVideo>;

// Throws EffectException with text as its description and the call stack.
#define FILTERPACK_THROW(text)                                                                                         \
    BOOST_THROW_EXCEPTION(::Zantro::Proc::EffectException()                                                            \
                          << ::Zantro::TagDescription(text) << ::Zantro::TagCallStack(::Zantro::GetCallStack()))

// I: the video interface the effect is created as; S: its settings class.
template <class I, class S>
class EffectBase : public EffectFrame<I, S, ImplNames::ZANTRO>
{
public:
    using EffectFrame<I, S, ImplNames::ZANTRO>::EffectFrame;

    void Reset() override { this->RestoreDefaultSettings(); }

protected:
    ~EffectBase() override = default;
    const char* FrameName() const override { return "Zantro::Proc::EffectBase"; }

    // A frame such as a deep copy of like would be (format, size, time, duration, extra planes)
    // but with pixels left for the caller to write, every one of them.
    boost::intrusive_ptr<IDataVideo> FrameToOverwrite(const IDataVideo& like) const
    {
        const boost::intrusive_ptr<IDataVideo> frame =
            this->Frames().CreateFrameToOverwrite(like.GetPixFmt(), like.GetFrameInfo());
        frame->SetTime(like.GetTime());
        frame->SetDuration(like.GetDuration());
        for (int i = 0; i < 2; ++i)
            if (const PlaneReadOnly extra = like.GetExtraAlphaPlane(i); extra.GetData() != nullptr)
                frame->SetExtraAlphaPlane(i, extra);
        return frame;
    }
};

template <class S>
class EffectBaseOneInput : public OneInputEffectFrame<EffectBase<IOneInputEffectVideo, S>>
{
public:
    using OneInputEffectFrame<EffectBase<IOneInputEffectVideo, S>>::OneInputEffectFrame;
};

template <class S>
class EffectBaseTwoInput : public TwoInputEffectFrame<EffectBase<ITwoInputEffectVideo, S>>
{
public:
    using TwoInputEffectFrame<EffectBase<ITwoInputEffectVideo, S>>::TwoInputEffectFrame;
};

template <class S>
class EffectBaseVarInput : public VarInputEffectFrame<EffectBase<IVarInputEffectVideo, S>>
{
public:
    using VarInputEffectFrame<EffectBase<IVarInputEffectVideo, S>>::VarInputEffectFrame;
};

// Converts every frame into one of the formats of GetProcessingFormats before the effect runs
// and, unless RestoresInputFormat says otherwise, the result back into the input's format.
// B is EffectBaseOneInput of the effect's settings class.
template <class B>
class EffectBaseCSC : public B
{
public:
    EffectBaseCSC(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : B(std::move(effectFactory), std::move(frameFactory)),
          outputConverter_(this->Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {}

    void SetThreadCount(std::int32_t count) override
    {
        if (conversionActive_ && inputConverter_)
            inputConverter_->SetThreadCount(count);
        if (RestoresInputFormat())
            outputConverter_->SetThreadCount(count);
    }

protected:
    // Whether the result goes back into the input's format.
    virtual bool RestoresInputFormat() const { return true; }
    // The formats the effect works in, the preferred first; empty: the input's own.
    virtual const std::vector<PixFmt>& GetProcessingFormats() const
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24};
        return formats;
    }

    // The converters are configured when the input format changes. The remembered formats
    // change only once the converter is configured, so a failure is retried on the next frame
    // instead of leaving a converter that was never made ready.
    void ConvertInput(FramePtr& frame)
    {
        const PixFmt format = frame->GetPixFmt();
        if (format != lastInputFormat_) {
            const std::vector<PixFmt>& formats = GetProcessingFormats();
            const bool active = !formats.empty();
            if (active) {
                if (!inputConverter_)
                    inputConverter_ =
                        this->Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
                inputConverter_->SetSettings(SettingsColorspaceConverter(formats, true));
            }
            conversionActive_ = active;
            lastOutputFormat_ = PIX_FMT_NONE;
            lastInputFormat_ = format;
        }
        if (conversionActive_)
            inputConverter_->Process(frame);
    }

    void ConvertOutput(FramePtr& frame)
    {
        const PixFmt format = frame->GetPixFmt();
        if (format == lastInputFormat_ || !RestoresInputFormat())
            return;
        if (format != lastOutputFormat_) {
            outputConverter_->SetSettings(SettingsColorspaceConverter(lastInputFormat_, true));
            lastOutputFormat_ = format;
        }
        outputConverter_->Process(frame);
    }

    // The frame in the format the last input came in (for effects that run a converter of
    // the frame again, such as the luma correction of ReplaceChroma).
    void ConvertToProcessingFormat(FramePtr& frame) const
    {
        if (inputConverter_)
            inputConverter_->Process(frame);
    }

private:
    bool conversionActive_ = true;
    OneInputEffectPtr inputConverter_;
    const OneInputEffectPtr outputConverter_;
    PixFmt lastInputFormat_ = PIX_FMT_NONE;
    PixFmt lastOutputFormat_ = PIX_FMT_NONE;
};

template <class S>
class EffectBaseCSCOneInput : public EffectBaseCSC<EffectBaseOneInput<S>>
{
public:
    using EffectBaseCSC<EffectBaseOneInput<S>>::EffectBaseCSC;

protected:
    void ProcessImpl(FramePtr& frame) final
    {
        const ConstFramePtr input = frame;
        this->ConvertInput(frame);
        ProcessInternalCSC(frame, input);
        this->ConvertOutput(frame);
    }

    // frame: the converted frame, to be replaced by the result; input: the frame as received.
    virtual void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr& input) = 0;
};

// For effects that change colours only: the result gets the luma of the input back.
template <class S>
class EffectBaseCSCLuma : public EffectBaseCSCOneInput<S>
{
public:
    EffectBaseCSCLuma(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseCSCOneInput<S>(std::move(effectFactory), std::move(frameFactory)),
          lumaConverter_(this->Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        SettingsColorspaceConverter luma;
        luma.AddPixFmt(PIX_FMT_YUV444P);
        luma.AddPixFmt(PIX_FMT_YUVA444P);
        lumaConverter_->SetSettings(luma);
    }

protected:
    void ProcessInternalCSC(FramePtr& frame, const ConstFramePtr&) final
    {
        FramePtr before = frame;
        lumaConverter_->Process(before);
        ProcessInternalLuma(frame);
        FramePtr after = frame;
        lumaConverter_->Process(after);
        CopyPlane(before->GetConstPlane(0), after->GetPlane(0));
        frame = after;
    }

    virtual void ProcessInternalLuma(FramePtr& frame) = 0;

private:
    const OneInputEffectPtr lumaConverter_;
};

} // namespace Zantro::Proc
