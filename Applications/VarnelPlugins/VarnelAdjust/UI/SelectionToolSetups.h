#pragma once

#include <VarnelUtil/UI/Widgets/SelectionToolsWidget.h>

#include <Interfaces/IPaintTool.h>

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace Zantro::PictureCore {
class ISettingsPainter;
}

namespace Zantro::Varnel {
class AbstractSliderWidget;
}

namespace Zantro::Varnel::VarnelAdjust {

// What every area painter is told besides its own settings.
class IPainterSettingsProviderHelper
{
public:
    virtual ~IPainterSettingsProviderHelper() = default;
    // The engine package the next runs belong to.
    virtual const std::string& GetPackageName() const = 0;
    // True for the one refresh that follows a change of package.
    virtual bool IsResetBasicFrameIndex() const = 0;
};

// The six selectors of the adjust panel (brush, lasso, polygon, wand, rectangle, eraser) with their
// sliders, for SelectionToolsWidget::Setup.
std::vector<std::unique_ptr<SelectionToolsWidget::ISelectorSetup>> CreateSelectorSetups();

// The engine's wand sensitivity for the "Wand sensitivity" slider value 1..100: 100 down to 10.
int WandSensitivity(int sliderValue);

// The brush of a selector from its size, smooth and opacity sliders (an empty name: no such slider).
IPaintTool::BrushSettingsSource CreateSelectorBrushSettings(const SelectionToolsWidget& widget,
                                                            SelectionToolsWidget::SelectorType type, QString size,
                                                            QString smooth, QString opacity);

// Prepares the painter of one area mode: package, mode name, reset flag, an empty mask blender to
// start from and the red mask overlay. Painter is the mode's painter class (std::bad_cast otherwise).
template <class Painter>
IPaintTool::PainterConfigurator SetupPainterSettings(const std::string& mode,
                                                     const IPainterSettingsProviderHelper& helper);

// The wand painter additionally gets the sensitivity of `sense` and a closing morphology.
IPaintTool::PainterConfigurator SetupWandPainter(QPointer<AbstractSliderWidget> sense,
                                                 const IPainterSettingsProviderHelper& helper);

// The rectangle painter additionally gets the corner radius of `round`; `announce` is then called
// with the radius, so the rectangle tool draws the same corners.
IPaintTool::PainterConfigurator SetupRectanglePainter(QPointer<AbstractSliderWidget> round,
                                                      const IPainterSettingsProviderHelper& helper,
                                                      std::function<void(int)> announce);

} // namespace Zantro::Varnel::VarnelAdjust
