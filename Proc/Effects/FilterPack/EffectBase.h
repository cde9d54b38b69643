#pragma once

// The frame every effect of this library is built on. It keeps the two factories the effect
// was created with, holds and compares the settings, skips frames whose settings are empty,
// logs and counts the frames it processes and reports statistics. An effect fills in one
// hook: ProcessInternalImpl, or ProcessInternalCSC / ProcessInternalLuma for the variants that
// run the effect in pixel formats of its own choice.

#include <Paramstore/SettingsColorspaceConverter.h>
#include <ProcIface/DataVideoCopy.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/ProcException.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/CallStack.h>
#include <CoreIface/Logging.h>
#include <CoreIface/RefCounted.h>
#include <CoreIface/Statistics.h>

#include <boost/intrusive_ptr.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Zantro::Proc {

using EffectFactoryPtr = boost::intrusive_ptr<IEffectFactory>;
using FrameFactoryPtr = boost::intrusive_ptr<const IFactoryDataVideo>;
using FramePtr = boost::intrusive_ptr<IDataVideo>;
using ConstFramePtr = boost::intrusive_ptr<const IDataVideo>;
using OneInputEffectPtr = boost::intrusive_ptr<IOneInputEffectVideo>;
using TwoInputEffectPtr = boost::intrusive_ptr<ITwoInputEffectVideo>;
using VarInputEffectPtr = boost::intrusive_ptr<IVarInputEffectVideo>;

// The qualified name of a settings class as statistics report it; each effect's source names
// its settings class once with FILTERPACK_SETTINGS_NAME, outside any unnamed namespace.
template <class S>
struct SettingsTypeName;

#define FILTERPACK_SETTINGS_NAME(S)                                                                                    \
    template <>                                                                                                        \
    struct SettingsTypeName<S>                                                                                         \
    {                                                                                                                  \
        static constexpr const char* value = "Zantro::Proc::" #S;                                                      \
    }

template <class I>
struct InterfaceTypeName;
template <>
struct InterfaceTypeName<IOneInputEffectVideo>
{
    static constexpr const char* value = "Zantro::Proc::IOneInputEffectVideo";
};
template <>
struct InterfaceTypeName<ITwoInputEffectVideo>
{
    static constexpr const char* value = "Zantro::Proc::ITwoInputEffectVideo";
};
template <>
struct InterfaceTypeName<IVarInputEffectVideo>
{
    static constexpr const char* value = "Zantro::Proc::IVarInputEffectVideo";
};

// Throws EffectException with text as its description and the call stack.
#define FILTERPACK_THROW(text)                                                                                         \
    BOOST_THROW_EXCEPTION(::Zantro::Proc::EffectException()                                                            \
                          << ::Zantro::TagDescription(text) << ::Zantro::TagCallStack(::Zantro::GetCallStack()))

// I: the video interface the effect is created as; S: its settings class.
template <class I, class S>
class EffectBase : public RefCounted<I>
{
public:
    using Interface = I;
    using Settings = S;

    EffectBase(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : effectFactory_(std::move(effectFactory)), frameFactory_(std::move(frameFactory))
    {}

    // Advisory thread count: the frame ignores it.
    void SetThreadCount(std::int32_t) override {}

    // Takes settings that differ from the held ones: Reset first, then the copy. Effects that
    // derive tables from the settings override it and call this first.
    virtual void SetSettings(const S& settings)
    {
        if (settings_ == settings)
            return;
        this->Reset();
        settings_ = settings;
    }

    // Lets an effect add the statistics of its members to its own.
    virtual void AddStatistic(Core::Property&) const {}

    Core::Property GetProperties() const override { return Core::Property(); }
    // Settings of another class throw std::bad_cast and leave the held ones as they were.
    void SetSettings(const SettingsBase& settings) override { SetSettings(dynamic_cast<const S&>(settings)); }
    void SetHint(std::int32_t) override {}
    void Reset() override { settings_ = S(); }

    Core::Property GetStatistic() const override
    {
        const std::string name = std::string("Zantro::Proc::EffectBase<class ") + InterfaceTypeName<I>::value +
                                 ",class " + SettingsTypeName<S>::value + ">::GetStatistic";
        Core::Property statistic = Core::MakeStatistics(name, statistics_, processedCount_);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, LogName());
        AddStatistic(statistic);
        return statistic;
    }

    const SettingsBase& GetSettingsBase() const override { return settings_; }

    // The settings class's CLASS_ID, an underscore and this library's implementation name.
    static std::string LogName() { return S::CLASS_ID + "_" + ImplNames::ZANTRO; }

protected:
    ~EffectBase() override = default;

    IEffectFactory& Effects() const { return *effectFactory_; }
    const IFactoryDataVideo& Frames() const { return *frameFactory_; }

    // Runs before a frame is processed: whether the settings leave the frame to the effect.
    bool Begin() const
    {
        VLOG(Core::LOG_LIFECYCLE) << LogName() << " starts";
        if (!settings_.IsEmpty())
            return true;
        VLOG(Core::LOG_LIFECYCLE) << LogName() << " is empty";
        return false;
    }
    void End()
    {
        ++processedCount_;
        VLOG(Core::LOG_LIFECYCLE) << LogName() << " done";
    }

    const EffectFactoryPtr effectFactory_;
    const FrameFactoryPtr frameFactory_;
    S settings_;

private:
    const std::int64_t statistics_ = 0;
    std::uint32_t processedCount_ = 0;
};

template <class S>
class EffectBaseOneInput : public EffectBase<IOneInputEffectVideo, S>
{
public:
    using EffectBase<IOneInputEffectVideo, S>::EffectBase;

    // The new frame, should the effect make one, carries the input's time and duration.
    void Process(FramePtr& frame) final
    {
        if (!this->Begin())
            return;
        if (!frame)
            FILTERPACK_THROW("The effect was given no frame");
        const std::int64_t time = frame->GetTime();
        const std::int64_t duration = frame->GetDuration();
        ProcessInternalImpl(frame);
        frame->SetTime(time);
        frame->SetDuration(duration);
        this->End();
    }

protected:
    virtual void ProcessInternalImpl(FramePtr& frame) = 0;
};

template <class S>
class EffectBaseTwoInput : public EffectBase<ITwoInputEffectVideo, S>
{
public:
    using EffectBase<ITwoInputEffectVideo, S>::EffectBase;

    void Process(FramePtr& first, const ConstFramePtr& second) final
    {
        if (!this->Begin())
            return;
        if (!first || !second)
            FILTERPACK_THROW("The effect was given no frame");
        ProcessInternalImpl(first, second);
        this->End();
    }

protected:
    virtual void ProcessInternalImpl(FramePtr& first, const ConstFramePtr& second) = 0;
};

template <class S>
class EffectBaseVarInput : public EffectBase<IVarInputEffectVideo, S>
{
public:
    using EffectBase<IVarInputEffectVideo, S>::EffectBase;
    using IVarInputEffectVideo::Process;

    // Null when the settings are empty.
    FramePtr Process(const std::vector<FramePtr>& inputs) final
    {
        if (!this->Begin())
            return nullptr;
        FramePtr result;
        ProcessInternalImpl(result, inputs);
        this->End();
        return result;
    }

protected:
    virtual void ProcessInternalImpl(FramePtr& result, const std::vector<FramePtr>& inputs) = 0;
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
    void ProcessInternalImpl(FramePtr& frame) final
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
