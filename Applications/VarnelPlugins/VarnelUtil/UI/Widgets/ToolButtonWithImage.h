#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QMargins>
#include <QPixmap>
#include <QToolButton>

#include <vector>

namespace Zantro::Varnel {

// A checkable tool button that paints a grid of pictures (thumbnails of an effect or a
// background) under or over its styled look, optionally scaled to the cell size and centred.
class VARNELUTIL_EXPORT ToolButtonWithImage : public QToolButton
{
    Q_OBJECT

public:
    // The flags are not used.
    explicit ToolButtonWithImage(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ToolButtonWithImage() override;

    // Drops every picture.
    void SetupGrid(unsigned rows, unsigned columns, const QMargins& margins, int spacing);
    // Outside the grid: ignored.
    virtual void SetPreview(const QPixmap& pixmap, unsigned row, unsigned column);
    // One cell.
    QSize GetPreviewSize() const;

    void SetAutoScalePreview(bool scale);
    // Centres the first picture; the centring margins stay until the next SetupGrid.
    void SetCenteredPreview(bool centered);
    // True: the style sheet's look lies over the pictures.
    void SetPaintBeforeStyling(bool before);
    void SetDisableStateOpacity(double opacity);

signals:
    void hoverEnter();
    void hoverLeave();
    void doubleClicked();
    void buttonSizeMuchMorePreviewSize();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawPreviews();
    void ScalePreviews();
    void CenteredPreviews();

    QMargins margins;
    int spacing = 0;
    int rows = 1;
    int columns = 1;
    std::vector<std::vector<QPixmap>> previews;
    bool paintBeforeStyling = true;
    bool autoScalePreview = false;
    bool centeredPreview = false;
};

} // namespace Zantro::Varnel
