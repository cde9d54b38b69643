#include <VarnelUtil/UI/Widgets/CompactSliderWidget.h>

#include <VarnelUtil/UI/Widgets/ClickSlider.h>
#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/InfoTipWidgetOnceShow.h>
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <Interfaces/PropertyConstants.h>
#include <ZQtUtil/WidgetStyle.h>

#include <QEvent>
#include <QHBoxLayout>

namespace Zantro::Varnel {

CompactSliderWidget::CompactSliderWidget(QWidget* parent, Qt::WindowFlags flags) : AbstractSliderWidget(parent, flags)
{
    setProperty("horizontalLayout", true);
    Label()->installEventFilter(this);
    // Typing a value must not close a show-once info tip that explains this slider.
    SpinBox()->setProperty(InfoTipWidgetOnceShow::IGNORE_FOCUS_CHANGED_PROPERTY, true);
}

void CompactSliderWidget::ChangeLayoutToHorizontal()
{
    // Caption, track and value each keep their own room: a click on the caption never reaches
    // the track.
    AbstractSliderWidget::ChangeLayoutToHorizontal();
    Label()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    Label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (auto* row = qobject_cast<QHBoxLayout*>(layout())) {
        row->setSpacing(8);
        row->setStretchFactor(Slider()->parentWidget(), 1);
    }
}

bool CompactSliderWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        SetStateCustomHover(true);
    else if (event->type() == QEvent::Leave)
        SetStateCustomHover(false);
    return AbstractSliderWidget::event(event);
}

void CompactSliderWidget::SetStateCustomHover(bool hovered)
{
    const QString value = hovered ? "true" : "false";
    Util::ApplyWidgetStyle(Label(), value, PropertyConstants::HOVERED);
    Util::ApplyWidgetStyle(SpinBox(), value, PropertyConstants::HOVERED);
}

} // namespace Zantro::Varnel
