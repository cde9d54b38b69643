#pragma once

#include <Interfaces/IPaintToolsRegistrator.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace Zantro::Varnel::Testing {

// Gives a test the process's paint-mode table to itself: empty at the start, and the entries
// from before back at the end. Modes a test registers often build tools that count into the
// test; none of them reaches a later test of the same process.
class PaintModeTableScope : public IPaintToolsRegistrator
{
public:
    PaintModeTableScope() : modes_(std::exchange(s_paintModes, {})), cached_(std::exchange(s_cachedPaintModes, {})) {}
    ~PaintModeTableScope() override
    {
        s_paintModes = std::move(modes_);
        s_cachedPaintModes = std::move(cached_);
    }
    PaintModeTableScope(const PaintModeTableScope&) = delete;
    PaintModeTableScope& operator=(const PaintModeTableScope&) = delete;

private:
    std::map<std::string, PaintMode> modes_;
    std::set<std::string> cached_;
};

} // namespace Zantro::Varnel::Testing
