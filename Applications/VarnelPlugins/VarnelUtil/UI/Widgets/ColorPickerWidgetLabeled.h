/*
 * Lets code that knows only IWidgetNameAccessible name the control and reach its widget, while
 * colour handling stays with the inner picker.
 */
#pragma once

#include <VarnelUtil/UI/Widgets/IWidgetNameAccessible.h>

#include <QFrame>

#include <memory>

namespace Zantro::Varnel {

class ColorPickerWidget;

// The colour control with a caption above it; the caption is the translated accessible name.
class VARNELUTIL_EXPORT ColorPickerWidgetLabeled : public QFrame, public virtual IWidgetNameAccessible
{
    Q_OBJECT

public:
    ColorPickerWidgetLabeled();
    explicit ColorPickerWidgetLabeled(QWidget* parent, Qt::WindowFlags flags = {});
    ~ColorPickerWidgetLabeled() override;

    // The picker remains owned by this frame.
    ColorPickerWidget* GetColorPicker();
    const ColorPickerWidget* GetColorPicker() const;

    const QWidget* GetWidget() const override;
    QWidget* GetWidget() override;
    void SetAccessibleName(const QString& name) override;
    // Hides QWidget's non-virtual method; a call through a QWidget pointer stores the name without
    // refreshing the caption.
    void setAccessibleName(const QString& name);

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateName();

    struct Form;
    std::unique_ptr<Form> ui;
};

} // namespace Zantro::Varnel
