#pragma once

// The engine's effects as callers reach them: the module loaded by name into the service hub,
// effects created through its factory by CLASS_ID under ImplNames::DEFAULT.

#include <ModuleLoader/ModuleLoader.h>
#include <Paramstore/SettingsBase.h>
#include <ProcIface/IEffectFactory.h>
#include <ProcIface/ProcException.h>
#include <ServiceHub/ServiceHub.h>

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

namespace Zantro::Proc::Testing {

class EffectsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Core::ModuleLoader::Instance().SetModulesFolder(ENGINE_EFFECTS_DIR);
        Core::ServiceHub::Instance().Uninitialize();
        Core::ServiceHub::Instance().Initialize({"EngineEffects"});
    }

    IEffectFactory& Effects() { return *Core::ServiceHub::Instance().GetEffectFactory(); }
    const IFactoryDataVideo& Frames() { return *Core::ServiceHub::Instance().GetDataVideoFFFactory(); }

    boost::intrusive_ptr<IOneInputEffectVideo> One(const SettingsBase& settings)
    {
        return Effects().CreateEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    }
    boost::intrusive_ptr<ITwoInputEffectVideo> Two(const SettingsBase& settings)
    {
        return Effects().CreateTwoInputEffect(settings.GetClassId(), ImplNames::DEFAULT, &settings);
    }

    // frame after the one-input effect of settings.
    boost::intrusive_ptr<IDataVideo> Run(const SettingsBase& settings, boost::intrusive_ptr<IDataVideo> frame)
    {
        One(settings)->Process(frame);
        return frame;
    }

    boost::intrusive_ptr<IDataVideo> NewFrame(PixFmt format, int width, int height)
    {
        return Frames().CreateFrame(format, Conf::FrameInfo(std::uint32_t(width), std::uint32_t(height)));
    }

    // A frame of format whose plane 0 holds a copy of pixels (one matrix channel per byte).
    boost::intrusive_ptr<IDataVideo> FrameOf(PixFmt format, const cv::Mat& pixels)
    {
        auto frame = NewFrame(format, pixels.cols, pixels.rows);
        cv::Mat plane = Plane(*frame, 0);
        pixels.copyTo(plane);
        return frame;
    }

    // Plane `index` of frame as a matrix with one channel per byte of a pixel; valid while the
    // frame lives.
    static cv::Mat Plane(IDataVideo& frame, int index)
    {
        const PixFmtDescription* d = PixFmtDescription::Find(frame.GetPixFmt());
        const PlaneWritable p = frame.GetPlane(std::uint8_t(index));
        const int channels = d->GetBytesPerPixel(index);
        return cv::Mat(int(p.GetHeight()), int(p.GetWidth()) / channels, CV_8UC(channels), p.GetData(),
                       std::size_t(p.GetPitch()));
    }

    static cv::Mat Random(int width, int height, int channels, int seed = 7)
    {
        cv::Mat m(height, width, CV_8UC(channels));
        cv::RNG(std::uint64_t(seed)).fill(m, cv::RNG::UNIFORM, 0, 256);
        return m;
    }

    // The largest difference of two matrices of one size and type.
    static double MaxDiff(const cv::Mat& a, const cv::Mat& b) { return cv::norm(a, b, cv::NORM_INF); }
};

} // namespace Zantro::Proc::Testing
