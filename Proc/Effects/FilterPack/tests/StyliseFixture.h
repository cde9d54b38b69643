/*
 * Wraps a real effect factory so that a test can watch what a composite effect asks of its
 * sub-effects. The fixture takes a creator from the registrations and hands it the spy factory;
 * each one-input or two-input effect the creator then requests is made by the real factory,
 * wrapped in a spy and filed under its class id. Calls on a spy are recorded first and then
 * forwarded, so by default the picture is the same as without spies. The factory's maps hold
 * references to the spies, so a test can still read them after a run. The remaining helpers build
 * input frames and read single bytes back.
 */
#pragma once

// The stylise effects as callers reach them, and a factory that hands every sub-effect out behind a spy: it counts
// settings and runs, keeps copies of the settings, and lets a test replace what a sub-effect does.

#include "FilterPackFixture.h"

#include <Paramstore/Color.h>

#include <CoreIface/RefCounted.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <functional>
#include <map>
#include <memory>

namespace Zantro::Proc::Testing {

template <class I>
class SpyBase : public RefCounted<I>
{
public:
    int configured = 0;
    int runs = 0;
    // One copy for each SetSettings call, oldest first, so its size equals configured. Settings
    // given to the factory at creation go straight to the real effect and don't appear here.
    std::vector<std::shared_ptr<SettingsBase>> settings;

    Core::Property GetProperties() const override { return real_->GetProperties(); }
    void SetSettings(const SettingsBase& s) override
    {
        ++configured;
        // Cloned because the caller keeps ownership of s and may change or destroy it after the
        // call.
        settings.emplace_back(s.Clone());
        real_->SetSettings(s);
    }
    void SetHint(std::int32_t hint) override { real_->SetHint(hint); }
    void Reset() override { real_->Reset(); }
    const SettingsBase& GetSettingsBase() const override { return real_->GetSettingsBase(); }
    void SetThreadCount(std::int32_t count) override { real_->SetThreadCount(count); }

    // Needs at least one earlier SetSettings call, since back() on an empty vector is undefined. A
    // wrong S throws std::bad_cast instead of returning a mistyped reference.
    template <class S>
    const S& Last() const
    {
        return dynamic_cast<const S&>(*settings.back());
    }

protected:
    explicit SpyBase(boost::intrusive_ptr<I> real) : real_(std::move(real)) {}
    boost::intrusive_ptr<I> real_;
};

class SpyEffect final : public SpyBase<IOneInputEffectVideo>
{
public:
    explicit SpyEffect(boost::intrusive_ptr<IOneInputEffectVideo> real) : SpyBase(std::move(real)) {}
    // Replaces what the effect does; it may call Real.
    std::function<void(boost::intrusive_ptr<IDataVideo>&)> script;
    // Entry i describes the frame that run i received; a null frame leaves a default FrameInfo,
    // which keeps the indices in step with runs.
    std::vector<Conf::FrameInfo> inputs;

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        ++runs;
        // Noted before the effect runs, because Process takes the pointer by reference and may
        // replace the frame.
        inputs.push_back(frame ? frame->GetFrameInfo() : Conf::FrameInfo());
        if (script)
            script(frame);
        else
            real_->Process(frame);
    }
    // Lets a script run the wrapped effect. Calling Process from a script instead would count
    // another run and enter the script again without end.
    void Real(boost::intrusive_ptr<IDataVideo>& frame) { real_->Process(frame); }
};

class SpyTwoInputEffect final : public SpyBase<ITwoInputEffectVideo>
{
public:
    explicit SpyTwoInputEffect(boost::intrusive_ptr<ITwoInputEffectVideo> real) : SpyBase(std::move(real)) {}

    void Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second) override
    {
        ++runs;
        real_->Process(first, second);
    }
};

// The real factory's effects, each behind a spy, by class id in creation order.
class SpyFactory final : public RefCounted<IEffectFactory>
{
public:
    explicit SpyFactory(boost::intrusive_ptr<IEffectFactory> real) : real_(std::move(real)) {}

