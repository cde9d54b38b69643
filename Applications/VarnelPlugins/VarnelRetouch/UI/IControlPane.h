#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace Zantro::Varnel::VarnelRetouch {

// The pane of a retouch's mode buttons, one per paint mode, which the settings panel places in
// its brush area and the paint tool files under the modes.
class IControlPane : public QWidget
{
public:
    using Buttons = std::vector<QPointer<QAbstractButton>>;

    // In paint-mode order.
    virtual Buttons GetButtons() const = 0;
    virtual QPointer<QAbstractButton> GetCurrentButton() const = 0;
    // Makes the current mode take effect.
    virtual void ActivateCurrentButton() = 0;
    // The first mode becomes current again (nothing is clicked).
    virtual void ResetCurrentButton() = 0;
    // A single mode needs no choice.
    virtual bool ShouldBeShown() const { return GetButtons().size() > 1; }
};

} // namespace Zantro::Varnel::VarnelRetouch
