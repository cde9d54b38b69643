/*
 * Turns clicks on transformation buttons into a set of sliders, and slider moves into writes to a
 * text record that belongs to the caller. Checking a button runs BuildSliders, which replaces the
 * sliders with those TransformSliders lists for that kind; each one then writes its field through
 * WriteField and signals the change. The wave kind has a second level: WaveSelectionWidget holds
 * the chosen variant and announces it, and the frame retargets the existing slider instead of
 * rebuilding it. Data holds the state these steps share. Until SetTextInfo binds a record, slider
 * moves are dropped.
 */
#include "TextTransformationFrame.h"

#include "TextToolConstants.h"

#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/UI/Widgets/ThemeIcon.h>

#include <Interfaces/PropertyConstants.h>

#include <PictureCore/TextInfo.h>

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace Zantro::Varnel::VarnelText {

namespace {

// The right-hand numbers are the values rendering.wave holds. They do not follow the enum, so a
// cast cannot replace the lookup: circle is 2 as a WaveType but 1 for the engine.
const std::pair<WaveType, int> WAVE_KINDS[] = {
    {WAVE_TYPE_NONE, 0}, {WAVE_TYPE_WAVE, 3}, {WAVE_TYPE_CIRCLE, 1}, {WAVE_TYPE_FISH_EYE, 6}};

const TransformSliderList& SlidersOf(int kind)
{
    // Static, because the function returns a reference: a kind with no entry, such as
    // TRANSFORM_NONE, gets this empty list and the callers' loops simply do not run.
    static const TransformSliderList none;
    for (const auto& [type, sliders] : TransformSliders)
        if (type == kind)
            return sliders;
    return none;
}

// Returns the untranslated key. QT_TRANSLATE_NOOP only marks it for extraction in the frame's
// context, and the callers pass it to tr() when they set the name. Fish eye is also the fallback
// for other values.
const char* WaveSliderName(int type)
{
    if (type == WAVE_TYPE_WAVE)
        return QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "waveSliderName");
    if (type == WAVE_TYPE_CIRCLE)
        return QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "arcSliderName");
    return QT_TRANSLATE_NOOP("Zantro::Varnel::VarnelText::TextTransformationFrame", "fishEyeSliderName");
}

// The record's field that slider `index` of `kind` edits.
double& FieldOf(PictureCore::TextInfo& info, int kind, std::size_t index, PictureCore::PositionType& position)
{
    auto& r = info.rendering;
    switch (kind) {
    case TRANSFORM_ROTATE_TEXT:
        // This refers to the caller's copy of the position, not to the record, so a write is lost
        // unless the caller hands the copy back with SetPosition.
        return position.angle;
    case TRANSFORM_ROTATE_LETTERS:
        return r.directionAngle;
    case TRANSFORM_WAVE:
        return r.waveStrength;
    case TRANSFORM_SHEAR:
        return index == 0 ? r.shearX : r.shearY;
    // Perspective shares this branch with every kind not named above. As with shear, index 0 is X
    // and any other index is Y.
    default:
        return index == 0 ? r.perspectiveX : r.perspectiveY;
    }
}

double ReadField(PictureCore::TextInfo& info, int kind, std::size_t index)
{
    PictureCore::PositionType position = info.GetPosition();
    return FieldOf(info, kind, index, position);
}

void WriteField(PictureCore::TextInfo& info, int kind, std::size_t index, double value)
{
    PictureCore::PositionType position = info.GetPosition();
    FieldOf(info, kind, index, position) = value;
    // Must follow the assignment, since for TRANSFORM_ROTATE_TEXT the new angle exists only in the
    // local copy until now. For the other kinds the position goes back as it was read.
    info.SetPosition(position);
}

// A button's picture is named after its mode, in lower case with hyphens: "fishEye" shows fish-eye.svg.
void ShowPicture(QToolButton* button, QString mode)
{
    // The hyphen goes in before lowering the case, because the word boundary is found by its
    // capital: "rotateLetters" becomes "rotate-Letters", then "rotate-letters".
    mode.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1-\\2"));
    ShowTextIcon(button, mode.toLower());
}

} // namespace

void ShowTextIcon(QToolButton* button, const QString& name)
{
    ThemeIcon::Apply(button, QStringLiteral(":/VarnelText/Icons/%1.svg").arg(name));
    button->setIconSize(QSize(24, 24));
}

