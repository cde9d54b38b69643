/*
 * Joins a slider and a spin box that both hold the visible value, and converts to and from the
 * caller's logical value. No logical value is stored: it is computed from the slider position
 * through the current SliderRange. User input reaches the slider, directly or through the spin
 * box, and leaves as valueChanging(), while the start and finish signals are relayed from the base
 * class. SetConstraint() and SetValue() block the signals of both controls; ApplyVisibleValue()
 * leaves them on to play a whole gesture.
 */
#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>

#include <VarnelUtil/UI/Widgets/ClickSlider.h>
#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/FocusForwarder.h>
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <Interfaces/PropertyConstants.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>

#include <cmath>

namespace Zantro::Varnel {

namespace {

// The slot in the form the SLOT() macro gives it. The compiler sees plain text, so a change to the
// name or parameter of ChangeValue must be repeated here.
const char* const kChangeValueSlot = "1ChangeValue(bool)";

// Logical and visible bounds of a slider widget; replaced whole, never edited in place.
struct SliderRange
{
    // Without a visible range of its own the visible bounds copy the logical ones, and the mapping
    // changes nothing.
    SliderRange(int min_, int max_, bool useVisible, int visibleMin_, int visibleMax_)
        : min(min_), max(max_), visibleMin(useVisible ? visibleMin_ : min_),
          visibleMax(useVisible ? visibleMax_ : max_), hasVisibleRange(useVisible), visibleMinF(visibleMin),
          visibleMaxF(visibleMax), minF(min), maxF(max)
    {}

    // Divides by the logical span, so min and max must differ; SetConstraint() turns equal bounds
    // away. With logical -100 to 100 shown as 0 to 100, logical 50 gives 150 * 100 / 200 + 0 = 75.
    // With logical 0 to 100 shown as 100 to 0, 30 becomes 70.
    int ToVisible(int logical) const
    {
        return static_cast<int>(
            std::lround((logical - minF) * (visibleMaxF - visibleMinF) / (maxF - minF) + visibleMinF));
    }

    // Undoes ToVisible() only up to rounding: with logical -100 to 100 shown as 0 to 100, 51 maps
    // to 75.5, is shown as 76 and reads back as 52.
    int ToLogical(int visible) const
    {
        return static_cast<int>(
            std::lround((visible - visibleMinF) * (maxF - minF) / (visibleMaxF - visibleMinF) + minF));
    }

