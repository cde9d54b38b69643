/*
 * Decides when the tip closes from the application's focusChanged signal instead of its own
 * focus-out event, and marks the tip as seen while a show is being prepared.
 */
#include <VarnelUtil/UI/Widgets/InfoTipWidgetOnceShow.h>

#include <QApplication>
#include <QVariant>

namespace Zantro::Varnel {

const char* const InfoTipWidgetOnceShow::IGNORE_FOCUS_CHANGED_PROPERTY = "ignoreFocusChangedForInfoTip";

InfoTipWidgetOnceShow::InfoTipWidgetOnceShow(IToolTipProvider* provider, QWidget* parent)
    : InfoTipWidgetBase(provider, parent)
{
    ReloadState();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A null widget means nothing in the application has the focus, as when the user switches
        // to another program; the tip then stays open.
        if (!now || now == this || now->property(IGNORE_FOCUS_CHANGED_PROPERTY).toBool())
            return;
        hide();
    });
}

InfoTipWidgetOnceShow::~InfoTipWidgetOnceShow() = default;

void InfoTipWidgetOnceShow::SetAncorWidget(QWidget* anchor)
{
    SetAnchor(anchor);
}

void InfoTipWidgetOnceShow::PrepareShow(bool showCheckbox)
{
    InfoTipWidgetBase::PrepareShow(showCheckbox);
    // In memory only: later automatic shows of this tip are refused, shows on request still work.
    SetDontShow(true);
}

// Left empty so that the inherited handler does not run.
void InfoTipWidgetOnceShow::focusOutEvent(QFocusEvent*) {}

} // namespace Zantro::Varnel