int EngineWaveKind(WaveType type)
{
    for (const auto& [wave, kind] : WAVE_KINDS)
        if (wave == type)
            return kind;
    // An unlisted value counts as no wave, the same 0 as WAVE_TYPE_NONE.
    return 0;
}

WaveSelectionWidget::WaveSelectionWidget(QWidget* parent) : ToolButtonWithMenu(parent)
{
    SetMenuDirection(Horizontal);
    SetPosition(Below);
    // A click on the main button is passed on to the current drop-down button, so both routes end
    // in OnWaveButtonClicked. With no current button nothing is passed on.
    connect(this, &QToolButton::clicked, this, [this] {
        if (QPointer<QAbstractButton> current = GetCurrentControl())
            current->click();
    });
}

WaveSelectionWidget::~WaveSelectionWidget() = default;

QToolButton* WaveSelectionWidget::AddWaveButton(WaveType type, const QString& name, const QString& tooltipKey)
{
    auto* button = new QToolButton();
    button->setObjectName(QStringLiteral("%1Button").arg(name));
    button->setProperty(PropertyConstants::MODE, name);
    button->setProperty(PropertyConstants::TOOLTIP, tooltipKey);
    ShowPicture(button, name);
    connect(button, &QToolButton::toggled, this, &WaveSelectionWidget::OnWaveButtonToggled);
    connect(button, &QToolButton::clicked, button, [this, type] { OnWaveButtonClicked(type); });
    AddButton(button, false);
    // The first button added supplies the initial variant, so GetWaveType has a real answer before
    // any click. Later additions leave it alone.
    if (currentType == WAVE_TYPE_NONE) {
        currentType = type;
        emit waveTypeChanged(type);
    }
    return button;
}

WaveType WaveSelectionWidget::GetWaveType() const
{
    return currentType;
}

void WaveSelectionWidget::OnWaveButtonClicked(WaveType type)
{
    // Comes before the type changes. If this checks the button, the frame builds its slider at
    // once, still for the old variant; the signal below then corrects it. Picking circle first
    // while wave is current gives waveKind 3, then 1. If the button is already checked, only the
    // signal acts.
    setChecked(true);
    if (type != currentType) {
        currentType = type;
        emit waveTypeChanged(type);
    }
}

void WaveSelectionWidget::OnWaveButtonToggled()
{
    // The main button stays checked as long as one variant is. When the button group unchecks a
    // variant because shear was chosen, none is left and the main button follows. Between two
    // variants, the new one already reads as checked when the old one reports its change.
    for (const QPointer<QAbstractButton>& button : MenuButtons())
        if (button && button->isChecked())
            return;
    setChecked(false);
}

// The widgets belong to the frame through Qt's parent chain, and textInfo is borrowed and may be
// null. transformType keeps the kind last built, and waveKind is the engine value that the wave
// slider writes.
struct TextTransformationFrame::Data
{
    QToolButton* rotateText = nullptr;
    QToolButton* rotateLetters = nullptr;
    WaveSelectionWidget* wave = nullptr;
    QToolButton* shear = nullptr;
    QToolButton* perspective = nullptr;
    QFrame* sliderFrame = nullptr;
    QVBoxLayout* sliderLayout = nullptr;

    PictureCore::TextInfo* textInfo = nullptr;
    int transformType = TRANSFORM_NONE;
    int waveKind = 0;
    bool valuesCleared = false;

    void Translate(TextTransformationFrame* frame) const
    {
        frame->setWindowTitle(TextTransformationFrame::tr("Frame"));
        rotateText->setText(TextTransformationFrame::tr("rt"));
        rotateText->setToolTip(TextTransformationFrame::tr("Rotate text"));
        rotateLetters->setText(TextTransformationFrame::tr("rl"));
        rotateLetters->setToolTip(TextTransformationFrame::tr("Rotate text with letters"));
        wave->setText(TextTransformationFrame::tr("w"));
        shear->setText(TextTransformationFrame::tr("t"));
        shear->setToolTip(TextTransformationFrame::tr("Shear text"));
        perspective->setText(TextTransformationFrame::tr("p"));
        perspective->setToolTip(TextTransformationFrame::tr("Perspective text"));
    }
};

