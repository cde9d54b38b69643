#pragma once

#include <VarnelUtil/UI/Widgets/ToolButtonWithMenu.h>

#include <QFrame>

#include <memory>

class QToolButton;

namespace Zantro::PictureCore {
class TextInfo;
}

namespace Zantro::Varnel::VarnelText {

// The kinds of text transformation the frame offers, in the order of TransformSliders.
enum TransformType : int
{
    TRANSFORM_NONE = 0,
    TRANSFORM_ROTATE_TEXT = 1,
    TRANSFORM_ROTATE_LETTERS = 2,
    TRANSFORM_WAVE = 3,
    TRANSFORM_SHEAR = 4,
    TRANSFORM_PERSPECTIVE = 5,
};

// The variants of the wave kind and the engine's wave kind each stands for.
enum WaveType : int
{
    WAVE_TYPE_NONE = 0,
    WAVE_TYPE_WAVE = 1,
    WAVE_TYPE_CIRCLE = 2,
    WAVE_TYPE_FISH_EYE = 3,
};
int EngineWaveKind(WaveType type);

// Gives a button of the text panel the tool's drawing `name` (":/VarnelText/Icons/<name>.svg")
// at the panel's icon size, in the theme's colours.
void ShowTextIcon(QToolButton* button, const QString& name);

// The wave button: one of wave, circle and fish eye, picked from its drop-down.
class WaveSelectionWidget : public ToolButtonWithMenu
{
    Q_OBJECT

public:
    explicit WaveSelectionWidget(QWidget* parent = nullptr);
    ~WaveSelectionWidget() override;

    QToolButton* AddWaveButton(WaveType type, const QString& name, const QString& tooltipKey);
    WaveType GetWaveType() const;

signals:
    void waveTypeChanged(int type);

private:
    void OnWaveButtonClicked(WaveType type);
    void OnWaveButtonToggled();

    WaveType currentType = WAVE_TYPE_NONE;
};

// Shapes a text block: five transformation kinds as buttons and the sliders of the chosen one,
// which write straight into the panel's working text record.
class TextTransformationFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TextTransformationFrame(QWidget* parent = nullptr);
    ~TextTransformationFrame() override;

    // Binds the panel's record (it must outlive the frame) and shows its values.
    void SetTextInfo(PictureCore::TextInfo* info);
    // Every slider to 0; sliders built before the next SetTextInfo start at 0.
    void ResetSliders();

signals:
    void sliderValueChanging();
    void sliderValueChangeFinished();
    void transformTypeChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildSliders(int kind);
    void OnWaveTypeChanged(int type);

    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Zantro::Varnel::VarnelText
