#pragma once

#include <ProcIface/IDataVideo.h>
#include <ProcIface/IFactoryDataVideo.h>
#include <ServiceHub/ServiceHub.h>

#include <boost/intrusive_ptr.hpp>
#include <opencv2/core.hpp>

#include <cstring>

namespace Zantro::Bench {

// An engine frame holding a copy of the picture's rows, in the given format.
inline boost::intrusive_ptr<Proc::IDataVideo> FrameOf(const cv::Mat& m, PixFmt format)
{
    auto frame = Core::ServiceHub::Instance().GetDataVideoFFFactory()->CreateFrame(
        format, Conf::FrameInfo(std::uint32_t(m.cols), std::uint32_t(m.rows)));
    const Proc::PlaneWritable plane = frame->GetPlane(0);
    for (int y = 0; y < m.rows; ++y)
        std::memcpy(plane.GetOffsetPtr(0, std::size_t(y)), m.ptr(y), std::size_t(m.cols) * m.elemSize());
    return frame;
}

} // namespace Zantro::Bench
