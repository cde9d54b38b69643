#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <QMetaType>

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelBorder {

// The settings controls a border offers, in display order.
class VARNELBORDER_EXPORT IItemControlsProvider
{
public:
    using Ptr = IItemControlsProvider*;

    enum LineFlag : int
    {
        LineBefore = 1,
        LineAfter = 2,
    };

    // One control: the prefix of its name selects the widget ("slider", "color") and the whole
    // name the border parameter it edits; a slider maps uiMin..uiMax onto coreMin..coreMax.
    struct ControlItem
    {
        std::string name;
        std::string title;
        int lineFlags = 0;
        int uiMin = 0;
        double coreMin = 0.0;
        int uiMax = 100;
        double coreMax = 1.0;
    };

    virtual const std::vector<ControlItem>& GetControls() const = 0;
    virtual ~IItemControlsProvider();
};

} // namespace Zantro::Varnel::VarnelBorder

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelBorder::IItemControlsProvider::Ptr)
