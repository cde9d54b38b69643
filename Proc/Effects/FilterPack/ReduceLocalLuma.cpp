#include "EffectCreators.h"
#include "PixelLoops.h"

#include <EffectParams/SettingsEffectReduceLocalLuma.h>

#include <ConfIface/PixFmtDescription.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zantro::Proc {} // namespace Zantro::Proc

namespace {

using namespace Zantro;
using namespace Zantro::Proc;

struct Rect
{
    std::int64_t x, y, width, height;
};

// The change one treatment makes at each pixel of a rectangle, at the luma's resolution: luma, and
// blue and red differences from it (B - Y, R - Y).
struct ShineChange
{
    cv::Mat luma, blue, red;
};

// How much of the shine above the skin around it goes, and how far its colour returns to the skin's.
constexpr float kShineTaken = 0.85f;
constexpr float kColourTaken = 0.8f;

// The value below which `share` of the samples lie.
float Quantile(std::vector<float> samples, double share)
{
    const auto at = samples.begin() + std::ptrdiff_t(double(samples.size() - 1) * share);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

// The shine of a rectangle where `weights` (0 to 1) allow it: what its smoothed luma rises above
// the skin around it (the middle of the smoothed luma outside the brush, leaving out what lies far
// below, so that hair or an eye beside it does not lower that level). Only that rise goes, so the
// skin's texture, its tone and every edge darker than the skin stay as they are, and the colour the
// shine paled returns. `blue` and `red` (B - Y and R - Y) may be empty.
ShineChange Shine(const cv::Mat& luma, const cv::Mat& blue, const cv::Mat& red, const cv::Mat& weights)
{
    const int side = std::max(luma.cols, luma.rows);
    cv::Mat smooth;
    const double sigma = std::max(1.0, side / 24.0);
    cv::GaussianBlur(luma, smooth, cv::Size(0, 0), sigma, sigma, cv::BORDER_REFLECT);
    // Around: outside the brush, or the rectangle's border when the brush covers all of it.
    cv::Mat around = weights < 0.02f;
    if (cv::countNonZero(around) < 16) {
        const int band = std::max(1, side / 16);
        around = cv::Mat(luma.size(), CV_8U, cv::Scalar(255));
        around(cv::Rect(band, band, std::max(0, luma.cols - 2 * band), std::max(0, luma.rows - 2 * band))) = 0;
    }
    std::vector<float> levels;
    for (int y = 0; y < luma.rows; ++y)
        for (int x = 0; x < luma.cols; ++x)
            if (around.at<std::uint8_t>(y, x))
                levels.push_back(smooth.at<float>(y, x));
    ShineChange change;
    change.luma = cv::Mat(luma.size(), CV_32F, cv::Scalar(0));
    if (levels.empty())
        return change;
    constexpr float kMargin = 2.0f;
    // Hair or an eye in the ring lies far below the skin: the skin's level is the middle of the rest.
    const float darkest = Quantile(levels, 0.75) - 40.0f;
    levels.erase(std::remove_if(levels.begin(), levels.end(), [darkest](float v) { return v < darkest; }),
                 levels.end());
    const float skin = Quantile(levels, 0.5) + kMargin;
    cv::Mat rise = cv::max(smooth - skin, 0.0f);
    change.luma = -kShineTaken * rise.mul(weights);
    if (blue.empty() || red.empty())
        return change;
    // The shine paled the skin: as its light goes, its colour returns up to the strength of the
    // skin's colour around it (the middle of the skin-level pixels there), each pixel keeping its
    // own hue (its colour differences grow together).
    std::vector<float> strengths;
    for (int y = 0; y < luma.rows; ++y)
        for (int x = 0; x < luma.cols; ++x)
            if (around.at<std::uint8_t>(y, x) && smooth.at<float>(y, x) > skin - 40.0f &&
                smooth.at<float>(y, x) <= skin)
                strengths.push_back(std::hypot(blue.at<float>(y, x), red.at<float>(y, x)));
    if (strengths.size() < 8)
        return change;
    const float skinStrength = Quantile(strengths, 0.5);
    cv::Mat strength;
    cv::magnitude(blue, red, strength);
    const cv::Mat pull = cv::min(rise / 12.0f, 1.0f).mul(weights) * kColourTaken;
    cv::Mat gain;
    cv::divide(cv::max(skinStrength - strength, 0.0f).mul(pull), cv::max(strength, 1.0f), gain);
    // Only darker: every channel keeps at least half of the luma's drop.
    for (int y = 0; y < gain.rows; ++y) {
        for (int x = 0; x < gain.cols; ++x) {
            const float drop = -change.luma.at<float>(y, x), b = blue.at<float>(y, x), r = red.at<float>(y, x);
            float& g = gain.at<float>(y, x);
            for (const float share : {r, b, -(0.299f * r + 0.114f * b) / 0.587f})
                if (share > 0.0f)
                    g = std::min(g, 0.5f * drop / share);
        }
    }
    change.blue = gain.mul(blue);
    change.red = gain.mul(red);
    return change;
}

// Tones down the shine of a rectangle where the mask (second input, one weight a pixel) allows:
// the luma lifted above the skin around it is lowered and the shine's colour moved towards the
// skin's (Shine). Packed RGB is treated in place; other formats through planar YUV.
class ReduceLocalLuma final : public EffectBaseTwoInput<SettingsEffectReduceLocalLuma>
{
public:
    ReduceLocalLuma(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseTwoInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        acceptedFormats_.push_back(PIX_FMT_GRAY8);
        // Planar 8-bit YUV only: the planes of planar RGB are green, blue and red, which the
        // luma and chroma steps would tint.
        for (const PixFmtDescription& d : PixFmtDescription::GetPixelFormatDescroptionsList())
            if (d.IsPlanar() && !d.IsRgb() && d.GetPlaneCount() > 2 && d.GetBytesPerPixel(0) == 1)
                acceptedFormats_.push_back(PixFmt(d.GetPixFmt()));
    }

protected:
    void ProcessImpl(FramePtr& frame, const ConstFramePtr& mask) override
    {
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        const Conf::FrameInfo& maskInfo = mask->GetFrameInfo();
        const PixFmtDescription* maskFormat = PixFmtDescription::Find(mask->GetPixFmt());
        if (maskInfo.width < info.width || maskInfo.height < info.height || !maskFormat ||
            maskFormat->GetPlanWidthSize(1, 0) != 1)
            FILTERPACK_THROW("The mask must have one byte a pixel and at least the size of the frame");

        const std::int64_t w = info.width;
        const std::int64_t h = info.height;
        Rect r{GetSettings().GetX(), GetSettings().GetY(), GetSettings().GetWidth(), GetSettings().GetHeight()};
        if (r.x >= w || r.y >= h || r.x + r.width < 0 || r.y + r.height < 0)
            return;
        if (r.x < 0) {
            r.width += r.x;
            r.x = 0;
        }
        if (r.y < 0) {
            r.height += r.y;
            r.y = 0;
        }
        r.width = std::min(r.width, w - r.x);
        r.height = std::min(r.height, h - r.y);
        if (r.width <= 0 || r.height <= 0)
            return;

        const PixFmtDescription* givenFormat = PixFmtDescription::Find(frame->GetPixFmt());
        if (givenFormat && IsPackedRgb(*givenFormat)) {
            FramePtr work = frame->Clone(IDataVideo::CLONE_DEEP);
            TreatPacked(*work, *mask, r, *givenFormat);
            frame = work;
            return;
        }
        if (std::find(acceptedFormats_.begin(), acceptedFormats_.end(), frame->GetPixFmt()) != acceptedFormats_.end()) {
            FramePtr work = frame->Clone(IDataVideo::CLONE_DEEP);
            if (Treat(*work, *mask, r))
                frame = work;
            return;
        }
        converter_->SetSettings(SettingsColorspaceConverter(acceptedFormats_, true));
        if (!givenFormat || (givenFormat->GetFlags() & PixFmtDescription::FLAG_PALETTE) != 0) {
            // A palette cannot be made again: the result stays in the working format.
            FramePtr work = frame;
            converter_->Process(work);
            if (Treat(*work, *mask, r))
                frame = work;
            return;
        }
        // Another format (packed RGB): only the rectangle goes through a YUV copy and back, and
        // only the pixels under the mask take the result, so the round trip's rounding leaves
        // the rest of the frame as it was; the caller gets the format it gave.
        const PixFmt given = frame->GetPixFmt();
        FramePtr part = frame->Clone(IDataVideo::CLONE_VIEW);
        part->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        part = part->Clone(IDataVideo::CLONE_DEEP);
        converter_->Process(part);
        FramePtr maskPart = mask->Clone(IDataVideo::CLONE_VIEW);
        maskPart->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        if (!Treat(*part, *maskPart, Rect{0, 0, r.width, r.height}))
            return;
        converter_->SetSettings(SettingsColorspaceConverter(given, false));
        converter_->Process(part);
        FramePtr out = frame->Clone(IDataVideo::CLONE_DEEP);
        FramePtr target = out->Clone(IDataVideo::CLONE_SHARED);
        target->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        CopyUnderMask(*part, *target, maskPart->GetConstPlane(0));
        frame = out;
    }

private:
    static bool IsPackedRgb(const PixFmtDescription& d)
    {
        const int bytes = d.GetBytesPerPixel(0);
        return d.IsRgb() && !d.IsPlanar() && d.GetPlaneCount() == 1 && (bytes == 3 || bytes == 4) &&
               d.GetRed().offset >= 0 && d.GetGreen().offset >= 0 && d.GetBlue().offset >= 0;
    }

    // The mask's weights over `r`, from 0 to 1.
    static cv::Mat WeightsOf(const IDataVideo& mask, const Rect& r)
    {
        FramePtr region = mask.Clone(IDataVideo::CLONE_VIEW);
        region->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        const PlaneReadOnly plane = region->GetConstPlane(0);
        const cv::Mat bytes(int(r.height), int(r.width), CV_8U, const_cast<std::uint8_t*>(plane.GetData()),
                            std::size_t(plane.GetPitch()));
        cv::Mat weights;
        bytes.convertTo(weights, CV_32F, 1.0 / 255.0);
        return weights;
    }

    // Treats `r` of `work`, packed 8-bit RGB, where `mask` allows; pixels of weight 0 stay as they are.
    static void TreatPacked(IDataVideo& work, const IDataVideo& mask, const Rect& r, const PixFmtDescription& d)
    {
        const int bytes = d.GetBytesPerPixel(0);
        const int ro = d.GetRed().offset, go = d.GetGreen().offset, bo = d.GetBlue().offset;
        const PlaneWritable plane = work.GetPlane(0);
        const int width = int(r.width), height = int(r.height);
        const auto pixel = [&](int x, int y) {
            return plane.GetOffsetPtr(std::size_t(r.x + x) * std::size_t(bytes), std::uint32_t(r.y + y));
        };
        cv::Mat luma(height, width, CV_32F), blue(height, width, CV_32F), red(height, width, CV_32F);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = pixel(x, y);
                const float l = 0.299f * p[ro] + 0.587f * p[go] + 0.114f * p[bo];
                luma.at<float>(y, x) = l;
                blue.at<float>(y, x) = p[bo] - l;
                red.at<float>(y, x) = p[ro] - l;
            }
        }
        const cv::Mat weights = WeightsOf(mask, r);
        const ShineChange change = Shine(luma, blue, red, weights);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (weights.at<float>(y, x) <= 0.0f)
                    continue;
                const float dl = change.luma.at<float>(y, x);
                const float db = change.blue.empty() ? 0.0f : change.blue.at<float>(y, x);
                const float dr = change.red.empty() ? 0.0f : change.red.at<float>(y, x);
                std::uint8_t* p = pixel(x, y);
                p[ro] = cv::saturate_cast<std::uint8_t>(p[ro] + dl + dr);
                p[bo] = cv::saturate_cast<std::uint8_t>(p[bo] + dl + db);
                p[go] = cv::saturate_cast<std::uint8_t>(p[go] + dl - (0.299f * dr + 0.114f * db) / 0.587f);
            }
        }
    }

    // Treats `r` of `work`, a frame of an accepted format, where `mask` allows; false when the
    // rectangle, aligned to the chroma samples, is empty.
    static bool Treat(IDataVideo& work, const IDataVideo& mask, Rect r)
    {
        const PixFmtDescription* d = PixFmtDescription::Find(work.GetPixFmt());
        const int sx = d ? d->GetChromaShiftW() : 0;
        const int sy = d ? d->GetChromaShiftH() : 0;
        r.x &= ~((std::int64_t(1) << sx) - 1);
        r.width &= ~((std::int64_t(1) << sx) - 1);
        r.y &= ~((std::int64_t(1) << sy) - 1);
        r.height &= ~((std::int64_t(1) << sy) - 1);
        if (r.width <= 0 || r.height <= 0)
            return false;
        FramePtr region = work.Clone(IDataVideo::CLONE_SHARED);
        region->SetRegion(std::uint32_t(r.x), std::uint32_t(r.y), std::uint32_t(r.width), std::uint32_t(r.height));
        const auto matOf = [](const PlaneWritable& plane, int width, int height) {
            return cv::Mat(height, width, CV_8U, plane.GetData(), std::size_t(plane.GetPitch()));
        };
        const cv::Size size(int(r.width), int(r.height));
        cv::Mat lumaBytes = matOf(region->GetPlane(0), size.width, size.height), luma;
        lumaBytes.convertTo(luma, CV_32F);
        const cv::Mat weights = WeightsOf(mask, r);
        const bool chroma = region->GetPlaneCount() > 2;
        const cv::Size chromaSize(size.width >> sx, size.height >> sy);
        cv::Mat planes[2], full[2];
        if (chroma) {
            for (int p = 0; p < 2; ++p) {
                planes[p] = matOf(region->GetPlane(std::uint8_t(p + 1)), chromaSize.width, chromaSize.height);
                cv::Mat values;
                planes[p].convertTo(values, CV_32F, 1.0, -128.0);
                cv::resize(values, full[p], size, 0, 0, cv::INTER_LINEAR);
            }
        }
        const ShineChange change = Shine(luma, full[0], full[1], weights);
        cv::Mat changed = luma + change.luma;
        changed.convertTo(lumaBytes, CV_8U);
        if (chroma && !change.blue.empty()) {
            const cv::Mat* deltas[2] = {&change.blue, &change.red};
            for (int p = 0; p < 2; ++p) {
                cv::Mat delta, values;
                cv::resize(*deltas[p], delta, chromaSize, 0, 0, cv::INTER_AREA);
                planes[p].convertTo(values, CV_32F);
                values += delta;
                values.convertTo(planes[p], CV_8U);
            }
        }
        return true;
    }

    // The pixels of `from` whose weight is not zero into `to`, a frame of the same size and
    // format; every plane, subsampled ones at the weight of their first pixel.
    static void CopyUnderMask(const IDataVideo& from, IDataVideo& to, const PlaneReadOnly& weights)
    {
        const PixFmtDescription* d = PixFmtDescription::Find(from.GetPixFmt());
        const std::uint32_t width = from.GetFrameInfo().width;
        for (int p = 0; p < from.GetPlaneCount(); ++p) {
            const bool chroma = d && !d->IsRgb() && (p == 1 || p == 2);
            const int sx = chroma ? d->GetChromaShiftW() : 0;
            const int sy = chroma ? d->GetChromaShiftH() : 0;
            const std::size_t bytes = std::size_t(d ? d->GetBytesPerPixel(p) : 1);
            const PlaneReadOnly in = from.GetConstPlane(std::uint8_t(p));
            const PlaneWritable out = to.GetPlane(std::uint8_t(p));
            const std::uint32_t samples = std::min<std::uint32_t>(std::uint32_t(in.GetWidth() / bytes), width >> sx);
            for (std::uint32_t j = 0; j < in.GetHeight() && j < out.GetHeight(); ++j)
                for (std::uint32_t i = 0; i < samples; ++i)
                    if (*weights.GetOffsetPtr(std::size_t(i) << sx, std::size_t(j) << sy) != 0)
                        std::copy_n(in.GetOffsetPtr(i * bytes, j), bytes, out.GetOffsetPtr(i * bytes, j));
        }
    }

    const OneInputEffectPtr converter_;
    std::vector<PixFmt> acceptedFormats_;
};

} // namespace

namespace Zantro::Proc {

TwoInputEffectPtr CreateReduceLocalLuma(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new ReduceLocalLuma(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
