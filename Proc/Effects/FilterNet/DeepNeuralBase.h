#pragma once

// The frame of the neural effects: settings, the colour-space converter that brings frames to
// the network's pixel format, the loaded network, the processed count and the statistics
// record. An effect decides in SetSettings what a change reloads and does its work in
// ProcessInternal; the frame runs it only while the effect reports itself configured.

#include <EffectParams/BaseSettingsNeuralModel.h>
#include <EffectParams/ImplPhotoNames.h>
#include <NeuralModel/NeuralModel.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <ProcIface/EffectFrame.h>

#include <ConfIface/ImplNames.h>
#include <CoreIface/RefCounted.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Zantro::Proc::NN {

using NeuralModel = Zantro::Neural::NeuralModel;
using OneInputEffectPtr = boost::intrusive_ptr<IOneInputEffectVideo>;
using VarInputEffectPtr = boost::intrusive_ptr<IVarInputEffectVideo>;
using Prediction = std::vector<std::vector<float>>;

// path when the file is there, else FilterPackException ResourceNotFound "Cannot find
// neuromodel file" naming it.
std::string GetModelPath(const std::string& path);

// The network of settings' model part. Every failure, a missing file included, becomes
// FilterPackException ResourceCorrupted whose description keeps the cause and the file.
std::unique_ptr<NeuralModel> LoadModel(const BaseSettingsNeuralModel& settings);

// EffectException with description.
[[noreturn]] void ThrowEffectException(const std::string& description);

// The first output of prediction, or FilterPackException ResourceCorrupted when there is none.
const std::vector<float>& FirstOutput(const Prediction& prediction);

// The converter format that feeds a network of channels: grey for 1, BGR for 3, none else.
PixFmt FormatForChannels(int channels);

// Writes the planar network output (channels planes of width x height values, channels 1 or
// 3) into plane, an 8-bit frame of that size: [0, 1] becomes 0 to 255, truncated, and the
// third plane goes into each pixel's first byte. An output shorter than that throws
// FilterPackException ResourceCorrupted; other channel counts throw EffectException.
void WriteOutput(const std::vector<float>& output, const PlaneWritable& plane, int channels, int width, int height);

// The network side the processor runs a frame side at: the limit when the side exceeds it,
// else the side with its five low bits replaced by 32, and 64 for sides below 64.
int NetworkSide(int side, int limit);

// S: the effect's settings class.
template <class S>
class DeepNeuralBase : public RefCounted<IOneInputEffectVideo>
{
public:
    DeepNeuralBase(EffectFactoryPtr effects, FrameFactoryPtr frames)
        : effects_(std::move(effects)), frames_(std::move(frames)),
          converter_(effects_->CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
    }

    Core::Property GetProperties() const override { return Core::Property(""); }
    // Settings of another class throw std::bad_cast and change nothing.
    void SetSettings(const SettingsBase& settings) override { SetSettings(dynamic_cast<const S&>(settings)); }
    // Takes every field of settings; what must be loaded for them is loaded first, so a
    // failure leaves the effect as it was.
    virtual void SetSettings(const S& settings) = 0;
    void SetHint(std::int32_t) override {}
    // Back to the default settings, with which the effect is not configured.
    void Reset() override { settings_ = S(); }
    const SettingsBase& GetSettingsBase() const override { return settings_; }
    void SetThreadCount(std::int32_t) override {}

    Core::Property GetStatistic() const override
    {
        return EffectFrameSupport::Statistic("Zantro::Proc::NN::DeepNeuralBase", typeid(IOneInputEffectVideo),
                                             typeid(S), LogName(), processed_);
    }

    // Runs the effect; one that is not configured throws "Settings required" and leaves
    // frame as it was.
    void Process(FramePtr& frame) final
    {
        if (!IsConfigured())
            ThrowEffectException("Settings required");
        ProcessInternal(frame);
        ++processed_;
    }

    // The settings class's CLASS_ID, an underscore and "NN".
    static std::string LogName() { return S::CLASS_ID + "_" + ImplPhotoNames::NN; }

protected:
    ~DeepNeuralBase() override = default;

    // Valid settings and, for an effect that runs a network itself, the network loaded for them.
    virtual bool IsConfigured() const { return settings_.IsValid() && model_ != nullptr; }
    virtual void ProcessInternal(FramePtr& frame) = 0;

    const S& Settings() const { return settings_; }
    // For what an effect records in its own settings while it runs (the predictor's result).
    S& StoredSettings() { return settings_; }
    IEffectFactory& Effects() const { return *effects_; }
    const IFactoryDataVideo& Frames() const { return *frames_; }
    IOneInputEffectVideo& Converter() const { return *converter_; }
    const NeuralModel& Model() const { return *model_; }

    // Settings and the network loaded for them become the effect's together.
    void Commit(const S& settings, std::unique_ptr<NeuralModel> model)
    {
        settings_ = settings;
        if (model)
            model_ = std::move(model);
    }

private:
    S settings_;
    const EffectFactoryPtr effects_;
    const FrameFactoryPtr frames_;
    const OneInputEffectPtr converter_;
    std::unique_ptr<NeuralModel> model_;
    std::uint64_t processed_ = 0;
};

} // namespace Zantro::Proc::NN
