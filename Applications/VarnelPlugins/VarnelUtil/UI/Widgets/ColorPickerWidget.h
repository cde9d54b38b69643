#pragma once

#include <VarnelUtil/UI/Widgets/IColorChanger.h>

#include <PictureCore/ParamListString.h>

#include <QWidget>

#include <memory>
#include <string>

class QButtonGroup;

namespace Zantro::Varnel {

// The compact colour control of a tool panel: a pipette, a swatch of the current colour and an
// arrow that opens the colour picker dialog in a popup. Changes made in the dialog are reported
// 250 ms after the last one, so that a drag ends in one report.
class VARNELUTIL_EXPORT ColorPickerWidget : public QWidget, public IColorChanger
{
    Q_OBJECT
    Q_PROPERTY(bool opacityEnabled READ IsOpacityEnabled WRITE SetOpacityEnabled)

public:
    enum Policy : int
    {
        // Clicking the swatch opens the dialog.
        Default = 0,
        // The swatch is checkable (one of several colour buttons of a group); clicking it toggles it.
        Checkable = 1,
    };

    ColorPickerWidget();
    explicit ColorPickerWidget(QWidget* parent);
    ~ColorPickerWidget() override;

    void SetColor(const QColor& color) override;
    QColor GetColor() const override;
    void SetDefaultColor(const QColor& color);
    // SetColor only when the colour differs from the current one.
    void TrySetColor(const QColor& color);

    void SetPolicy(Policy policy);
    void AddColorButtonToGroup(QButtonGroup* group, int id);
    bool IsColorButtonChecked() const;
    // Checks the swatch in any case; silent: without toggledColorButton.
    void SetCheckedColorButton(bool silent);

    // Reaches the dialog when it is created, at the first opening.
    void SetOpacityEnabled(bool enabled);
    bool IsOpacityEnabled() const;

    // The text goes to the swatch and the arrow, not to the widget itself.
    void setToolTip(const QString& text);

signals:
    void pipetteClicked();
    void toggledColorButton(bool checked);
    void colorChanged(const QColor& color);
    void trackOnceEventString(const std::string& name, const PictureCore::ParamListString& params);

public slots:
    // Ends a running pipette without a colour.
    void OnDrawingToolChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateToolTips();
    void InitColorDialog();
    void OnSetColorInternal(const QColor& color);
    void SetColorInternal();
    void OnSetPipetteColor(const QColor& picked);
    void UpdateColorButton(const QColor& color);

    struct Form;
    struct Impl;
    std::unique_ptr<Form> ui;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
