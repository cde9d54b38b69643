#pragma once

// The frame of every effect of this module: reference counting, typed settings, the empty
// settings check and the time values carried from input to output. An effect implements one
// hook, ProcessFrame.

#include <Paramstore/SettingsBase.h>
#include <ProcIface/IEffectFactory.h>

#include <CoreIface/RefCounted.h>

#include <boost/intrusive_ptr.hpp>

namespace Zantro::Proc::PlatformEffects {

using FrameFactoryPtr = boost::intrusive_ptr<const IFactoryDataVideo>;
using EffectFactoryPtr = boost::intrusive_ptr<IEffectFactory>;

template <class Settings, class Interface>
class EffectFrame : public RefCounted<Interface>
{
public:
    explicit EffectFrame(FrameFactoryPtr frames) : frames_(std::move(frames)) {}

    Core::Property GetProperties() const override { return Core::Property(); }
    // Settings of another class throw std::bad_cast.
    void SetSettings(const SettingsBase& settings) override
    {
        const Settings& typed = dynamic_cast<const Settings&>(settings);
        if (typed != settings_) {
            this->Reset();
            settings_ = typed;
        }
    }
    const SettingsBase& GetSettingsBase() const override { return settings_; }
    void SetHint(std::int32_t) override {}
    // Drops what the effect keeps between frames; the settings stay.
    void Reset() override {}
    void SetThreadCount(std::int32_t) override {}

protected:
    const Settings& GetSettings() const { return settings_; }
    const IFactoryDataVideo& Frames() const { return *frames_; }

    static void CarryTime(const IDataVideo& from, IDataVideo* to)
    {
        if (to != nullptr && to != &from) {
            to->SetTime(from.GetTime());
            to->SetDuration(from.GetDuration());
        }
    }

private:
    FrameFactoryPtr frames_;
    Settings settings_;
};

// A one-input effect: ProcessFrame gets a non-null frame when the settings are not empty and
// replaces it by its result. It must not write into the frame it is given, which callers may
// still hold as the input of a later step.
template <class Settings, class Interface = IOneInputEffectVideo>
class OneInputEffect : public EffectFrame<Settings, Interface>
{
public:
    using EffectFrame<Settings, Interface>::EffectFrame;

    void Process(boost::intrusive_ptr<IDataVideo>& frame) final
    {
        if (!frame || this->GetSettings().IsEmpty())
            return;
        const boost::intrusive_ptr<IDataVideo> input = frame;
        ProcessFrame(frame);
        this->CarryTime(*input, frame.get());
    }

protected:
    virtual void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) = 0;
};

// A two-input effect: ProcessFrames gets both frames, non-null, when the settings are not
// empty. It writes into the first (or replaces it) and only reads the second.
template <class Settings, class Interface = ITwoInputEffectVideo>
class TwoInputEffect : public EffectFrame<Settings, Interface>
{
public:
    using EffectFrame<Settings, Interface>::EffectFrame;

    void Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second) final
    {
        if (!first || !second || this->GetSettings().IsEmpty())
            return;
        const boost::intrusive_ptr<IDataVideo> input = first;
        ProcessFrames(first, *second);
        this->CarryTime(*input, first.get());
    }

protected:
    virtual void ProcessFrames(boost::intrusive_ptr<IDataVideo>& first, const IDataVideo& second) = 0;
};

} // namespace Zantro::Proc::PlatformEffects
