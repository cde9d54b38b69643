#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QGraphicsView>

#include <memory>

namespace Zantro::Varnel {

class PipetteWidget;

// One screen of the pipette: a frameless window over the whole screen showing the snapshot taken
// when picking began, with the floating read-out beside the cursor. Colours are read from the
// snapshot, so no translucent window has to lie over the live screen. Exported for tests only.
class VARNELUTIL_EXPORT ScreenView : public QGraphicsView
{
    Q_OBJECT

public:
    // `snapshot` is the screen's picture at its own resolution; a null one gives no samples.
    ScreenView(QGraphicsScene* scene, const QRect& screenGeometry, const QPixmap& snapshot);
    ~ScreenView() override;

    void SetPipetteWidget(PipetteWidget* widget);

signals:
    void finish(bool isAccepted);
    void updateColor(QColor color);

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PlaceWidget(const QPoint& globalPos);
    void Sample(const QPoint& globalPos);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
