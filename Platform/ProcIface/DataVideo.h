#pragma once

// The in-memory frame behind FactoryDataVideo; private to this library.

#include <ProcIface/IDataVideo.h>

#include <CoreIface/RefCounted.h>

#include <array>
#include <memory>

namespace Zantro {
class PixFmtDescription;
}

namespace Zantro::Proc::Internal {

class DataVideo final : public RefCounted<IDataVideo>
{
public:
    // A frame with zeroed samples, or with samples the caller overwrites all (zeroed false).
    static boost::intrusive_ptr<DataVideo> Allocate(PixFmt format, const Conf::FrameInfo& info, bool zeroed = true);

    std::int64_t GetDuration() const override { return duration_; }
    void SetDuration(std::int64_t duration) override { duration_ = duration; }
    std::int64_t GetTime() const override { return time_; }
    void SetTime(std::int64_t time) override { time_ = time; }

    const Conf::FrameInfo& GetFrameInfo() const override { return info_; }
    PixFmt GetPixFmt() const override { return format_; }
    int GetPlaneCount() const override;
    using IDataVideo::GetPlane;
    void GetPlane(PlaneWritable& plane, std::uint8_t index) override;
    void GetPlane(PlaneReadOnly& plane, std::uint8_t index) const override;
    void GetPlaneTable(PlaneTable& table) override;
    void GetPlaneTable(ConstPlaneTable& table) const override;
    void SetExtraAlphaPlane(int index, const PlaneReadOnly& plane) override;
    PlaneReadOnly GetExtraAlphaPlane(int index) const override;
    boost::intrusive_ptr<IDataVideo> Clone(int mode) const override;
    void SetRegion(std::uint32_t x, std::uint32_t y, std::uint32_t width, std::uint32_t height) override;

    // Whether another frame object holds these pixels.
    bool SharesPixels() const { return pixels_.use_count() > 1; }

private:
    struct ExtraPlane
    {
        std::shared_ptr<const std::uint8_t> storage;
        PlaneReadOnly view;
    };

    DataVideo(PixFmt format, const Conf::FrameInfo& info);
    ~DataVideo() override = default;

    void CheckIndex(std::uint8_t index) const;
    // Gives a view clone pixels of its own before its first write.
    void Detach();
    // A frame of this one's format and size holding a copy of the visible pixels.
    boost::intrusive_ptr<DataVideo> DeepCopy() const;

    const PixFmtDescription& description_;
    PixFmt format_;
    Conf::FrameInfo info_;
    std::shared_ptr<std::uint8_t> pixels_;
    std::array<PlaneWritable, MAX_PLANES> planes_;
    std::array<ExtraPlane, 2> extras_;
    bool copyOnWrite_ = false;
    std::int64_t time_ = 0;
    std::int64_t duration_ = 0;
};

} // namespace Zantro::Proc::Internal
