#pragma once

// The frame every effect is built on: reference counting, typed settings, the per-frame life
// cycle (log, empty check, null-frame check, count, time carried to a new frame) and the
// statistics record. An effect implements ProcessImpl of its input form and nothing else.
//
//   class Vibrance final : public OneInputEffectFrame<EffectFrame<IOneInputEffectVideo, S, ImplNames::PLATFORM>>
//
// A library puts a thin layer of its own between the two when its effects share more, such as
// the statistics name its records always had.

#include <ProcIface/IEffectFactory.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ProcIface/IOneInputEffectVideo.h>
#include <ProcIface/ITwoInputEffectVideo.h>
#include <ProcIface/IVarInputEffectVideo.h>
#include <ProcIface/ProcIfaceExport.h>

#include <CoreIface/RefCounted.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Zantro::Proc {

using EffectFactoryPtr = boost::intrusive_ptr<IEffectFactory>;
using FrameFactoryPtr = boost::intrusive_ptr<const IFactoryDataVideo>;
using FramePtr = boost::intrusive_ptr<IDataVideo>;
using ConstFramePtr = boost::intrusive_ptr<const IDataVideo>;

namespace EffectFrameSupport {
// Kept out of the template so its users need neither glog nor the demangler.
PROCIFACE_EXPORT void LogLifecycle(const std::string& logName, const char* what);
PROCIFACE_EXPORT Core::Property Statistic(const char* frameName, const std::type_info& interface,
                                          const std::type_info& settings, const std::string& logName,
                                          std::uint64_t count);
// Throws EffectException "<logName> was given no frame".
[[noreturn]] PROCIFACE_EXPORT void ThrowNoFrame(const std::string& logName);
// New frames carry the time and duration of the frame they replace.
PROCIFACE_EXPORT void CarryTime(const IDataVideo& from, IDataVideo* to);
} // namespace EffectFrameSupport

// I: the interface the effect is created as; S: its settings class; ImplName: the
// implementation name its library registers it under (one of ImplNames).
template <class I, class S, const std::string& ImplName>
class EffectFrame : public RefCounted<I>
{
public:
    using Interface = I;
    using Settings = S;

    EffectFrame() = default;
    EffectFrame(EffectFactoryPtr effects, FrameFactoryPtr frames)
        : effects_(std::move(effects)), frames_(std::move(frames))
    {}

    Core::Property GetProperties() const override { return Core::Property(); }
    // Settings of another class throw std::bad_cast and leave the held ones as they were.
    void SetSettings(const SettingsBase& settings) override { SetSettings(dynamic_cast<const S&>(settings)); }
    // Takes settings that differ from the held ones: Reset first, then the copy. Effects that
    // derive tables from the settings override it and call this first.
    virtual void SetSettings(const S& settings)
    {
        if (settings_ == settings)
            return;
        this->Reset();
        settings_ = settings;
    }
    const SettingsBase& GetSettingsBase() const override { return settings_; }
    void SetHint(std::int32_t) override {}
    // Drops what the effect keeps between frames; the settings stay.
    void Reset() override {}
    // Advisory: the frame ignores it.
    void SetThreadCount(std::int32_t) override {}

    // "<frame name><class I,class S>::GetStatistic" with the processed-frame count, plus what
    // AddStatistic adds.
    Core::Property GetStatistic() const override
    {
        Core::Property statistic =
            EffectFrameSupport::Statistic(FrameName(), typeid(I), typeid(S), LogName(), processed_);
        AddStatistic(statistic);
        return statistic;
    }

    // The settings class's CLASS_ID, an underscore and the implementation name.
    static std::string LogName() { return S::CLASS_ID + "_" + ImplName; }

protected:
    ~EffectFrame() override = default;

    const S& GetSettings() const { return settings_; }
    // Back to the default settings, for a library whose Reset drops the settings too.
    void RestoreDefaultSettings() { settings_ = S(); }
    // Takes settings without Reset, for an effect whose kept state does not depend on what changed.
    void KeepStateAndTake(const S& settings) { settings_ = settings; }
    IEffectFactory& Effects() const { return *effects_; }
    const IFactoryDataVideo& Frames() const { return *frames_; }

    // The name statistics give the frame; a library keeps the one its records always had.
    virtual const char* FrameName() const { return "Zantro::Proc::EffectFrame"; }
    // Lets an effect add the statistics of its members to its own.
    virtual void AddStatistic(Core::Property&) const {}

    // The life cycle the input forms run around ProcessImpl.
    bool Begin() const
    {
        EffectFrameSupport::LogLifecycle(LogName(), "starts");
        if (!settings_.IsEmpty())
            return true;
        EffectFrameSupport::LogLifecycle(LogName(), "is empty");
        return false;
    }
    void End()
    {
        ++processed_;
        EffectFrameSupport::LogLifecycle(LogName(), "done");
    }
    static void RequireFrame(const void* frame)
    {
        if (frame == nullptr)
            EffectFrameSupport::ThrowNoFrame(LogName());
    }

private:
    EffectFactoryPtr effects_;
    FrameFactoryPtr frames_;
    S settings_;
    std::uint64_t processed_ = 0;
};

// One input, processed in place or replaced by the result. A null frame throws
// EffectException, unless the effect makes its frame from nothing (GeneratesFrame).
// B is an EffectFrame (or a layer on it) of a one-input interface.
template <class B>
class OneInputEffectFrame : public B
{
public:
    using B::B;

    void Process(FramePtr& frame) final
    {
        if (!GeneratesFrame())
            this->RequireFrame(frame.get());
        if (!this->Begin())
            return;
        const FramePtr input = frame;
        ProcessImpl(frame);
        if (input)
            EffectFrameSupport::CarryTime(*input, frame.get());
        this->End();
    }

protected:
    // Whether the effect takes a null frame and fills it in (an image generator).
    virtual bool GeneratesFrame() const { return false; }
    // frame: non-null unless GeneratesFrame; the effect may make it refer to a new frame.
    virtual void ProcessImpl(FramePtr& frame) = 0;
};

// Two inputs: the first is written into or replaced, the second only read. Either null
// throws EffectException.
template <class B>
class TwoInputEffectFrame : public B
{
public:
    using B::B;

    void Process(FramePtr& first, const ConstFramePtr& second) final
    {
        this->RequireFrame(first.get());
        this->RequireFrame(second.get());
        if (!this->Begin())
            return;
        const FramePtr input = first;
        ProcessImpl(first, second);
        EffectFrameSupport::CarryTime(*input, first.get());
        this->End();
    }

protected:
    virtual void ProcessImpl(FramePtr& first, const ConstFramePtr& second) = 0;
};

// Any number of inputs into one new output; null when the settings are empty.
template <class B>
class VarInputEffectFrame : public B
{
public:
    using B::B;
    using B::Process;

    FramePtr Process(const std::vector<FramePtr>& inputs) final
    {
        if (!this->Begin())
            return nullptr;
        FramePtr result;
        ProcessImpl(result, inputs);
        this->End();
        return result;
    }

protected:
    virtual void ProcessImpl(FramePtr& result, const std::vector<FramePtr>& inputs) = 0;
};

} // namespace Zantro::Proc
