/*
 * Measures a text's layout diagonal at a given font size and searches for the size that fits a
 * box. FontSizeForSize interpolates a first guess between two calibrated ends, then corrects it
 * against real diagonals from DiagonalForSize, which lays the text out once per size for as long
 * as its cache holds.
 */
#include "TextMetrics.h"

#include "TextItem.h"

#include <VarnelUtil/Utils/ApplicationServices.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace Zantro::Varnel::VarnelText {

namespace {

// How far the fitting steps one point at a time before it bisects what is left.
constexpr int MAX_STEPS = 24;

} // namespace

struct TextMetrics::Impl
{
    struct Range
    {
        double d0;
        double d1;
        int s0;
        int s1;
    };

    explicit Impl(const TextRendering& source) : source(source), cached(source) {}

    double minimum = 0.0;
    double maximum = std::numeric_limits<double>::max();
    const TextRendering& source;
    std::function<double(const QSizeF&)> diagonal = &TextMetrics::calculateDiagonal;
    // Working copy of the record: its font size is overwritten for each layout, while its other
    // fields tell whether the cache still fits.
    TextRendering cached;
    std::string cachedLocale;
    std::map<int, double> cache;
    std::optional<Range> range;
};

TextMetrics::TextMetrics(const PictureCore::TextInfo& record) : d(std::make_unique<Impl>(record.rendering)) {}

TextMetrics::~TextMetrics() = default;

double TextMetrics::minDiagonal() const
{
    return d->minimum;
}

double TextMetrics::maxDiagonal() const
{
    return d->maximum;
}

void TextMetrics::Recalibrate()
{
    d->minimum = DiagonalForSize(SIZE_LOW);
    d->maximum = DiagonalForSize(SIZE_HIGH);
    // A range left over from an older text only worsens the first guess, since the search checks
    // real diagonals.
    d->range = Impl::Range{d->minimum, d->maximum, SIZE_LOW, SIZE_HIGH};
}

double TextMetrics::DiagonalForSize(int size)
{
    // The copy still carries the last size measured; levelled first, the font size cannot count as
    // a change that empties the cache.
    d->cached.fontSize = d->source.fontSize;
    if (!d->cached.IsEqualSize(d->source)) {
        d->cached = d->source;
        d->cache.clear();
    }
    if (d->source.text.empty()) {
        // The placeholder's width depends on the interface language.
        const std::string locale = ApplicationServices::CurrentLocale();
        if (locale != d->cachedLocale) {
            d->cachedLocale = locale;
            d->cache.clear();
        }
    }
    if (const auto it = d->cache.find(size); it != d->cache.end())
        return it->second;
    d->cached.fontSize = size;
    const double value = d->diagonal(TextItem::Layout(d->cached).rect.size());
    d->cache.emplace(size, value);
    return value;
}

int TextMetrics::FontSizeForSize(const QSizeF& box)
{
    const double x = calculateDiagonal(box);
    if (!std::isfinite(x))
        return std::clamp(d->source.fontSize, SIZE_LOW, SIZE_HIGH);
    if (!d->range)
        Recalibrate();
    const Impl::Range& r = *d->range;
    // With diagonals 20 at size 10 and 19998 at size 9999, a box diagonal of 200 gives 10 + 9989 *
    // 180 / 19978 = 100.
    const double interpolated = r.d1 > r.d0 ? r.s0 + (r.s1 - r.s0) * (x - r.d0) / (r.d1 - r.d0) : double(r.s0);
    int guess = int(std::clamp(interpolated, double(SIZE_LOW), double(SIZE_HIGH)));

    // The largest size in [low, high] whose diagonal does not exceed x, diagonals growing with
    // the size.
    auto bisect = [&](int low, int high) {
        if (DiagonalForSize(low) > x)
            return low;
        while (low < high) {
            // Rounds up: for 10 and 11 mid is 11, while rounding down would give 10 again and
            // might never end.
            const int mid = low + (high - low + 1) / 2;
            if (DiagonalForSize(mid) > x)
                high = mid - 1;
            else
                low = mid;
        }
        return low;
    };
    int steps = 0;
    // Climbs to the first size that reaches x, which may be one too far; the loop below then steps
    // back.
    while (guess < SIZE_HIGH && x > DiagonalForSize(guess)) {
        if (++steps > MAX_STEPS)
            return bisect(guess, SIZE_HIGH);
        ++guess;
    }
    while (guess > SIZE_LOW && DiagonalForSize(guess) > x) {
        if (++steps > MAX_STEPS)
            return bisect(SIZE_LOW, guess);
        --guess;
    }
    return guess;
}

} // namespace Zantro::Varnel::VarnelText
