#pragma once

#include <VarnelCollage/Models/IItemControlsProvider.h>
#include <VarnelCollage/VarnelCollageExport.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QVBoxLayout;
class QWidget;

namespace Zantro::PictureCore {
class CollageInfo;
}

namespace Zantro::Varnel::VarnelCollage {

// The settings page's controls of one layout, built from its catalogue entries: "slider..."
// names make sliders and "color..." names colour pickers. "sliderWidth" edits the spacing,
// "sliderRadius" the rounding, "color" the background and "colorOutline" the outline colour;
// other names are shown but edit nothing.
class VARNELCOLLAGE_EXPORT CollageSettingsControls
{
public:
    using ControlItem = IItemControlsProvider::ControlItem;
    // Called on every change of a control: false while a slider moves, true when it is let go
    // or a colour is picked.
    using Changed = std::function<void(bool changeFinished)>;

    // The controls are Qt children of parent, placed in layout.
    CollageSettingsControls(QWidget* parent, QVBoxLayout* layout, Changed changed);
    ~CollageSettingsControls();

    // Builds the controls of the layout unless they are already built for it; titles are
    // translated in context.
    void Load(const std::string& layoutName, const std::vector<ControlItem>& controls, const char* context);
    const std::string& GetLayoutName() const;
    // Puts info's values on the controls without reporting a change.
    void Show(const PictureCore::CollageInfo& info);
    // Writes the controls' values into info; values without a control stay.
    void Read(PictureCore::CollageInfo& info) const;
    // Translates the titles again.
    void Retitle(const std::vector<ControlItem>& controls, const char* context);
    // The control filed under name, or null.
    QWidget* GetControl(const std::string& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
