/*
 * Works in two passes over a stroke cut into steps. The first makes a smoothed grey picture of the
 * working region, collects the pixels across each step and splits them into dark and light by
 * their mean. The second shifts the colours of the dark pixels in a copy of the region towards
 * light reference pixels, records in a marks plane which pixels qualify, and blends the blurred
 * copy into the destination. Grey values only decide which pixels are dark or serve as reference;
 * the colours come from the source picture.
 */
#include "CutoutFrames.h"
#include "EdgeRemoveTables.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectEdgeRemove.h>
#include <EffectParams/SettingsEffectGrayscale.h>
#include <EffectParams/SettingsEffectMorphology.h>
#include <Paramstore/Color.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsEffectBlur.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace Zantro::Proc {

namespace {

// One step along the stroke: the pixels across it (ordered by x, then y) with their "darker
// than the step's mean" flag, and the darkest of the others, whose colour the dark ones take.
struct Section
{
    double x = 0;
    double y = 0;
    // Keyed by position, so a pixel that the walk meets twice counts once in the mean.
    std::map<std::pair<int, int>, bool> pixels;
    int referenceX = 0;
    int referenceY = 0;
    // 255 also means that no reference was found. Its weight in Correct is then 0, so the position
    // (0, 0) that goes with it has no influence.
    std::uint8_t referenceValue = 255;
};

// Removes a thin dark line along a stroke (the retouch tool's edge brush): inputs the source
// picture, a mask that limits the effect (0 outside) and the destination picture, which is
// changed in place and returned. Along the segment, pixels darker than their step's mean take
// the colour of the lighter pixels of that step and its neighbours; the correction, blurred,
// is blended into the destination at the opacity the mask gives.
class EdgeRemove final : public EffectBaseVarInput<SettingsEffectEdgeRemove>
{
public:
    EdgeRemove(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
        : EffectBaseVarInput(effectFactory, frameFactory),
          grey_(Effects().CreateEffect(SettingsEffectGrayscale::CLASS_ID, ImplNames::DEFAULT)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          morphology_(Effects().CreateEffect(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT)),
          blur_(Effects().CreateEffect(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT))
    {
        // These settings hold for every frame, while the converter's wait for the picture format.
        // The blur serves twice: on the grey picture here in the first pass and on the corrected
        // patch in Correct.
        grey_->SetSettings(SettingsEffectGrayscale(SettingsEffectGrayscale::Method(1)));
        morphology_->SetSettings(SettingsEffectMorphology(SettingsEffectMorphology::Operation(3), 3,
                                                          SettingsEffectMorphology::Kernel(0), 2));
        SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetDevX(1.0);
        blur_->SetSettings(blur);
    }

protected:
    void ProcessImpl(FramePtr& result, const std::vector<FramePtr>& inputs) override
    {
        Cutout::RequireInputs(inputs, 3, "Edge remove");
        const SettingsEffectEdgeRemove& s = GetSettings();
        const FramePtr& source = inputs[0];
        const FramePtr& destination = inputs[2];
        const PixFmt format = source->GetPixFmt();
        if (destination->GetPixFmt() != format)
            FILTERPACK_THROW("Edge remove needs the source and the destination in one format");
        if (s.GetMaxValue() < 1 || s.GetMaxValue() > 255)
            FILTERPACK_THROW("Edge remove's max value " + std::to_string(s.GetMaxValue()) + " lies outside 1 to 255");
        const CropInfo& crop = s.GetCropInfo();
        const Conf::FrameInfo& size = source->GetFrameInfo();
        // Right and bottom are exclusive. The unsigned widths computed below rely on left < right
        // and top < bottom.
        if (crop.left >= crop.right || crop.top >= crop.bottom || crop.right > size.width || crop.bottom > size.height)
            FILTERPACK_THROW("Edge remove's working region does not lie inside its " + std::to_string(size.width) +
                             " x " + std::to_string(size.height) + " frames");
        // Set before the early return below, so that a stroke without direction still returns the
        // destination, unchanged.
        result = destination;

        const auto& [p1, p2] = s.GetPoints();
        const int dx = p2.x - p1.x, dy = p2.y - p1.y;
        // The number of steps is the sum of both distances, so a step is never longer than one
        // pixel. From (10, 10) to (13, 14) n is 7, the step is (3/7, 4/7) and there are 8
        // sections, both ends included.
        const int n = std::abs(dx) + std::abs(dy);
        // Coincident points give the stroke no direction: nothing to remove.
        if (n == 0)
            return;

        if (int(format) != cachedFormat_) {
            cachedFormat_ = int(format);
            converter_->SetSettings(SettingsColorspaceConverter(format, true));
        }
        const std::uint32_t cropW = crop.right - crop.left, cropH = crop.bottom - crop.top;
        // The region is set on clones, which leaves the inputs' own regions as they were.
        FramePtr cropped = source->Clone(IDataVideo::CLONE_SHARED);
        cropped->SetRegion(crop.left, crop.top, cropW, cropH);
        FramePtr k = inputs[1]->Clone(IDataVideo::CLONE_VIEW);
        k->SetRegion(crop.left, crop.top, cropW, cropH);
        const int w = int(cropW), h = int(cropH);

        FramePtr g = cropped;
        grey_->Process(g);
        morphology_->Process(g);
        blur_->Process(g);
        // The views are taken after the last Process call, as each of them may put another frame
        // into g.
        const ByteView grey = Cutout::View(*g);
        const ByteView mask = Cutout::View(*k);
        const auto luma = [&grey](int x, int y) {
            return *grey.At(std::uint32_t(x), std::uint32_t(y));
        };

        std::vector<Section> sections(std::size_t(n) + 1);
        const double ux = double(dx) / n, uy = double(dy) / n;
        // From here on positions count from the corner of the working region: x = 120 with
        // crop.left = 100 becomes 20. They can be negative if the stroke starts outside.
        const double x0 = double(p1.x) - crop.left, y0 = double(p1.y) - crop.top;
        const std::array<std::vector<int>, 2> sides = Cutout::EdgeWalkSides(s.GetRadius());
        for (int i = 0; i <= n; ++i) {
            Section& section = sections[std::size_t(i)];
            // Computed from i each time, so that rounding errors do not add up along a long
            // stroke.
            section.x = x0 + i * ux;
            section.y = y0 + i * uy;
            // Each side ends at its first pixel outside the region or the mask.
            for (const std::vector<int>& side : sides)
                for (const int b : side) {
                    const auto [x, y] = Cutout::EdgeWalkPixel(section.x, section.y, ux, uy, b);
                    // The range tests must come before the mask is read, because At takes unsigned
                    // coordinates.
                    if (x < 0 || x >= w || y < 0 || y >= h || *mask.At(std::uint32_t(x), std::uint32_t(y)) == 0)
                        break;
                    section.pixels.emplace(std::make_pair(x, y), false);
                }
            Classify(section, luma);
        }

        Correct(sections, cropped, k, format, crop, s.GetMaxValue(), destination);
    }

private:
    template <class Luma>
    static void Classify(Section& section, const Luma& luma)
    {
        if (section.pixels.empty())
            return;
        int sum = 0;
        for (const auto& [p, marked] : section.pixels)
            sum += luma(p.first, p.second);
        // Values 40, 190, 200 and 210 have the mean 160: 40 is marked and 190 becomes the
        // reference. If all values are equal, none lies below the mean and nothing is marked.
        const int mean = sum / int(section.pixels.size());
        for (auto& [p, marked] : section.pixels) {
            const std::uint8_t v = luma(p.first, p.second);
            if (v < mean) {
                marked = true;
            } else if (v < section.referenceValue) {
                section.referenceX = p.first;
                section.referenceY = p.second;
                section.referenceValue = v;
            }
        }
    }

    void Correct(std::vector<Section>& sections, const FramePtr& cropped, const FramePtr& k, PixFmt format,
                 const CropInfo& crop, int maxValue, const FramePtr& destination)
    {
        // Corrections go into this deep copy, while src keeps showing the uncorrected region.
        // Reference colours therefore do not depend on the steps already done.
        FramePtr corrected = cropped->Clone(IDataVideo::CLONE_DEEP);
        const std::uint32_t bpp = Cutout::BytesPerPixel(format);
        const std::uint32_t w = k->GetFrameInfo().width, h = k->GetFrameInfo().height;
        // A pixel's mark is 0 before any step meets it, 127 once a step has found it light and 255
        // if it has only been found dark.
        FramePtr marks = Frames().CreateFrame(PIX_FMT_GRAY8, k->GetFrameInfo());
        marks->Fill(Color::Black(Color::OPAQUE));
        const PlaneWritable m = marks->GetPlane(0);
        const PlaneWritable xp = corrected->GetPlane(0);
        const ByteView src = Cutout::View(*cropped);
        // Starts inside out, so that the first dark pixel defines the box and a stroke without
        // dark pixels leaves it empty.
        CropInfo box(w, 0, h, 0);

        for (std::size_t i = 0; i < sections.size(); ++i) {
            Section& cur = sections[i];
            unsigned sums[3] = {0, 0, 0};
            unsigned q = 0;
            for (const auto& [p, marked] : cur.pixels) {
                std::uint8_t& mark = m.GetOffsetPtr(std::uint32_t(p.first), std::uint32_t(p.second))[0];
                if (!marked) {
                    // Overwrites a 255 from an earlier step as well, so one step that finds the
                    // pixel light is enough to keep it out of the blend.
                    mark = 127;
                    continue;
                }
                box.Apart(std::uint32_t(p.first), std::uint32_t(p.second));
                if (mark == 0)
                    mark = 255;
                const std::uint8_t* x = xp.GetOffsetPtr(std::uint32_t(p.first) * bpp, std::uint32_t(p.second));
                for (int c = 0; c < 3; ++c)
                    sums[c] += x[c];
                ++q;
            }
            if (q == 0)
                continue;
            // The first and the last step stand in for their missing neighbour, so their own
            // reference counts twice.
            const Section& prev = sections[i == 0 ? 0 : i - 1];
            const Section& next = sections[i + 1 == sections.size() ? i : i + 1];
            // The darker a reference, the more it weighs. Reference values 195, 205 and 255 for
            // prev, cur and next give the weights 60, 50 and 0 with total 110.
            const int wPrev = 255 - prev.referenceValue, wCur = 255 - cur.referenceValue,
                      wNext = 255 - next.referenceValue;
            const int total = 765 - prev.referenceValue - cur.referenceValue - next.referenceValue;
            // No lighter pixel in reach: nothing to take the colour from.
            if (total == 0)
                continue;
            const auto sample = [&src](const Section& section, int c) {
                // At counts whole pixels, while GetOffsetPtr takes a byte offset, hence the factor
                // bpp there.
                return int(src.At(std::uint32_t(section.referenceX), std::uint32_t(section.referenceY))[c]);
            };
            for (const auto& [p, marked] : cur.pixels) {
                if (!marked || m.GetOffsetPtr(std::uint32_t(p.first), std::uint32_t(p.second))[0] != 255)
                    continue;
                std::uint8_t* x = xp.GetOffsetPtr(std::uint32_t(p.first) * bpp, std::uint32_t(p.second));
                for (int c = 0; c < 3; ++c) {
                    // With the weights 60, 50 and 0 and samples of 190 for prev and 200 for cur,
                    // this is (10000 + 11400) / 110 = 194.
                    const int target =
                        (wCur * sample(cur, c) + wNext * sample(next, c) + wPrev * sample(prev, c)) / total;
                    // Moves the mean of the dark pixels to the target but keeps their differences:
                    // 50 and 70 with mean 60 and target 194 become 184 and 204. The quotient is
                    // cast to int, as the unsigned sums would otherwise make the subtraction wrap.
                    x[c] = std::uint8_t(std::clamp(int(x[c]) - int(sums[c] / q) + target, 0, 255));
                }
            }
        }
        if (box.IsEmptyBox())
            return;

        // Three pixels of margin give the blur real neighbours around the dark pixels. The
        // comparison comes first because the coordinates are unsigned: 10 becomes 7, but 2 becomes
        // 0.
        const std::uint32_t left = box.left > 3 ? box.left - 3 : 0, top = box.top > 3 ? box.top - 3 : 0;
        const std::uint32_t right = std::min(box.right + 3, w), bottom = std::min(box.bottom + 3, h);
        const std::uint32_t rw = right - left, rh = bottom - top;
        const std::array<std::uint8_t, 256> table = Cutout::EdgeOpacityTable(maxValue);

        FramePtr opacity = k->Clone(IDataVideo::CLONE_SHARED);
        opacity->SetRegion(left, top, rw, rh);
        // The deep copy is what the loop below overwrites, so the caller's mask keeps its values.
        opacity = opacity->Clone(IDataVideo::CLONE_DEEP);
        marks->SetRegion(left, top, rw, rh);
        const PlaneWritable a = opacity->GetPlane(0);
        const PlaneReadOnly mr = marks->GetConstPlane(0);
        for (std::uint32_t y = 0; y < rh; ++y)
            for (std::uint32_t x = 0; x < rw; ++x) {
                std::uint8_t& v = a.GetOffsetPtr(x, y)[0];
                // Pixels that any step found light, or that no step met, get opacity 0 even though
                // the blur has altered them in the patch.
                v = mr.GetOffsetPtr(x, y)[0] == 255 ? table[v] : 0;
            }

        FramePtr patch = corrected->Clone(IDataVideo::CLONE_SHARED);
        patch->SetRegion(left, top, rw, rh);
        blur_->Process(patch);
        // The blend reads the patch with the bytes per pixel of the destination's format, so the
        // blurred frame has to be brought to that format first.
        converter_->Process(patch);
        FramePtr d = destination->Clone(IDataVideo::CLONE_SHARED);
        // Region and box offsets are added, as the destination is addressed in whole-picture
        // coordinates. The clone shares its pixels, so the writes below arrive in the returned
        // frame.
        d->SetRegion(crop.left + left, crop.top + top, rw, rh);
        const PlaneWritable dp = d->GetPlane(0);
        const PlaneReadOnly vp = patch->GetConstPlane(0);
        for (std::uint32_t y = 0; y < rh; ++y)
            for (std::uint32_t x = 0; x < rw; ++x) {
                const int alpha = a.GetOffsetPtr(x, y)[0];
                std::uint8_t* dd = dp.GetOffsetPtr(x * bpp, y);
                const std::uint8_t* vv = vp.GetOffsetPtr(x * bpp, y);
                // Alpha 0 leaves the destination exactly as it was and 255 takes the patch; 51
                // between 100 and 200 gives (20400 + 10200) / 255 = 120. A fourth byte per pixel,
                // where there is one, is not touched.
                for (int c = 0; c < 3; ++c)
                    dd[c] = std::uint8_t(((255 - alpha) * dd[c] + alpha * vv[c]) / 255);
            }
    }

    // -1 stands for no format yet, so the first stroke with a direction sets up the converter.
    int cachedFormat_ = -1;
    const OneInputEffectPtr grey_;
    const OneInputEffectPtr converter_;
    const OneInputEffectPtr morphology_;
    const OneInputEffectPtr blur_;
};

} // namespace

VarInputEffectPtr CreateEdgeRemove(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new EdgeRemove(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
