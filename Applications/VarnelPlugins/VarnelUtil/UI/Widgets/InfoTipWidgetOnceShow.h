#pragma once

#include <VarnelUtil/UI/Widgets/InfoTipWidgetBase.h>

namespace Zantro::Varnel {

// An info tip that hides when the keyboard focus moves to another widget of the application and
// shows itself automatically only once in its life.
class VARNELUTIL_EXPORT InfoTipWidgetOnceShow : public InfoTipWidgetBase
{
    Q_OBJECT

public:
    // A widget whose dynamic property of this name is true takes the focus without closing the tip.
    static const char* const IGNORE_FOCUS_CHANGED_PROPERTY;

    InfoTipWidgetOnceShow(IToolTipProvider* provider, QWidget* parent);
    ~InfoTipWidgetOnceShow() override;

    void SetAncorWidget(QWidget* anchor);

protected:
    void PrepareShow(bool showCheckbox) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace Zantro::Varnel
