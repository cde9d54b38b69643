#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QFrame>
#include <QPointer>

namespace Zantro::Varnel {

// A frame that keeps itself next to an anchor widget anywhere in the window: it is placed again
// whenever the anchor moves or is resized and whenever it is shown.
class VARNELUTIL_EXPORT WidgetWithArrowBase : public QFrame
{
public:
    // Sets of Position bits (Bottom 1, Top 2, Left 4, Right 8): the point on the anchor, and
    // the point of the frame put on it.
    struct PositionSettings
    {
        int anchorCorner = 0;
        int widgetCorner = 0;
    };

    explicit WidgetWithArrowBase(QWidget* parent);
    ~WidgetWithArrowBase() override;

    // Takes effect at the next placement.
    virtual void UpdatePositionSettings(PositionSettings settings);
    virtual void SetAnchorWidget(QWidget* anchor);
    void SetOffset(const QPoint& offset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    virtual void UpdatePosition();
    QRect MapRectToParent(const QWidget* widget) const;

    QPointer<QWidget> anchor_;
    PositionSettings settings_;
    QPoint offset_;
};

} // namespace Zantro::Varnel
