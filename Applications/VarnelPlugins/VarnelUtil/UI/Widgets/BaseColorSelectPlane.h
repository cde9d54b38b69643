#pragma once

#include <VarnelUtil/UI/Widgets/IColorSelectPlane.h>

#include <QLabel>

#include <memory>
#include <utility>

namespace Zantro::Varnel {

// A label showing a picture of colours at its own size; the pixel under the selection point is the
// colour. Subclasses map clicks and colours to points.
class VARNELUTIL_EXPORT BaseColorSelectPlane : public QLabel, public IColorSelectPlane
{
    Q_OBJECT

public:
    BaseColorSelectPlane();
    explicit BaseColorSelectPlane(QWidget* parent);
    ~BaseColorSelectPlane() override;

    void SetColorPixmap(const QPixmap& pixmap) override;
    void SetSelectPixmap(const QPixmap& pixmap) override;
    QColor GetColor() const override;
    void SetColor(const QColor& color) override;

signals:
    void colorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    virtual QPoint PosClickToPosSelection(const QPoint& click) const = 0;
    virtual std::pair<QPoint, bool> FindPointWithColor(const QColor& color) const = 0;

    // Selects the point for a position and reports its colour; positions off the picture are ignored.
    void UpdateSelectionImpl(const QPoint& position);
    QSize PictureSize() const;

private:
    QColor GetColorImpl(const QPoint& point) const;
    void DrawSelection();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
