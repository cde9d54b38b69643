#pragma once

#include "EngineBenchStart.h"

#include <BenchApplication.h>
#include <BenchImages.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/SettingsBrush.h>

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Zantro::Bench {

// The engine with the filter pack beside the platform's effects: the finger's push lives there.
inline void StartRetouchEngine()
{
    EnsureApplication();
    if (!Core::ServiceHub::Instance().IsInitialized()) {
        Core::ModuleLoader::Instance().SetModulesFolder(ENGINE_EFFECTS_DIR);
        Core::ServiceHub::Instance().Initialize({"EngineEffects", "FilterPack"});
    }
    StartEngine();
}

// A photo-sized BGRA frame of soft noise in skin tones, for the retouch benchmarks.
inline boost::intrusive_ptr<Proc::IDataVideo> SkinPhoto(int width, int height)
{
    StartRetouchEngine();
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        PIX_FMT_BGRA, Conf::FrameInfo(std::uint32_t(width), std::uint32_t(height)));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    cv::Mat pixels = MatOf(plane, 4);
    cv::randu(pixels, cv::Scalar(60, 80, 100, 255), cv::Scalar(90, 110, 130, 256));
    cv::GaussianBlur(pixels, pixels, cv::Size(0, 0), 3);
    return frame;
}

// The engine on such a photo, with a brush of `size` and `smooth`.
inline boost::intrusive_ptr<PictureCore::IPictureCore> RetouchCore(int width, int height, unsigned int size,
                                                                   unsigned int smooth)
{
    PictureCore::IPictureCore::Initializer init;
    init.frame = SkinPhoto(width, height);
    auto core = PictureCore::IPictureCore::Create(init);
    PictureCore::SettingsBrush brush;
    brush.SetSize(size);
    brush.SetSmooth(smooth);
    core->SetBrushSettings(brush);
    return core;
}

} // namespace Zantro::Bench
