#pragma once

#include <VarnelUtil/UI/Widgets/GifLabel.h>

#include <QPointer>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// A step card's animation with a play mark on top that disappears while the animation runs
// under the pointer.
class GifLabelWithPlayIcon : public GifLabel
{
    Q_OBJECT

public:
    explicit GifLabelWithPlayIcon(QWidget* parent = nullptr);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<QLabel> playLabel;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
