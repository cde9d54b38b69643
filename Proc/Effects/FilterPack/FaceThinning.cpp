#include "EffectCreators.h"
#include "FaceBand.h"

#include <EffectParams/SettingsEffectFaceThinning.h>

#include <ConfIface/PixFmtDescription.h>
#include <ProcIface/IChangedRegion.h>

#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zantro::Proc {

namespace {

// Slims a face: the band along its outline is cut into quadrilaterals, each warped so that the
// content beyond the outline moves inwards, and the pixels inside each quadrilateral are copied
// back, one quadrilateral after another. Every quadrilateral is cut from the unchanged input.
// Sources are whole pixels: a pixel takes its source's colour as it is, a source outside the
// quadrilateral's box that of the box's nearest edge pixel (what a bilinear remap of the box
// with repeated edges gives at whole positions).
class FaceThinning final : public EffectBaseOneInput<SettingsEffectFaceThinning>, public IChangedRegion
{
public:
    using EffectBaseOneInput::EffectBaseOneInput;

    // It writes only inside its quadrilaterals' boxes.
    bool GetChangedRegion(Box& box) const override
    {
        box = changed_;
        return true;
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        changed_ = Box();
        // Grey and planar frames stay as they are.
        const PixFmtDescription& d = *PixFmtDescription::Find(frame->GetPixFmt());
        bpp_ = d.GetBytesPerPixel(0);
        if (bpp_ < 3)
            return;
        // The colour bytes move; alpha and unused bytes keep the input's value.
        colour_[0] = d.GetRed().offset;
        colour_[1] = d.GetGreen().offset;
        colour_[2] = d.GetBlue().offset;
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        regions_ = BuildFaceBand(GetSettings().GetFaceOutline().GetContour(), int(info.width), int(info.height));
        // The rows of all boxes are counted through, so that the threads share them at once.
        firstRows_.assign(1, 0);
        int top = int(info.height), bottom = 0, left = int(info.width), right = 0;
        for (QuadRegion& q : regions_) {
            const bool empty = q.maxX <= q.minX || q.maxY <= q.minY;
            if (!empty) {
                PrepareQuad(q, q.minX, q.minY);
                top = std::min(top, q.minY);
                bottom = std::max(bottom, q.maxY);
                left = std::min(left, q.minX);
                right = std::max(right, q.maxX);
            }
            firstRows_.push_back(firstRows_.back() + (empty ? 0 : q.maxY - q.minY));
        }
        if (warped_.size() < regions_.size())
            warped_.resize(regions_.size());
        for (std::size_t i = 0; i < regions_.size(); ++i)
            warped_[i].resize(std::size_t(Width(regions_[i])) * std::size_t(firstRows_[i + 1] - firstRows_[i]) * 4);
        cv::parallel_for_(cv::Range(0, firstRows_.back()), [&](const cv::Range& range) {
            std::vector<float> columns, rows;
            std::vector<std::uint8_t> inside;
            for (int r = range.start; r < range.end; ++r)
                WarpRow(*frame, r, columns, rows, inside);
        });
        // Taken once, before the threads: a view of another frame takes its own pixels here.
        const PlaneWritable target = frame->GetPlane(0);
        // Rows of the frame are independent: each takes its quadrilaterals in order.
        cv::parallel_for_(cv::Range(top, std::max(top, bottom)), [&](const cv::Range& range) {
            for (int y = range.start; y < range.end; ++y)
                CopyBack(target, y);
        });
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, int(info.width));
        if (left < right && top < bottom)
            changed_ = Box{std::uint32_t(left), std::uint32_t(top), std::uint32_t(right - left),
                           std::uint32_t(std::min(bottom, int(info.height)) - top)};
    }

private:
    static int Width(const QuadRegion& q) { return std::max(0, q.maxX - q.minX); }

    // Row r of the rows of all boxes: for each pixel of its box a mark (in the quadrilateral or
    // not) and the colour bytes of its source.
    void WarpRow(const IDataVideo& frame, int r, std::vector<float>& columns, std::vector<float>& rows,
                 std::vector<std::uint8_t>& inside)
    {
        const std::size_t index =
            std::size_t(std::upper_bound(firstRows_.begin(), firstRows_.end(), r) - firstRows_.begin() - 1);
        const QuadRegion& q = regions_[index];
        const int y = r - firstRows_[index], width = Width(q), height = firstRows_[index + 1] - firstRows_[index];
        columns.resize(std::size_t(width));
        rows.resize(std::size_t(width));
        inside.resize(std::size_t(width));
        FaceBandRow(q, GetSettings().GetStrength(), y, width, inside.data(), columns.data(), rows.data());
        const PlaneReadOnly plane = frame.GetConstPlane(0);
        std::uint8_t* out = warped_[index].data() + std::size_t(y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x, out += 4) {
            out[0] = inside[std::size_t(x)];
            if (!out[0])
                continue;
            const int sx = int(std::clamp(columns[std::size_t(x)], 0.0f, float(width - 1)));
            const int sy = int(std::clamp(rows[std::size_t(x)], 0.0f, float(height - 1)));
            const std::uint8_t* from =
                plane.GetOffsetPtr(std::uint32_t((q.minX + sx) * bpp_), std::uint32_t(q.minY + sy));
            for (int c = 0; c < 3; ++c)
                out[1 + c] = from[colour_[c]];
        }
    }

    void CopyBack(const PlaneWritable& plane, int y) const
    {
        std::uint8_t* row = plane.GetOffsetPtr(0, std::uint32_t(y));
        for (std::size_t i = 0; i < regions_.size(); ++i) {
            const QuadRegion& q = regions_[i];
            if (y < q.minY || y - q.minY >= firstRows_[i + 1] - firstRows_[i])
                continue;
            const int width = Width(q);
            const std::uint8_t* in = warped_[i].data() + std::size_t(y - q.minY) * std::size_t(width) * 4;
            std::uint8_t* out = row + std::size_t(q.minX) * std::size_t(bpp_);
            for (int x = 0; x < width; ++x, in += 4, out += bpp_) {
                if (!in[0])
                    continue;
                for (int c = 0; c < 3; ++c)
                    out[colour_[c]] = in[1 + c];
            }
        }
    }

    std::vector<QuadRegion> regions_;
    // Where each box's rows begin in the count of all; one entry more than the boxes.
    std::vector<int> firstRows_;
    // Per box, four bytes a pixel: the mark, then the colour bytes.
    std::vector<std::vector<std::uint8_t>> warped_;
    int bpp_ = 0;
    int colour_[3] = {};
    Box changed_;
};

} // namespace

OneInputEffectPtr CreateFaceThinning(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new FaceThinning(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
