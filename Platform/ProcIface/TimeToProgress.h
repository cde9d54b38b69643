#pragma once

namespace Zantro::Proc {

// The share of an overall operation that one effect run covers: the effect's own progress,
// a fraction from 0 to 1, maps into [begin, end] of the caller's progress scale.
class TimeToProgress
{
public:
    constexpr TimeToProgress(double begin = 0.0, double end = 1.0) : begin_(begin), end_(end) {}

    constexpr double GetBegin() const { return begin_; }
    constexpr double GetEnd() const { return end_; }
    // fraction is clamped to [0, 1] before it is mapped.
    constexpr double Map(double fraction) const
    {
        const double clamped = fraction < 0.0 ? 0.0 : (fraction > 1.0 ? 1.0 : fraction);
        return begin_ + (end_ - begin_) * clamped;
    }

    friend constexpr bool operator==(const TimeToProgress& a, const TimeToProgress& b)
    {
        return a.begin_ == b.begin_ && a.end_ == b.end_;
    }
    friend constexpr bool operator!=(const TimeToProgress& a, const TimeToProgress& b) { return !(a == b); }

private:
    double begin_;
    double end_;
};

} // namespace Zantro::Proc
