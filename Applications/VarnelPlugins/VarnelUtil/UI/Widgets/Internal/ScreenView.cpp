/*
 * Paints a screen's snapshot in a graphics view and turns mouse and key input into colour samples.
 * Mouse moves place the read-out and sample; a left release samples once more and finishes with
 * true, while Escape, closing, or losing focus after a key press finishes with false. The scene
 * rectangle is the screen's global geometry, so global cursor positions serve directly as scene
 * coordinates. The view only emits its signals on a pick and leaves closing to the receiver.
 */
#include <VarnelUtil/UI/Widgets/Internal/ScreenView.h>

#include <VarnelUtil/UI/Widgets/PipetteWidget.h>

#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace Zantro::Varnel {

namespace {
// Both sizes are odd so that one cell lies in the middle: 13 / 2 leaves 6 columns on either side,
// 7 / 2 leaves 3 rows.
constexpr int AREA_WIDTH = 13;
constexpr int AREA_HEIGHT = 7;
const QColor EMPTY_BACKGROUND(0, 0, 0, 1);
} // namespace

struct ScreenView::Impl
{
    // Becomes null by itself when the widget is deleted, hence the checks before each use.
    QPointer<PipetteWidget> pipetteWidget;
    // Set by a key press and cleared by a mouse move; a focus loss cancels the pick only while it
    // is set.
    bool lastInputWasKey = false;
    QRect geometry;
    QPixmap snapshot;
    // The same picture as the snapshot, held as an image because single pixels are read from it on
    // each mouse move.
    QImage pixels;

    QGraphicsProxyWidget* Proxy() const { return pipetteWidget ? pipetteWidget->graphicsProxyWidget() : nullptr; }

    // The snapshot pixel under a global point; false off the snapshot.
    bool PixelAt(const QPoint& globalPos, QPoint& pixel) const
    {
        if (pixels.isNull() || geometry.isEmpty())
            return false;
        // Scales from screen units to snapshot pixels: on a screen 1920 wide starting at x = 1920
        // with a snapshot 3840 wide, global x 2020 is local 100 and pixel 200. floor matters left
        // of or above the screen: -0.5 becomes -1 and is rejected, where a plain cast would give 0
        // and pass.
        const QPoint local = globalPos - geometry.topLeft();
        pixel = QPoint(static_cast<int>(std::floor(local.x() * double(pixels.width()) / geometry.width())),
                       static_cast<int>(std::floor(local.y() * double(pixels.height()) / geometry.height())));
        return pixels.rect().contains(pixel);
    }
};

ScreenView::ScreenView(QGraphicsScene* scene, const QRect& screenGeometry, const QPixmap& snapshot)
    : d(std::make_unique<Impl>())
{
    d->geometry = screenGeometry;
    d->snapshot = snapshot;
    d->pixels = snapshot.toImage().convertToFormat(QImage::Format_RGB32);

    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint |
                   Qt::NoDropShadowWindowHint);
    setGeometry(screenGeometry);
    setScene(scene);
    setSceneRect(screenGeometry);
    setMouseTracking(true);
    // With a snapshot the window is opaque: a translucent one turns the screen black where no
    // compositor runs.
    setAttribute(Qt::WA_TranslucentBackground, snapshot.isNull());
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QString plain = "border: none; margin: 0px 0px 0px 0px; padding: 0px 0px 0px 0px;";
    setStyleSheet(plain);
    viewport()->setStyleSheet(plain);
    ensurePolished();
    viewport()->ensurePolished();
    setViewportMargins(0, 0, 0, 0);
    setStyleSheet("background-color: transparent;");
    setBackgroundBrush(EMPTY_BACKGROUND);
}

ScreenView::~ScreenView() = default;

void ScreenView::SetPipetteWidget(PipetteWidget* widget)
{
    d->pipetteWidget = widget;
}

void ScreenView::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (d->snapshot.isNull()) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    painter->drawPixmap(QRectF(d->geometry), d->snapshot, QRectF(d->snapshot.rect()));
}