TextTransformationFrame::TextTransformationFrame(QWidget* parent) : QFrame(parent), d(std::make_unique<Data>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TextTransformationFrame"));
    resize(400, 300);
    setFrameShape(NoFrame);
    setFrameShadow(Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("deformButtonsLayout"));
    buttons->setSpacing(4);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, buttons](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(true);
        buttons->addWidget(b);
        return b;
    };
    d->rotateText = button("rotateTextToolButton");
    d->rotateLetters = button("rotateLettersToolButton");
    d->wave = new WaveSelectionWidget(this);
    d->wave->setObjectName(QStringLiteral("waveToolButton"));
    d->wave->setCheckable(true);
    buttons->addWidget(d->wave);
    d->shear = button("shearToolButton");
    d->perspective = button("perspectiveToolButton");
    ShowPicture(d->rotateText, QStringLiteral("rotateText"));
    ShowPicture(d->rotateLetters, QStringLiteral("rotateLetters"));
    ShowPicture(d->shear, QStringLiteral("shear"));
    ShowPicture(d->perspective, QStringLiteral("perspective"));
    layout->addLayout(buttons);
    d->sliderFrame = new QFrame(this);
    d->sliderFrame->setObjectName(QStringLiteral("deformToolFrame"));
    d->sliderFrame->setFrameShape(NoFrame);
    d->sliderFrame->setFrameShadow(Plain);
    d->sliderLayout = new QVBoxLayout(d->sliderFrame);
    d->sliderLayout->setObjectName(QStringLiteral("verticalLayout"));
    d->sliderLayout->setSpacing(10);
    d->sliderLayout->setContentsMargins(0, 6, 0, 0);
    layout->addWidget(d->sliderFrame);
    // Needs all five buttons to exist, as Translate uses their pointers unchecked.
    d->Translate(this);

    // The tips' keys are translated by the selector, in its own context.
    QToolButton* waves[] = {
        d->wave->AddWaveButton(WAVE_TYPE_WAVE, "wave",
                               QT_TRANSLATE_NOOP("Zantro::Varnel::ToolButtonWithMenu", "waveTooltip")),
        d->wave->AddWaveButton(WAVE_TYPE_CIRCLE, "circle",
                               QT_TRANSLATE_NOOP("Zantro::Varnel::ToolButtonWithMenu", "circleTooltip")),
        d->wave->AddWaveButton(WAVE_TYPE_FISH_EYE, "fishEye",
                               QT_TRANSLATE_NOOP("Zantro::Varnel::ToolButtonWithMenu", "fishEyeTooltip"))};
    // The group is exclusive by default, so at most one kind is active. It holds the three wave
    // variants rather than the main wave button, which OnWaveButtonToggled keeps in step.
    auto* group = new QButtonGroup(this);
    for (QToolButton* b : {d->rotateText, d->rotateLetters, d->shear, d->perspective})
        group->addButton(b);
    for (QToolButton* b : waves)
        group->addButton(b);
    const std::pair<QAbstractButton*, int> kinds[] = {{d->rotateText, TRANSFORM_ROTATE_TEXT},
                                                      {d->rotateLetters, TRANSFORM_ROTATE_LETTERS},
                                                      {d->shear, TRANSFORM_SHEAR},
                                                      {d->perspective, TRANSFORM_PERSPECTIVE},
                                                      {d->wave, TRANSFORM_WAVE}};
    // Only checking builds sliders; the unchecking of the previous button is ignored. The kind =
    // kind form is there because a plain capture of a structured binding is not allowed before
    // C++20.
    for (const auto& [b, kind] : kinds)
        connect(b, &QAbstractButton::toggled, b, [this, kind = kind](bool checked) {
            if (checked)
                BuildSliders(kind);
        });
    // Connected after the variants are added, so the signal for the initial one does not arrive
    // here. BuildSliders asks GetWaveType itself and does not depend on it.
    connect(d->wave, &WaveSelectionWidget::waveTypeChanged, this, &TextTransformationFrame::OnWaveTypeChanged);
}

// Defined here, where Data is complete, because unique_ptr needs the full type to delete it.
TextTransformationFrame::~TextTransformationFrame() = default;

