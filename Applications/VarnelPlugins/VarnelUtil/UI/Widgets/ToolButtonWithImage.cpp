/*
 * Paints a grid of pixmaps in the same paint event as the button's styled look. SetPreview stores
 * the originals; DrawPreviews scales and centres them as asked, draws them and puts the originals
 * back. GetPreviewSize derives the cell from the current button size, margins and spacing, and
 * both the scaling and the drawing rely on it. Hover, double-click and resize events go out as
 * signals.
 */
#include <VarnelUtil/UI/Widgets/ToolButtonWithImage.h>

#include <VarnelUtil/UI/StyleFix.h>

#include <QMouseEvent>
#include <QPainter>

namespace Zantro::Varnel {

namespace {
constexpr double DISABLED_OPACITY = 1.0 / 3.0;
}

ToolButtonWithImage::ToolButtonWithImage(QWidget* parent, Qt::WindowFlags) : QToolButton(parent)
{
    setCheckable(true);
    StyleFix::Instance().TrackOpacity(this, DISABLED_OPACITY);
    SetupGrid(1, 1, QMargins(0, 0, 0, 0), 0);
}

ToolButtonWithImage::~ToolButtonWithImage() = default;

void ToolButtonWithImage::SetupGrid(unsigned newRows, unsigned newColumns, const QMargins& newMargins, int newSpacing)
{
    previews.assign(newRows, std::vector<QPixmap>(newColumns));
    margins = newMargins;
    spacing = newSpacing;
    rows = static_cast<int>(newRows);
    columns = static_cast<int>(newColumns);
}

void ToolButtonWithImage::SetPreview(const QPixmap& pixmap, unsigned row, unsigned column)
{
    // The row test comes first because it guards the index used in the column test.
    if (row >= previews.size() || column >= previews[row].size())
        return;
    previews[row][column] = pixmap;
    update();
}

// What margins and gaps leave of the button, split by integer division: a width of 100 with 10
// left and right, 3 columns and spacing 5 gives (100 - 10 - 20) / 3 = 23. A very small button can
// yield zero or negative sizes.
QSize ToolButtonWithImage::GetPreviewSize() const
{
    if (rows <= 0 || columns <= 0)
        return QSize();
    return QSize((width() - (columns - 1) * spacing - margins.right() - margins.left()) / columns,
                 (height() - (rows - 1) * spacing - margins.bottom() - margins.top()) / rows);
}

void ToolButtonWithImage::SetAutoScalePreview(bool scale)
{
    autoScalePreview = scale;
}

void ToolButtonWithImage::SetCenteredPreview(bool centered)
{
    centeredPreview = centered;
}

void ToolButtonWithImage::SetPaintBeforeStyling(bool before)
{
    paintBeforeStyling = before;
}

void ToolButtonWithImage::SetDisableStateOpacity(double opacity)
{
    StyleFix::Instance().TrackOpacity(this, opacity);
}

void ToolButtonWithImage::paintEvent(QPaintEvent* event)
{
    if (paintBeforeStyling) {
        DrawPreviews();
        QToolButton::paintEvent(event);
    } else {
        QToolButton::paintEvent(event);
        DrawPreviews();
    }
}

void ToolButtonWithImage::DrawPreviews()
{
    // The copy is cheap, since pixmaps share their data implicitly. Without it a later repaint
    // would scale an already scaled picture and lose detail.
    const auto kept = previews;
    if (autoScalePreview)
        ScalePreviews();
    if (centeredPreview)
        CenteredPreviews();
    QPainter painter(this);
    const QSize cell = GetPreviewSize();
    for (std::size_t i = 0; i < previews.size(); ++i)
        for (std::size_t j = 0; j < previews[i].size(); ++j)
            if (!previews[i][j].isNull())
                painter.drawPixmap(margins.left() + static_cast<int>(j) * (cell.width() + spacing),
                                   margins.top() + static_cast<int>(i) * (cell.height() + spacing), previews[i][j]);
    previews = kept;
}

void ToolButtonWithImage::ScalePreviews()
{
    // With no positive cell size the pictures keep their own size.
    const QSize cell = GetPreviewSize();
    if (cell.width() <= 0 || cell.height() <= 0)
        return;
    for (auto& row : previews)
        for (auto& picture : row)
            if (!picture.isNull())
                picture = picture.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ToolButtonWithImage::CenteredPreviews()
{
    if (previews.empty() || previews[0].empty())
        return;
    // Runs after the scaling, so it measures the picture as drawn: 40 pixels wide in a button of
    // 100 gives a left margin of 30.
    const QPixmap& first = previews[0][0];
    margins = QMargins((width() - first.width()) / 2, (height() - first.height()) / 2, 0, 0);
}

void ToolButtonWithImage::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    emit hoverEnter();
}

void ToolButtonWithImage::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    emit hoverLeave();
}

void ToolButtonWithImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void ToolButtonWithImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Sent at each resize while scaling is on and the first cell holds a picture; no sizes are
    // compared.
    if (autoScalePreview && !previews.empty() && !previews[0].empty() && !previews[0][0].isNull())
        emit buttonSizeMuchMorePreviewSize();
}

} // namespace Zantro::Varnel
