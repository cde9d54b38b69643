#pragma once

#include "BenchImages.h"

#include <ConfIface/FrameInfo.h>
#include <ProcIface/IDataVideo.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>

#include <benchmark/benchmark.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace Zantro::Bench {

// The effect factory, with `modules` loaded from the build's modules folder on first use.
inline Proc::IEffectFactory& Effects(const std::vector<std::string>& modules)
{
    if (!Core::ServiceHub::Instance().IsInitialized())
        Core::ServiceHub::Instance().Initialize(modules);
    return *Core::ServiceHub::Instance().GetEffectFactory();
}

// A frame of noise, so no effect can take a shortcut over flat areas.
inline boost::intrusive_ptr<Proc::IDataVideo> NoiseFrame(PixFmt format, std::uint32_t width, std::uint32_t height)
{
    auto frame =
        Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(format, Conf::FrameInfo(width, height));
    std::minstd_rand random(5);
    for (int p = 0; p < frame->GetPlaneCount(); ++p) {
        const Proc::PlaneWritable plane = frame->GetPlane(std::uint8_t(p));
        for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
            std::uint8_t* row = plane.GetOffsetPtr(0, y);
            for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = std::uint8_t(random());
        }
    }
    return frame;
}

// A real photo (a file OpenCV reads) scaled to the size, as a BGR frame; empty when unreadable.
inline boost::intrusive_ptr<Proc::IDataVideo> PhotoFrame(const std::string& path, std::uint32_t width,
                                                         std::uint32_t height)
{
    const cv::Mat photo = cv::imread(path, cv::IMREAD_COLOR);
    if (photo.empty())
        return {};
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(PIX_FMT_BGR24,
                                                                                   Conf::FrameInfo(width, height));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    cv::Mat target = MatOf(plane, 3);
    cv::resize(photo, target, target.size(), 0, 0, cv::INTER_CUBIC);
    return frame;
}

// The process's peak resident size since the last ResetPeakResident, in bytes (-1: unknown).
inline double PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    }
    return -1;
}

// Starts a new peak at the resident size now.
inline void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The wall time work takes, in seconds: for benchmarks that time two peers in one loop.
template <class Work>
double Seconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reports megapixels per second as items per second.
inline void CountPixels(benchmark::State& state, std::uint64_t pixels)
{
    state.SetItemsProcessed(std::int64_t(state.iterations() * pixels));
}

} // namespace Zantro::Bench
