#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <ConfIface/FrameInfo.h>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::PictureCore {
class TranscalableImageInfo;
}

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel::VarnelCollage {

using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

// What one cell shows: its photo, scaled to cover the cell times the placement's scaling, and
// the point of it at the cell's middle. The Make* operations return new placements for the
// engine and leave the helper as it is; the engine's answer comes back through Update.
class VARNELCOLLAGE_EXPORT ICollageImageHelper
{
public:
    virtual ~ICollageImageHelper();
    virtual PictureCore::TranscalableImageInfo& GetInfo() = 0;
    virtual const PictureCore::TranscalableImageInfo& GetInfo() const = 0;
    virtual const PictureCore::TranscalableImageInfo& GetImageInfo() const = 0;
    virtual bool HasImage() const = 0;
    virtual PictureCore::TranscalableImageInfo MakeInfoForFrame(const Frame& frame) const = 0;
    virtual PictureCore::TranscalableImageInfo MakeScaledInfo(double scaling) const = 0;
    virtual PictureCore::TranscalableImageInfo MakeRotatedInfo(bool clockwise) const = 0;
    virtual PictureCore::TranscalableImageInfo MakeFlippedInfo(bool horizontal) const = 0;
    virtual QRectF GetCellRect() const = 0;
    virtual QRectF GetImageRect() const = 0;
    virtual QImage GetImage() const = 0;
    virtual QImage RenderImage(const QRectF& cell) const = 0;
    virtual QPointF GetCenterForScale(double scaling) const = 0;
    virtual Frame& GetFrame() = 0;
    virtual void Update(const PictureCore::TranscalableImageInfo& info, const Frame& frame, bool frameChanged) = 0;
    virtual void SetCellRect(const QRectF& cell, const QColor& background) = 0;
    virtual void MoveCenter(const QPointF& delta) = 0;
};

class VARNELCOLLAGE_EXPORT CollageImageHelper : public ICollageImageHelper
{
public:
    // Throws std::runtime_error when the effect factory has no resizer.
    CollageImageHelper();
    ~CollageImageHelper() override;

    PictureCore::TranscalableImageInfo& GetInfo() override;
    const PictureCore::TranscalableImageInfo& GetInfo() const override;
    const PictureCore::TranscalableImageInfo& GetImageInfo() const override;
    bool HasImage() const override;
    PictureCore::TranscalableImageInfo MakeInfoForFrame(const Frame& frame) const override;
    PictureCore::TranscalableImageInfo MakeScaledInfo(double scaling) const override;
    PictureCore::TranscalableImageInfo MakeRotatedInfo(bool clockwise) const override;
    PictureCore::TranscalableImageInfo MakeFlippedInfo(bool horizontal) const override;
    QRectF GetCellRect() const override;
    QRectF GetImageRect() const override;
    QImage GetImage() const override;
    QImage RenderImage(const QRectF& cell) const override;
    QPointF GetCenterForScale(double scaling) const override;
    Frame& GetFrame() override;
    void Update(const PictureCore::TranscalableImageInfo& info, const Frame& frame, bool frameChanged) override;
    void SetCellRect(const QRectF& cell, const QColor& background) override;
    void MoveCenter(const QPointF& delta) override;

    // The size of a w x h photo covering the cell at scaling, the longer side cropped.
    static Conf::FrameInfo CoverSize(std::uint32_t width, std::uint32_t height, const QRectF& cell, double scaling);

private:
    QPointF Clamped(QPointF centre, const QRectF& image) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
