#pragma once

#include <VarnelUtil/UI/Widgets/AbstractSliderWidget.h>

namespace Zantro::Varnel {

// A slider widget whose every move makes the paint tools re-read their settings, so a brush follows
// the slider while it is dragged.
class VARNELUTIL_EXPORT NamedSliderWidget : public AbstractSliderWidget
{
    Q_OBJECT

public:
    explicit NamedSliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~NamedSliderWidget() override;
};

} // namespace Zantro::Varnel
