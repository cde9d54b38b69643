#pragma once

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>

namespace Zantro::Varnel {

// The one-line slider widget: caption, slider and spin box side by side, each in its own room;
// caption and spin box share one hover state.
class VARNELUTIL_EXPORT CompactSliderWidget : public AbstractSliderWidget
{
    Q_OBJECT

public:
    explicit CompactSliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    bool event(QEvent* event) override;

private:
    void ChangeLayoutToHorizontal() override;
    void SetStateCustomHover(bool hovered);
};

} // namespace Zantro::Varnel
