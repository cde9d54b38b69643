#pragma once

#include <QWidget>

namespace Zantro::Varnel {

namespace detail {

// An invisible stand-in in a tab chain: the focus it gains goes on to the target.
template <typename Widget, void (*Action)(Widget*)>
class FocusForwarder : public QWidget
{
public:
    explicit FocusForwarder(Widget* target) : QWidget(target->parentWidget()), target_(target)
    {
        setFocusPolicy(Qt::WheelFocus);
        setFixedSize(0, 0);
    }

protected:
    void focusInEvent(QFocusEvent*) override
    {
        target_->setFocus(Qt::OtherFocusReason);
        Action(target_);
    }

private:
    Widget* target_;
};

template <typename Widget>
void SelectAll(Widget* widget)
{
    widget->selectAll();
}

template <typename Widget>
void DoNothing(Widget*)
{}

} // namespace detail

template <typename Widget>
using FocusForwarderSelect = detail::FocusForwarder<Widget, &detail::SelectAll<Widget>>;

template <typename Widget>
using FocusForwarderSimple = detail::FocusForwarder<Widget, &detail::DoNothing<Widget>>;

} // namespace Zantro::Varnel