void TextTransformationFrame::SetTextInfo(PictureCore::TextInfo* info)
{
    d->textInfo = info;
    d->valuesCleared = false;
    // With a null record the sliders keep what they show; with no kind chosen yet there are none
    // to fill.
    if (!info || d->transformType == TRANSFORM_NONE)
        return;
    const TransformSliderList& sliders = SlidersOf(d->transformType);
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        auto* slider = findChild<LinearConversionSlider*>(sliders[i].objectName);
        if (!slider)
            continue;
        double value = ReadField(*info, d->transformType, i);
        // A strength belongs to one wave variant. If the record holds an arc (1) while fish eye
        // (6) is chosen, the slider shows 0 instead of the arc's strength.
        if (d->transformType == TRANSFORM_WAVE && info->rendering.wave != d->waveKind)
            value = 0;
        // Keeps a value that is only being shown from reaching the handler that writes to the
        // record, which could otherwise change its wave kind.
        const QSignalBlocker blocker(slider);
        slider->SetValue(value);
    }
}

void TextTransformationFrame::ResetSliders()
{
    // The flag covers the kinds whose sliders do not exist yet; the loop reaches only the ones on
    // screen. Signals are not blocked here, unlike in SetTextInfo.
    d->valuesCleared = true;
    for (LinearConversionSlider* slider : findChildren<LinearConversionSlider*>())
        slider->SetValue(0);
}

void TextTransformationFrame::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        d->Translate(this);
}

void TextTransformationFrame::BuildSliders(int kind)
{
    d->transformType = kind;
    const TransformSliderList& sliders = SlidersOf(kind);
    // Deleted at once rather than later: new sliders can reuse the same object names, and
    // findChild must not come across an old one.
    for (AbstractSliderWidget* old : findChildren<AbstractSliderWidget*>())
        delete old;
    if (kind == TRANSFORM_WAVE)
        d->waveKind = EngineWaveKind(d->wave->GetWaveType());
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        const TransformSliderInfo& entry = sliders[i];
        auto* slider = new LinearConversionSlider();
        slider->setObjectName(entry.objectName);
        slider->setAccessibleName(tr(entry.accessibleName));
        {
            const QSignalBlocker blocker(slider);
            slider->Initialize(entry.sliderMin, entry.valueMin, entry.sliderMax, entry.valueMax, 0);
            slider->SetValue(d->valuesCleared || !d->textInfo ? 0.0 : ReadField(*d->textInfo, kind, i));
        }
        if (kind == TRANSFORM_WAVE)
            slider->setAccessibleName(tr(WaveSliderName(d->wave->GetWaveType())));
        // The record and waveKind are read when the signal arrives, not captured, so the same
        // slider follows a new SetTextInfo or another variant.
        connect(slider, &AbstractSliderWidget::valueChanging, this, [this, slider, kind, i] {
            if (!d->textInfo)
                return;
            // Choosing a variant leaves the record alone; the first move of the slider claims it.
            // With circle chosen on a record holding 3, that move sets wave to 1 and then stores
            // the strength.
            if (kind == TRANSFORM_WAVE && d->textInfo->rendering.wave != d->waveKind)
                d->textInfo->rendering.wave = d->waveKind;
            WriteField(*d->textInfo, kind, i, slider->GetValue());
            emit sliderValueChanging();
        });
        connect(slider, &AbstractSliderWidget::valueChangeFinished, this,
                &TextTransformationFrame::sliderValueChangeFinished);
        d->sliderLayout->addWidget(slider);
    }
    // Delayed until control returns to the event loop, so listeners hear of the new kind after the
    // current click is handled, including a change of wave variant.
    QTimer::singleShot(0, this, &TextTransformationFrame::transformTypeChanged);
}

void TextTransformationFrame::OnWaveTypeChanged(int type)
{
    // Set even when no wave slider exists, and before the slider is touched, so the next move
    // writes the new variant.
    d->waveKind = EngineWaveKind(WaveType(type));
    const TransformSliderList& sliders = SlidersOf(TRANSFORM_WAVE);
    auto* slider = sliders.empty() ? nullptr : findChild<LinearConversionSlider*>(sliders.front().objectName);
    if (!slider)
        return;
    slider->setAccessibleName(tr(WaveSliderName(type)));
    const QSignalBlocker blocker(slider);
    // The strength is shown only if the record holds this variant. Going from wave to circle shows
    // 0, and going back without moving the slider shows the stored strength again.
    const bool matches = d->textInfo && d->textInfo->rendering.wave == EngineWaveKind(d->wave->GetWaveType());
    slider->SetValue(matches ? d->textInfo->rendering.waveStrength : 0.0);
}

} // namespace Zantro::Varnel::VarnelText