// Puts the read-out to the upper right of the cursor and flips it at the screen's edges. With a 32
// x 32 cursor picture, dx is 38; for a read-out 210 wide on a screen spanning 0 to 1919, x = 1700
// gives 1738, beyond 1919 - 210 = 1709, so dx becomes -218 and the read-out starts at 1482. The
// top edge is checked last and so wins over the bottom one.
void ScreenView::PlaceWidget(const QPoint& globalPos)
{
    auto* proxy = d->Proxy();
    if (!proxy)
        return;
    const QPixmap cursorPixmap = viewport()->cursor().pixmap();
    int dx = cursorPixmap.width() + 6;
    int dy = -cursorPixmap.height();
    const QRect bounds = scene()->sceneRect().toRect();
    const int w = d->pipetteWidget->width();
    const int h = d->pipetteWidget->height();
    if (globalPos.x() + dx > bounds.right() - w)
        dx = -8 - w;
    if (globalPos.y() + dy > bounds.bottom() - h)
        dy = -h;
    if (globalPos.y() + dy < bounds.top())
        dy = bounds.top() - globalPos.y();
    proxy->setPos(globalPos.x() + dx, globalPos.y() + dy);
}

// Off the snapshot nothing is emitted and the last colour stays. Near an edge the copied area
// keeps its full size, with the part outside the picture left blank.
void ScreenView::Sample(const QPoint& globalPos)
{
    QPoint pixel;
    if (!d->PixelAt(globalPos, pixel))
        return;
    const QColor color = QColor::fromRgb(d->pixels.pixel(pixel));
    // The magnifier's middle cell is the sampled pixel.
    const QPixmap area = QPixmap::fromImage(
        d->pixels.copy(pixel.x() - AREA_WIDTH / 2, pixel.y() - AREA_HEIGHT / 2, AREA_WIDTH, AREA_HEIGHT));
    if (d->pipetteWidget) {
        d->pipetteWidget->SetColor(color);
        d->pipetteWidget->SetScreenArea(area);
    }
    emit updateColor(color);
}

void ScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Sampling first gives receivers the colour under the release point before they hear that
    // picking is over, even if the mouse never moved.
    Sample(event->globalPos());
    emit finish(true);
}

void ScreenView::mouseMoveEvent(QMouseEvent* event)
{
    d->lastInputWasKey = false;
    PlaceWidget(event->globalPos());
    Sample(event->globalPos());
}

void ScreenView::wheelEvent(QWheelEvent* event)
{
    // Taken here so that the base view does not scroll the snapshot away from the screen it
    // covers.
    event->accept();
}

// Keys are not passed to the base view, whose arrow and page keys would scroll.
void ScreenView::keyPressEvent(QKeyEvent* event)
{
    d->lastInputWasKey = true;
    if (event->key() == Qt::Key_Escape)
        emit finish(false);
}

void ScreenView::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
    if (d->lastInputWasKey)
        emit finish(false);
}

void ScreenView::enterEvent(QEvent* event)
{
    QGraphicsView::enterEvent(event);
    if (auto* proxy = d->Proxy())
        proxy->show();
}

void ScreenView::closeEvent(QCloseEvent* event)
{
    hide();
    if (auto* proxy = d->Proxy())
        proxy->hide();
    // Sent on each close, even after an accepted pick, so a receiver can get finish(false) after
    // finish(true).
    emit finish(false);
    QGraphicsView::closeEvent(event);
}

void ScreenView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // A window that bypasses the window manager gets no keyboard focus by itself; without the
    // grab Escape would never arrive. The view shown last (the one under the cursor) keeps it.
    grabKeyboard();
    // Gives the read-out a place and a colour at once, without waiting for the first mouse move.
    const QPoint cursor = QCursor::pos();
    if (cursor.x() >= geometry().left() && cursor.x() <= geometry().right()) {
        PlaceWidget(cursor);
        Sample(cursor);
    }
}

void ScreenView::hideEvent(QHideEvent* event)
{
    // Another view shown later may hold the grab by now, and it must not lose it.
    if (keyboardGrabber() == this)
        releaseKeyboard();
    QGraphicsView::hideEvent(event);
}

} // namespace Zantro::Varnel
