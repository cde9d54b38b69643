#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QScrollArea>

class QAbstractScrollArea;

namespace Zantro::Varnel {

// The scroll area of a tool panel's column: it scrolls up and down only and is never narrower than
// what it shows can be (its least width when the area resizes it, its width when it does not),
// with room for the vertical bar. A narrow window then takes the room from the canvas; otherwise
// the column would cut the panel's controls at its edge, with no bar to reach them.
class VARNELUTIL_EXPORT VerticalScrollArea : public QScrollArea
{
public:
    explicit VerticalScrollArea(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    // What it shows asks for a new size through the viewport.
    bool viewportEvent(QEvent* event) override;
};

// The least width of `area`, scrolling up and down only, that shows `content` pixels wide whole:
// its frame, and room for the vertical bar whether it shows or not, so that its coming does not
// cut the rows.
VARNELUTIL_EXPORT int WidthScrollingDownOnly(const QAbstractScrollArea& area, int content);

} // namespace Zantro::Varnel
