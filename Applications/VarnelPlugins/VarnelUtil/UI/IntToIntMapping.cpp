/*
 * Turns a linear mapping between two ranges into two arrays, so that a conversion is one clamped
 * index. The constructor fills both in a single pass over the longer range, and the two getters
 * differ only in the table, start and direction they hand to Lookup.
 */
#include "IntToIntMapping.h"

#include <cstdint>
#include <cstdlib>

namespace Zantro::Varnel {
namespace {

// The index is the distance from the range's first value along its direction: for 10 down to 0,
// value 7 gives (7 - 10) * -1 = 3. The constructor gives a table at least one entry, so front and
// back exist.
int Lookup(const std::vector<int>& table, int start, int step, int value)
{
    const std::int64_t index = (static_cast<std::int64_t>(value) - start) * step;
    if (index <= 0)
        return table.front();
    if (index >= static_cast<std::int64_t>(table.size()))
        return table.back();
    return table[static_cast<std::size_t>(index)];
}

} // namespace

IntToIntMapping::IntToIntMapping(int fromFirst, int fromLast, int toFirst, int toLast)
    : fromStart_(fromFirst), toStart_(toFirst), fromStep_(static_cast<std::int64_t>(fromLast) - fromFirst > 0 ? 1 : -1),
      toStep_(static_cast<std::int64_t>(toLast) - toFirst > 0 ? 1 : -1)
{
    const std::int64_t fromLength = std::llabs(static_cast<std::int64_t>(fromLast) - fromFirst);
    const std::int64_t toLength = std::llabs(static_cast<std::int64_t>(toLast) - toFirst);
    forwardTable_.assign(static_cast<std::size_t>(fromLength + 1), 0);
    backwardTable_.assign(static_cast<std::size_t>(toLength + 1), 0);

    // The longer range gets the linear table; the shorter one is derived from it.
    const bool sourceIsLong = fromLength > toLength;
    std::vector<int>& longTable = sourceIsLong ? forwardTable_ : backwardTable_;
    std::vector<int>& shortTable = sourceIsLong ? backwardTable_ : forwardTable_;
    const std::int64_t start = sourceIsLong ? fromFirst : toFirst;
    const std::int64_t end = sourceIsLong ? fromLast : toLast;
    const std::int64_t step = sourceIsLong ? fromStep_ : toStep_;
    const std::int64_t length = sourceIsLong ? fromLength : toLength;
    const std::int64_t shortStart = sourceIsLong ? toFirst : fromFirst;
    const std::int64_t shortEnd = sourceIsLong ? toLast : fromLast;
    const std::int64_t shortLength = sourceIsLong ? toLength : fromLength;

    // For 0..4 onto 0..2 the long table becomes 0, 0, 1, 1, 2 and the short one 0, 3, 4: where
    // long values share a short one, the last written stays. Lengths 0 and 1 skip the loop, so the
    // division never meets a zero range.
    for (std::int64_t i = 1; i < length; ++i) {
        const std::int64_t value = shortStart + (i * (shortEnd - shortStart) * step) / (end - start);
        longTable[static_cast<std::size_t>(i)] = static_cast<int>(value);
        shortTable[static_cast<std::size_t>(std::llabs(value - shortStart))] = static_cast<int>(start + i * step);
    }
    longTable.front() = static_cast<int>(shortStart);
    longTable[static_cast<std::size_t>(length)] = static_cast<int>(shortEnd);
    // A short range of one value has its first and last entry in the same place, and the end
    // written last stays: 0..4 onto 7..7 maps 7 back to 4.
    shortTable.front() = static_cast<int>(start);
    shortTable[static_cast<std::size_t>(shortLength)] = static_cast<int>(end);
}

int IntToIntMapping::GetForward(int value) const
{
    return Lookup(forwardTable_, fromStart_, fromStep_, value);
}

int IntToIntMapping::GetBackward(int value) const
{
    return Lookup(backwardTable_, toStart_, toStep_, value);
}

} // namespace Zantro::Varnel
