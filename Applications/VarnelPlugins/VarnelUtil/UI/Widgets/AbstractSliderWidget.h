#pragma once

#include <VarnelUtil/UI/Widgets/AbstractSliderFrame.h>
#include <VarnelUtil/UI/Widgets/IWidgetNameAccessible.h>

#include <memory>

class QGridLayout;

namespace Zantro::Varnel {

class ClickSlider;
class ClickableLabel;
class ValidationSpinBox;

// The labelled slider of every adjustment panel: caption, click slider and spin box kept in step.
// Callers set and read logical values; slider and spin box show the visible range, mapped linearly.
// A user change is a gesture: valueChangeStarted(), valueChanging(logical)..., valueChangeFinished();
// the setters emit nothing.
class VARNELUTIL_EXPORT AbstractSliderWidget : public AbstractSliderFrame, public virtual IWidgetNameAccessible
{
    Q_OBJECT

public:
    explicit AbstractSliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~AbstractSliderWidget() override;

    // Equal bounds have no mapping and are ignored.
    AbstractSliderWidget* SetConstraint(int min, int max);
    void SetVisibleConstraint(int min, int max);
    AbstractSliderWidget* SetValue(int value);
    int GetValue() const;
    int GetVisibleValue() const;
    AbstractSliderWidget* SetPageStep(int step);
    int PageStep() const;
    void SetPercentMode(bool on);
    // Lets the objects-connector event eventName step the slider (ChangeValue).
    void SetIncreaseEventName(const QString& eventName, bool enable);

    AbstractSliderWidget* SetTabOrderNext(AbstractSliderWidget* next);
    AbstractSliderWidget* SetTabOrderPrev(AbstractSliderWidget* prev);
    void SetTabOrderLast(AbstractSliderWidget* first);

    void setAccessibleName(const QString& name);
    // "horizontalLayout" true changes the layout; "interaction" goes to the inner slider.
    bool setProperty(const char* name, const QVariant& value);

    virtual void ChangeLayoutToHorizontal();

signals:
    void valueChanging(int value);
    void valueChangeStarted();
    void valueChangeFinished();

protected:
    void changeEvent(QEvent* event) override;
    // Moves the slider to a logical value as one complete user gesture (reset and preset buttons).
    void ApplySliderValue(int value);

    const QWidget* GetWidget() const override;
    QWidget* GetWidget() override;
    void SetAccessibleName(const QString& name) override;

    ClickableLabel* Label() const;
    ClickSlider* Slider() const;
    ValidationSpinBox* SpinBox() const;
    QGridLayout* GridLayout() const;

private slots:
    void ChangeValue(bool increase);

private:
    void ApplyVisibleBounds();
    void ApplyVisibleValue(int visible);
    void UpdateCaption();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
