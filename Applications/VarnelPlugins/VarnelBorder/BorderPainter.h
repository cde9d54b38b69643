#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <Paramstore/CropInfo.h>

#include <QRectF>

#include <cstdint>
#include <functional>
#include <memory>

class QColor;
class QGraphicsView;
class QPainter;
class QPainterPath;

namespace Zantro::PictureCore {
class BorderInfo;
}

namespace Zantro::Varnel::VarnelBorder {

// Draws one border style around (or inside) an image rectangle. The style comes from the
// description's renderingType; each style registers its creator when the library loads.
class VARNELBORDER_EXPORT BorderPainter
{
public:
    // How far the border reaches outside the image on each side.
    using Margins = CropInfoF;

    using Creator = std::function<std::unique_ptr<BorderPainter>(const QGraphicsView*, const PictureCore::BorderInfo&)>;

    // `info` is kept by reference: the caller keeps it alive and may change it in place.
    BorderPainter(const QGraphicsView* view, const PictureCore::BorderInfo& info);
    BorderPainter(const BorderPainter&) = delete;
    BorderPainter& operator=(const BorderPainter&) = delete;
    virtual ~BorderPainter();

    virtual bool IsInside() const;
    virtual Margins GetMargins(const QRectF& image) const;
    // Leaves the painter's pen, brush and transform changed: callers save and restore it.
    virtual void Paint(QPainter* painter, const QRectF& image) const = 0;

    static void Register(int renderingType, Creator creator);
    // A type no style is registered for gets a painter that draws nothing.
    static std::unique_ptr<BorderPainter> Create(const QGraphicsView* view, const PictureCore::BorderInfo& info);

    // While set, paths stay in the caller's coordinates (the engine renders).
    void SetRenderingStarted(bool started);

    QRectF OuterRect(const QRectF& image) const;
    double CornerRadius(const QRectF& r) const;
    double MainWidth(const QRectF& r) const;
    double ExtraWidth(const QRectF& r) const;

    static QColor ToQColor(std::uint32_t color);
    static std::uint32_t FromQColor(const QColor& color);
    static QPainterPath Rounded(const QRectF& r, double radius);

protected:
    const PictureCore::BorderInfo& Info() const { return *info; }
    static void SetRenderHints(QPainter* painter);
    void SetupPainter(QPainter* painter, const QColor& color) const;
    void MapToView(QPainterPath& path) const;
    // The pen of the line styles: never thinner than one pixel; the brush stays.
    void SetupLinePen(QPainter* painter, const QRectF& image) const;
    // Fills OuterRect minus `hole`, both mapped to the view.
    void FillFrame(QPainter* painter, const QRectF& image, QPainterPath hole) const;

private:
    const QGraphicsView* view;
    const PictureCore::BorderInfo* info;
    bool renderingStarted = false;
};

// Registers a style from a static object of its translation unit.
template <typename Impl>
struct BorderPainterRegistration
{
    explicit BorderPainterRegistration(int renderingType)
    {
        BorderPainter::Register(renderingType, [](const QGraphicsView* view, const PictureCore::BorderInfo& info) {
            return std::unique_ptr<BorderPainter>(new Impl(view, info));
        });
    }
};

} // namespace Zantro::Varnel::VarnelBorder