    // Members are initialised in the order declared here, and the double copies read the integers,
    // so they must stay below them.
    int min;
    int max;
    int visibleMin;
    int visibleMax;
    bool hasVisibleRange;
    double visibleMinF;
    double visibleMaxF;
    double minF;
    double maxF;
};

// Silences two objects for its lifetime. The earlier state is put back, not simply cleared, so an
// object that was already blocked stays blocked.
class SignalBlock
{
public:
    SignalBlock(QObject* first, QObject* second)
        : first_(first), second_(second), firstWas_(first->blockSignals(true)), secondWas_(second->blockSignals(true))
    {}
    ~SignalBlock()
    {
        second_->blockSignals(secondWas_);
        first_->blockSignals(firstWas_);
    }

private:
    QObject* first_;
    QObject* second_;
    bool firstWas_;
    bool secondWas_;
};

} // namespace

struct AbstractSliderWidget::Impl
{
    QGridLayout* gridLayout = nullptr;
    ClickableLabel* label = nullptr;
    QFrame* frame = nullptr;
    ClickSlider* slider = nullptr;
    ValidationSpinBox* spinBox = nullptr;
    SliderRange range{0, 100, false, 0, 100};
};

AbstractSliderWidget::AbstractSliderWidget(QWidget* parent, Qt::WindowFlags flags)
    : AbstractSliderFrame(parent, flags), d(std::make_unique<Impl>())
{
    if (objectName().isEmpty())
        setObjectName("AbstractSliderWidget");
    resize(145, 44);

    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* label = new ClickableLabel(this);
    label->setObjectName("label");
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    label->setLineWidth(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(0);
    grid->addWidget(label, 0, 0, 1, 2);

    auto* frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    auto* frameLayout = new QGridLayout(frame);
    frameLayout->setObjectName("gridLayout_5");
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* slider = new ClickSlider(frame);
    slider->setObjectName("slider");
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    slider->setRange(0, 100);
    slider->setOrientation(Qt::Horizontal);
    slider->QObject::setProperty(PropertyConstants::UI_INTERACTION, true);
    frameLayout->addWidget(slider, 0, 0);
    grid->addWidget(frame, 1, 0);

    auto* spinBox = new ValidationSpinBox(this);
    spinBox->setObjectName("spinBox");
    spinBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spinBox->setMaximum(100);
    grid->addWidget(spinBox, 1, 1);

    // The two controls drive each other; this ends after one round because setValue() with the
    // current value emits nothing.
    connect(spinBox, qOverload<int>(&QSpinBox::valueChanged), slider, &ClickSlider::setValue);
    connect(slider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);

    d->gridLayout = grid;
    d->label = label;
    d->frame = frame;
    d->slider = slider;
    d->spinBox = spinBox;

    // Connected after the spin box, so the box already shows the new number when valueChanging()
    // goes out.
    connect(
        slider, &QSlider::valueChanged, slider,
        [this](int visible) { emit valueChanging(d->range.ToLogical(visible)); }, Qt::DirectConnection);
    // Renaming the widget to Gamma gives spinBoxGamma and sliderGamma. The default name was set
    // before this connection, so it does not change the inner names.
    connect(
        this, &QObject::objectNameChanged, this,
        [this](const QString& name) {
            d->spinBox->setObjectName("spinBox" + name);
            d->slider->setObjectName("slider" + name);
        },
        Qt::DirectConnection);

    SetupUI(spinBox, slider);
    d->range = SliderRange(slider->minimum(), slider->maximum(), false, 0, 0);
    // This class declares signals of the same names, which hide those of the base; without the
    // relay, gestures the base detects would not reach listeners of these.
    connect(this, &AbstractSliderFrame::valueChangeStarted, this, &AbstractSliderWidget::valueChangeStarted);
    connect(this, &AbstractSliderFrame::valueChangeFinished, this, &AbstractSliderWidget::valueChangeFinished);
}

AbstractSliderWidget::~AbstractSliderWidget() = default;

// With a separate visible range the slider keeps its visible position, not its logical value: at
// 50 in a visible 0 to 100, going from logical 0 to 100 to logical 0 to 200 turns GetValue() from
// 50 into 100.
AbstractSliderWidget* AbstractSliderWidget::SetConstraint(int min, int max)
{
    if (min == max)
        return this;
    // Style properties set on this widget are handed to the inner slider here, so this call only
    // picks up those set before it.
    const QString fillType = property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString();
    if (!fillType.isEmpty())
        Util::ApplyWidgetStyle(d->slider, fillType, ClickSlider::SLIDER_FILL_TYPE_TAG);
    const QVariant fillColor = property(PropertyConstants::FILL_COLOR);
    if (fillColor.isValid())
        Util::ApplyWidgetStyle(d->slider, fillColor.toString(), PropertyConstants::FILL_COLOR);

    // New bounds can clamp the current value; with signals blocked that does not go out as
    // valueChanging().
    SignalBlock block(d->slider, d->spinBox);
    const SliderRange& old = d->range;
    d->range = SliderRange(min, max, old.hasVisibleRange, old.visibleMin, old.visibleMax);
    ApplyVisibleBounds();
    return this;
}

void AbstractSliderWidget::SetVisibleConstraint(int min, int max)
{
    if (min == max)
        return;
    // The logical bounds stay, and later SetConstraint() calls carry this visible range over.
    d->range = SliderRange(d->range.min, d->range.max, true, min, max);
    ApplyVisibleBounds();
}

void AbstractSliderWidget::ApplyVisibleBounds()
{
    const SliderRange& range = d->range;
    // A reversed visible range is shown low to high; the mapping keeps the direction.
    const int low = std::min(range.visibleMin, range.visibleMax);
    const int high = std::max(range.visibleMin, range.visibleMax);
    d->slider->setMinimum(low);
    d->slider->setMaximum(high);
    d->spinBox->setMinimum(low);
    d->spinBox->setMaximum(high);
}

AbstractSliderWidget* AbstractSliderWidget::SetValue(int value)
{
    SignalBlock block(d->slider, d->spinBox);
    const int visible = d->range.ToVisible(value);
    // With signals blocked the controls do not update each other, so both are set. They clamp a
    // value outside their bounds: 130 in 0 to 100 becomes 100.
    d->slider->setValue(visible);
    d->spinBox->setValue(visible);
    return this;
}

int AbstractSliderWidget::GetValue() const
{
    return d->range.ToLogical(d->slider->value());
}

int AbstractSliderWidget::GetVisibleValue() const
{
    return d->slider->value();
}

AbstractSliderWidget* AbstractSliderWidget::SetPageStep(int step)
{
    d->slider->setPageStep(step);
    return this;
}

int AbstractSliderWidget::PageStep() const
{
    return d->slider->pageStep();
}

void AbstractSliderWidget::SetPercentMode(bool on)
{
    if (on)
        d->spinBox->setSuffix("%");
}

void AbstractSliderWidget::SetIncreaseEventName(const QString& eventName, bool enable)
{
    if (enable)
        Util::ObjectsConnector::registerReceiver(eventName, this, kChangeValueSlot, false);
    else
        Util::ObjectsConnector::unregisterReceiver(eventName, this, kChangeValueSlot);
}

// Sets both ways forward: nextSpinBox for Enter, handled in the base class's event filter, and
// Qt's tab order for Tab. Returning next lets calls chain from slider to slider.
AbstractSliderWidget* AbstractSliderWidget::SetTabOrderNext(AbstractSliderWidget* next)
{
    nextSpinBox = next->d->spinBox;
    setTabOrder(d->spinBox, next->d->spinBox);
    return next;
}

AbstractSliderWidget* AbstractSliderWidget::SetTabOrderPrev(AbstractSliderWidget* prev)
{
    auto* forwarder = new FocusForwarderSelect<QAbstractSpinBox>(prev->d->spinBox);
    // Put the forwarder right before this spin box: it takes the spin box's place and the spin box
    // follows it.
    QWidget* before = d->spinBox->previousInFocusChain();
    if (before && before != d->spinBox)
        setTabOrder(before, forwarder);
    setTabOrder(forwarder, d->spinBox);
    return this;
}

void AbstractSliderWidget::SetTabOrderLast(AbstractSliderWidget* first)
{
    auto* forwarder = new FocusForwarderSelect<QAbstractSpinBox>(first->d->spinBox);
    setTabOrder(d->spinBox, forwarder);
}

// Hides the non-virtual QWidget method; a call through a QWidget pointer sets the name but does
// not update the caption.
void AbstractSliderWidget::setAccessibleName(const QString& name)
{
    QFrame::setAccessibleName(name);
    UpdateCaption();
}

void AbstractSliderWidget::SetAccessibleName(const QString& name)
{
    setAccessibleName(name);
}

void AbstractSliderWidget::UpdateCaption()
{
    // The accessible name stays untranslated and serves as the translation key, so the caption can
    // be made again after a language change.
    d->label->setText(tr(accessibleName().toUtf8().constData()));
}

// Hides the QObject method, so this routing works only for calls through this type. The
// horizontalLayout property is also stored on this widget, the interaction property on the slider
// alone.
bool AbstractSliderWidget::setProperty(const char* name, const QVariant& value)
{
    if (qstrcmp(name, "horizontalLayout") == 0 && value.toBool())
        ChangeLayoutToHorizontal();
    if (qstrcmp(name, PropertyConstants::UI_INTERACTION) == 0)
        return d->slider->QObject::setProperty(name, value);
    return QObject::setProperty(name, value);
}

void AbstractSliderWidget::ChangeLayoutToHorizontal()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Direct children only: the slider stays inside its frame and moves with it.
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        if (QLayout* old = layout())
            old->removeWidget(child);
        row->addWidget(child, 0);
    }
    // A widget that already has a layout does not accept another, so the old one goes first;
    // deleting it leaves the widgets alive. From here on GridLayout() returns null.
    delete layout();
    setLayout(row);
    d->gridLayout = nullptr;
    d->label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AbstractSliderWidget::changeEvent(QEvent* event)
{
    AbstractSliderFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->label->clear();
        UpdateCaption();
    }
}

