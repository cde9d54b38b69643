#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <Interfaces/IWorkspaceUser.h>

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;

namespace Zantro::Varnel {

class AbstractSliderWidget;
class IWidgetNameAccessible;
struct TooltipInfo;

// The area-selection block of a tool panel: one button per selector its owner describes (the
// lasso family in one drop-down group), the sliders of the checked selector, and Clear and Invert,
// enabled while the open image has a selection. Slider values are kept in the user settings.
class VARNELUTIL_EXPORT SelectionToolsWidget : public QWidget,
                                               public DrawerEventHandlerUI,
                                               public IWorkspaceUser,
                                               public Restorable
{
    Q_OBJECT

public:
    enum SelectorType : int
    {
        Rectangle = 1,
        Wand = 2,
        Brush = 3,
        // Enabled only while a selection exists.
        Eraser = 4,
        Lasso = 5,
        Polygon = 6,
    };

    enum SelectorPlacement : int
    {
        Button = 0,
        LassoGroup = 1,
        Spacer = 2,
    };

    struct SliderRange
    {
        int min = 0;
        int max = 0;
    };

    class ISliderSetup
    {
    public:
        virtual ~ISliderSetup() = default;
        // Also the slider's settings key.
        virtual const QString& GetObjectName() const = 0;
        virtual const SliderRange* GetRange() const = 0;
        virtual int GetDefaultValue() const = 0;
        virtual void Retranslate(IWidgetNameAccessible* slider) = 0;
        // The objects-connector event that steps the slider; empty for none.
        virtual const QString& GetIncreaseEventName() const = 0;
    };

    class ISelectorSetup
    {
    public:
        virtual ~ISelectorSetup() = default;
        virtual SelectorPlacement GetPlacement() const = 0;
        virtual SelectorType GetType() const = 0;
        // For the lasso group: "<group button>.<button>".
        virtual const QString& GetObjectName() const = 0;
        // Owned by the selector description.
        virtual std::vector<ISliderSetup*> GetSliders() const = 0;
        virtual void Retranslate(QWidget* button) = 0;
        // Untranslated; the lasso group's menu entries translate it.
        virtual QString GetToolTip() const = 0;
    };

    explicit SelectionToolsWidget(QWidget* parent = nullptr);
    ~SelectionToolsWidget() override;

    // Once, after construction; an empty settings name stores nothing.
    void Setup(std::vector<std::unique_ptr<ISelectorSetup>> selectors, const std::string& settingsName);

    // The title row's text and info tip.
    void SetupTooltip(TooltipInfo&& info);

    // Null when no selector of the type was set up.
    QAbstractButton* GetSelectorButton(SelectorType type, bool unused = false) const;
    AbstractSliderWidget* GetSlider(SelectorType type, const QString& name) const;
    std::vector<AbstractSliderWidget*> GetSliders(SelectorType type) const;
    QAbstractButton* GetClearSelectionButton() const;

    // Moves the frame-event registration to the new controller.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

    void LoadSettings() override;
    void SaveSettings() const override;

signals:
    void clearSelection();
    void invertSelection();
    void setWorkspaceFocus(bool focus);

protected:
    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void changeEvent(QEvent* event) override;

private:
    void CheckSelection() const;
    void ClearSelection();
    void TrackClick(const std::string& eventName) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
