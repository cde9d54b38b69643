#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <QMetaType>

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelCollage {

// The settings controls a layout offers, in display order.
class VARNELCOLLAGE_EXPORT IItemControlsProvider
{
public:
    using Ptr = IItemControlsProvider*;

    struct Range
    {
        int ui = 0;
        double core = 0.0;
    };

    // One control: its name's prefix selects the widget and its full text the value it edits.
    struct ControlItem
    {
        static constexpr int LINE_BEFORE = 1;
        static constexpr int LINE_AFTER = 2;

        std::string name;
        std::string title;
        int line = 0;
        Range min{0, 0.0};
        Range max{100, 1.0};
    };

    virtual const std::vector<ControlItem>& GetControls() const = 0;
    virtual ~IItemControlsProvider();
};

} // namespace Zantro::Varnel::VarnelCollage

Q_DECLARE_METATYPE(Zantro::Varnel::VarnelCollage::IItemControlsProvider::Ptr)