void AbstractSliderWidget::ApplySliderValue(int value)
{
    ApplyVisibleValue(d->range.ToVisible(value));
}

void AbstractSliderWidget::ApplyVisibleValue(int visible)
{
    // Dropping the focus first lets an edit in the spin box be taken and its gesture finish before
    // this one starts. valueChanging() comes in between only if the slider value really changes.
    clearFocus();
    emit valueChangeStarted();
    d->slider->setValue(visible);
    emit valueChangeFinished();
}

// A hidden slider ignores the event. With logical 0 to 1000 shown as 0 to 100 and a single step of
// 1, one call moves the logical value by 10.
void AbstractSliderWidget::ChangeValue(bool increase)
{
    if (!d->slider->isVisible())
        return;
    // The step is taken in the units the user sees, whatever the logical range.
    const int step = d->slider->singleStep();
    ApplyVisibleValue(d->slider->value() + (increase ? step : -step));
}

const QWidget* AbstractSliderWidget::GetWidget() const
{
    return this;
}

QWidget* AbstractSliderWidget::GetWidget()
{
    return this;
}

ClickableLabel* AbstractSliderWidget::Label() const
{
    return d->label;
}

ClickSlider* AbstractSliderWidget::Slider() const
{
    return d->slider;
}

ValidationSpinBox* AbstractSliderWidget::SpinBox() const
{
    return d->spinBox;
}

QGridLayout* AbstractSliderWidget::GridLayout() const
{
    return d->gridLayout;
}

} // namespace Zantro::Varnel
