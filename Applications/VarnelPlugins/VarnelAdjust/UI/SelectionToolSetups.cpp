/*
 * Supplies the selection tools with their static description and with the callbacks that configure
 * a painting run. CreateSelectorSetups wraps each row of a constant table in setup objects that
 * the tools widget can query and retranslate. The other factories return closures that read the
 * sliders and the settings helper when they are called, not when they are made, so a run gets the
 * values of that moment. Every area painter goes through PreparePainter; the wand and the
 * rectangle add their own settings first.
 */
#include "SelectionToolSetups.h"

#include "AdjustSliderBindings.h"

#include <VarnelUtil/DrawingTools/BrushSettings.h>
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>
#include <VarnelUtil/UI/Widgets/IWidgetNameAccessible.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PaintTools.h>

#include <EffectParams/SettingsEffectMorphology.h>
#include <PictureCore/SettingsPainterOneInputEffect.h>
#include <ProcIface/IDataVideo.h>

#include <QCoreApplication>

namespace Zantro::Varnel::VarnelAdjust {

namespace {

using Selector = SelectionToolsWidget;

// Must stay equal to the context string in the QT_TRANSLATE_NOOP marks below: translate() looks a
// text up by context and source together, so a mismatch would leave the labels in their source
// language.
const char* const CONTEXT = "Zantro::Varnel::VarnelAdjust::AdjustToolsWidget";
// Shared by the sliders that have no event, so that every row can hold a valid pointer and
// GetIncreaseEventName can return a reference.
const QString NO_EVENT;
// The overlay that shows the selection while it is painted.
const Zantro::Color MASK_COLOR(255, 0, 0, 120);

// One slider of a selector as plain data; SliderSetup serves it through the widget's interface.
struct SliderInfo
{
    // Never null, since SliderSetup dereferences it unchecked. The table keeps the address and not
    // a copy of the string, so it can be built before an event name defined in another source file
    // is constructed.
    const QString* increaseEvent;
    int defaultValue;
    Selector::SliderRange range;
    // Source text, translated in SliderSetup::Retranslate; it also serves as the lookup key.
    const char* label;
    // CreateSelectorBrushSettings finds a slider by comparing its object name with the names it
    // was given, so a rename here has to reach the callers that pass them.
    QString objectName;
};

// One selector with its sliders. The setup objects keep references into these rows and into the
// sliders vector, so the table has to stay constant for the whole run of the program.
struct SelectorInfo
{
    std::vector<SliderInfo> sliders;
    const char* name;
    QString buttonObjectName;
    Selector::SelectorType type;
    Selector::SelectorPlacement placement;
};

const QString* const SIZE_EVENT = &VarnelInt::IObjectsConnectorID::BRUSH_SIZE_CHANGED;

// The labels and names are translated where they are shown.
const SelectorInfo SELECTOR_INFOS[] = {
    {{{SIZE_EVENT,
       50,
       {10, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Brush size"),
       "sliderBrushSize"},
      {&NO_EVENT,
       50,
       {0, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Brush smooth"),
       "sliderBrushSmooth"},
      {&NO_EVENT,
       100,
       {1, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Brush opacity"),
       "sliderBrushOpacity"}},
     QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Brush selector"),
     "brushButton",
     Selector::Brush,
     Selector::Button},
    {{{&NO_EVENT,
       30,
       {0, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Lasso smooth"),
       "sliderLassoSmooth"},
      {&NO_EVENT,
       100,
       {1, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Lasso opacity"),
       "sliderLassoOpacity"}},
     QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Lasso"),
     "lassoSelectorButton.lassoButton",
     Selector::Lasso,
     Selector::LassoGroup},
    {{{&NO_EVENT,
       30,
       {0, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Polygon smooth"),
       "sliderPolygonSmooth"},
      {&NO_EVENT,
       100,
       {1, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Polygon opacity"),
       "sliderPolygonOpacity"}},
     QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Polygonal Lasso"),
     "lassoSelectorButton.polygonButton",
     Selector::Polygon,
     Selector::LassoGroup},
    {{{SIZE_EVENT,
       30,
       {10, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Wand size"),
       "sliderWandSize"},
      {&NO_EVENT,
       10,
       {0, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Wand smooth"),
       "sliderWandSmooth"},
      {&NO_EVENT,
       100,
       {1, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Wand opacity"),
       "sliderWandOpacity"},
      {&NO_EVENT,
       80,
       {1, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Wand sensitivity"),
       "sliderWandSense"}},
     QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Wand selector"),
     "wandButton",
     Selector::Wand,
     Selector::Button},
    {{{&NO_EVENT,
       0,
       {0, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Rectangle round angles"),
       "sliderRectRound"},
      {&NO_EVENT,
       30,
       {0, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Rectangle smooth"),
       "sliderRectSmooth"},
      {&NO_EVENT,
       100,
       {1, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Rectangle opacity"),
       "sliderRectOpacity"}},
     QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Rectangle selector"),
     "rectButton",
     Selector::Rectangle,
     Selector::Button},
    {{{SIZE_EVENT,
       50,
       {10, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Eraser size"),
       "sliderEraserSize"},
      {&NO_EVENT,
       50,
       {0, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Eraser smooth"),
       "sliderEraserSmooth"},
      {&NO_EVENT,
       100,
       {1, 100},
       QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Eraser opacity"),
       "sliderEraserOpacity"}},
     QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelAdjust::AdjustToolsWidget", "Selection eraser"),
     "eraseButton",
     Selector::Eraser,
     Selector::Button},
};

// Adapts one table row to the slider interface. It copies nothing: the name, the range and the
// event it returns point into the static table and outlive the setup object.
class SliderSetup : public Selector::ISliderSetup
{
public:
    explicit SliderSetup(const SliderInfo& info) : info_(info) {}

    const QString& GetObjectName() const override { return info_.objectName; }
    const Selector::SliderRange* GetRange() const override { return &info_.range; }
    int GetDefaultValue() const override { return info_.defaultValue; }
    void Retranslate(IWidgetNameAccessible* slider) override
    {
        // The kit names its sliders through their public caption setter.
        if (auto* widget = dynamic_cast<AbstractSliderWidget*>(slider))
            widget->setAccessibleName(QCoreApplication::translate(CONTEXT, info_.label));
    }
    const QString& GetIncreaseEventName() const override { return *info_.increaseEvent; }

private:
    const SliderInfo& info_;
};

// Adapts one selector row and owns a SliderSetup for each of its sliders, built once in the
// constructor in table order.
class SelectorSetup : public Selector::ISelectorSetup
{
public:
    explicit SelectorSetup(const SelectorInfo& info) : info_(info)
    {
        for (const SliderInfo& slider : info.sliders)
            sliders_.push_back(std::make_unique<SliderSetup>(slider));
    }

    Selector::SelectorPlacement GetPlacement() const override { return info_.placement; }
    Selector::SelectorType GetType() const override { return info_.type; }
    const QString& GetObjectName() const override { return info_.buttonObjectName; }
    // The vector is new on each call, but the pointers in it still belong to sliders_; they are
    // valid only as long as this setup lives and must not be deleted by the caller.
    std::vector<Selector::ISliderSetup*> GetSliders() const override
    {
        std::vector<Selector::ISliderSetup*> sliders;
        for (const auto& slider : sliders_)
            sliders.push_back(slider.get());
        return sliders;
    }
    void Retranslate(QWidget* button) override { button->setToolTip(QCoreApplication::translate(CONTEXT, info_.name)); }
    QString GetToolTip() const override { return QString::fromUtf8(info_.name); }

private:
    const SelectorInfo& info_;
    std::vector<std::unique_ptr<Selector::ISliderSetup>> sliders_;
};

// The part of the setup that all area painters share. It runs inside the configurators, so the
// package name and the reset flag are asked from the helper anew for each painter. The cast is on
// a reference: a painter of another class throws std::bad_cast before anything here is set.
template <class Painter>
void PreparePainter(const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter, const std::string& mode,
                    const IPainterSettingsProviderHelper& helper)
{
    auto& typed = dynamic_cast<Painter&>(*painter);
    typed.SetIsNeedRestoreAlpha(true);
    typed.SetPackageName(helper.GetPackageName());
    typed.SetPaintModeName(mode);
    typed.SetResetBasicFrameIndex(helper.IsResetBasicFrameIndex());
    typed.SetInitialEffectSettings(CreateMaskBlenderPackage());
    typed.GetBlender().Initialize(PictureCore::Blender::IBlender::Initializer(
        PictureCore::Blender::IBlender::MASK_TYPE_OVERLAY, MASK_COLOR, true));
}

} // namespace

// Builds a fresh set on each call, in the order of the table; the caller owns it.
std::vector<std::unique_ptr<Selector::ISelectorSetup>> CreateSelectorSetups()
{
    std::vector<std::unique_ptr<Selector::ISelectorSetup>> setups;
    setups.reserve(std::size(SELECTOR_INFOS));
    for (const SelectorInfo& info : SELECTOR_INFOS)
        setups.push_back(std::make_unique<SelectorSetup>(info));
    return setups;
}

int WandSensitivity(int sliderValue)
{
    // Maps the slider linearly and in reverse: 1 gives 0 / 99 + 100 = 100, and 100 gives -8910 /
    // 99 + 100 = 10. The integer division cuts towards zero, so the default 80 gives -7110 / 99 =
    // -71 and a result of 29. Multiplying before dividing keeps the steps in between.
    return (90 - 90 * sliderValue) / 99 + 100;
}

// The returned source looks the sliders up by name and reads them on every call, so each brush has
// the current values. It holds the widget by reference, so the widget must outlive it; the names
// are copied into it.
IPaintTool::BrushSettingsSource CreateSelectorBrushSettings(const Selector& widget, Selector::SelectorType type,
                                                            QString size, QString smooth, QString opacity)
{
    return [&widget, type, size, smooth, opacity]() -> IBasePaintBrushSettings* {
        int brushSize = 0;
        int brushSmooth = 0;
        // Stays fully opaque when no slider has the opacity name, while size and smooth fall back
        // to 0.
        int brushOpacity = 255;
        for (const AbstractSliderWidget* slider : widget.GetSliders(type)) {
            const QString name = slider->objectName();
            // The test for an empty name matters: without it, a slider that has no object name
            // would match a setting the selector does not have.
            if (!size.isEmpty() && name == size)
                brushSize = slider->GetValue();
            else if (!smooth.isEmpty() && name == smooth)
                brushSmooth = slider->GetValue();
            else if (!opacity.isEmpty() && name == opacity)
                brushOpacity = slider->GetValue() * 255 / 100;
        }
        return new BrushSettings(brushSize, brushSmooth, brushOpacity);
    };
}

// Only binds the arguments; the work happens in PreparePainter when the configurator is called.
// The mode is copied, but the helper is held by reference and must outlive the configurator.
template <class Painter>
IPaintTool::PainterConfigurator SetupPainterSettings(const std::string& mode,
                                                     const IPainterSettingsProviderHelper& helper)
{
    return [mode, &helper](const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter) {
        PreparePainter<Painter>(painter, mode, helper);
    };
}

// The template body is visible only in this source file, so each painter class that callers use
// needs an explicit instantiation here; without it the program fails to link. The wand and the
// rectangle are absent because their own functions below call PreparePainter directly.
template IPaintTool::PainterConfigurator
SetupPainterSettings<PictureCore::SettingsPainterOneInputEffectBrush>(const std::string&,
                                                                      const IPainterSettingsProviderHelper&);
template IPaintTool::PainterConfigurator
SetupPainterSettings<PictureCore::SettingsPainterOneInputEffectEraser>(const std::string&,
                                                                       const IPainterSettingsProviderHelper&);
template IPaintTool::PainterConfigurator
SetupPainterSettings<PictureCore::SettingsPainterOneInputEffectLasso>(const std::string&,
                                                                      const IPainterSettingsProviderHelper&);
template IPaintTool::PainterConfigurator
SetupPainterSettings<PictureCore::SettingsPainterOneInputEffectPolygon>(const std::string&,
                                                                        const IPainterSettingsProviderHelper&);
template IPaintTool::PainterConfigurator
SetupPainterSettings<PictureCore::SettingsPainterOneInputEffectStub>(const std::string&,
                                                                     const IPainterSettingsProviderHelper&);

// The helper must outlive the returned configurator; the slider need not, because the QPointer
// turns null when the slider is destroyed.
IPaintTool::PainterConfigurator SetupWandPainter(QPointer<AbstractSliderWidget> sense,
                                                 const IPainterSettingsProviderHelper& helper)
{
    return [sense, &helper](const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter) {
        auto& wand = dynamic_cast<PictureCore::SettingsPainterSelWand&>(*painter);
        // With the slider gone, the painter keeps the sensitivity it already has.
        if (sense)
            wand.SetSensitivity(WandSensitivity(sense->GetValue()));
        wand.SetMorphologySettings(Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Operation(2), 2,
                                                                  Proc::SettingsEffectMorphology::Kernel(0), 2));
        // Casts the same object again, to the class that has the shared settings, so the painter
        // has to be of both wand types.
        PreparePainter<PictureCore::SettingsPainterOneInputEffectWand>(painter, PaintTools::ADJUST_SELECT_WAND, helper);
    };
}

// Like the wand, it tolerates a destroyed slider but needs the helper to stay alive. The announce
// function must not be empty: calling an empty std::function throws.
IPaintTool::PainterConfigurator SetupRectanglePainter(QPointer<AbstractSliderWidget> round,
                                                      const IPainterSettingsProviderHelper& helper,
                                                      std::function<void(int)> announce)
{
    return [round, &helper, announce](const boost::intrusive_ptr<PictureCore::ISettingsPainter>& painter) {
        auto& rectangle = dynamic_cast<PictureCore::SettingsPainterOneInputEffectRectangle&>(*painter);
        // Square corners when the slider is gone. Reading the value once gives the painter and the
        // announcement the same radius.
        const int radius = round ? round->GetValue() : 0;
        rectangle.SetRadius(radius);
        PreparePainter<PictureCore::SettingsPainterOneInputEffectRectangle>(painter, PaintTools::ADJUST_SELECT_RECT,
                                                                            helper);
        // Comes last, so that a failed cast above announces no radius for a painter that was not
        // set up.
        announce(radius);
    };
}

} // namespace Zantro::Varnel::VarnelAdjust
