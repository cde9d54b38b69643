#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <vector>

namespace Zantro::Varnel {

// Maps the integers of one closed range onto those of another and back, exactly, through two
// lookup tables built once. Either range may run downwards; values outside a range clamp to its
// first or last entry.
class VARNELUTIL_EXPORT IntToIntMapping
{
public:
    IntToIntMapping(int fromFirst, int fromLast, int toFirst, int toLast);

    int GetForward(int value) const;
    int GetBackward(int value) const;

private:
    std::vector<int> forwardTable_;
    std::vector<int> backwardTable_;
    int fromStart_;
    int toStart_;
    int fromStep_;
    int toStep_;
};

} // namespace Zantro::Varnel