    std::map<std::string, std::vector<boost::intrusive_ptr<SpyEffect>>> one;
    std::map<std::string, std::vector<boost::intrusive_ptr<SpyTwoInputEffect>>> two;

    // The index tells apart effects of one class: the second one created is index 1. An id or
    // index that was never created throws std::out_of_range, so ask only after the effect has
    // requested it.
    SpyEffect& One(const std::string& classId, std::size_t index = 0) { return *one.at(classId).at(index); }
    SpyTwoInputEffect& Two(const std::string& classId, std::size_t index = 0) { return *two.at(classId).at(index); }

    boost::intrusive_ptr<IOneInputEffectVideo> CreateEffect(const std::string& classId, const std::string& implName,
                                                            const SettingsBase* settings) override
    {
        one[classId].push_back(new SpyEffect(real_->CreateEffect(classId, implName, settings)));
        return one[classId].back();
    }
    boost::intrusive_ptr<ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName, const SettingsBase* settings) override
    {
        two[classId].push_back(new SpyTwoInputEffect(real_->CreateTwoInputEffect(classId, implName, settings)));
        return two[classId].back();
    }
    boost::intrusive_ptr<IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName, const SettingsBase* settings) override
    {
        // Effects with a variable number of inputs are passed on unwrapped, so they show up in
        // neither map.
        return real_->CreateVarInputEffect(classId, implName, settings);
    }

private:
    boost::intrusive_ptr<IEffectFactory> real_;
};

class StyliseFixture : public FilterPackFixture
{
protected:
    // The effect of settings' class made by its own creator with the spy factory.
    static boost::intrusive_ptr<IOneInputEffectVideo> Spied(const boost::intrusive_ptr<SpyFactory>& factory,
                                                            const SettingsBase& settings)
    {
        // The creator is called directly, so the effect under test is itself no spy; only what it
        // requests from factory is. An id missing from the one-input registrations throws.
        auto effect = Registrations().oneInput.at(settings.GetClassId())(factory, FrameFactory());
        effect->SetSettings(settings);
        return effect;
    }
    static boost::intrusive_ptr<SpyFactory> NewSpyFactory() { return new SpyFactory(EffectFactory()); }

    // A scikit-image sample photo in packed blue-green-red.
    static boost::intrusive_ptr<IDataVideo> Photo(const std::string& name)
    {
        const cv::Mat image = cv::imread(std::string(SKIMAGE_DATA_DIR) + "/" + name, cv::IMREAD_COLOR);
        EXPECT_FALSE(image.empty()) << name;
        auto frame = NewFrame(PIX_FMT_BGR24, std::uint32_t(image.cols), std::uint32_t(image.rows));
        const PlaneWritable plane = frame->GetPlane(0);
        // Copied row by row because the frame's rows may be further apart than the image's width *
        // 3 bytes.
        for (int y = 0; y < image.rows; ++y)
            std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), image.ptr(y), std::size_t(image.cols) * 3);
        return frame;
    }

    // A frame of format with every sample from a fixed random sequence.
    static boost::intrusive_ptr<IDataVideo> Noise(PixFmt format, std::uint32_t w, std::uint32_t h, unsigned seed = 7)
    {
        auto frame = NewFrame(format, w, h);
        Randomize(*frame, seed);
        return frame;
    }

    static boost::intrusive_ptr<IDataVideo> Uniform(PixFmt format, std::uint32_t w, std::uint32_t h, const Color& c)
    {
        auto frame = NewFrame(format, w, h);
        frame->Fill(c);
        return frame;
    }

    // Reads the first plane only and checks no bounds. In packed blue-green-red, x = 5 and byte =
    // 2 give offset 5 * 3 + 2 = 17, the red sample of the sixth pixel.
    static std::uint8_t At(const IDataVideo& frame, std::uint32_t x, std::uint32_t y, std::uint32_t byte = 0)
    {
        const int bpp = PixFmtDescription::Find(frame.GetPixFmt())->GetBytesPerPixel(0);
        return *frame.GetConstPlane(0).GetOffsetPtr(std::size_t(x) * std::size_t(bpp) + byte, y);
    }
};

} // namespace Zantro::Proc::Testing
