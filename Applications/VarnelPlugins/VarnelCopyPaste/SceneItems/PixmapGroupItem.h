#pragma once

#include <VarnelCopyPaste/VarnelCopyPasteExport.h>

#include <VarnelDrawingTools/SceneItems/PixmapGroupItemBase.h>

#include <VarnelUtil/DrawingTools/ITransBoundable.h>

#include <PictureCore/PixmapInfo.h>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Varnel::VarnelCopyPaste {

// The canvas item of a pending paste: mirrors one pixmap shape of the engine, draws its picture
// with the shape's rounding, outline, drop shadow and opacity, moves, resizes and rotates with
// the base's handles, shrinks a fresh paste that does not fit the canvas, and merges the picture
// into the photo on ApplyPaste.
class VARNELCOPYPASTE_EXPORT PixmapGroupItem : public VarnelDrawingTools::PixmapGroupItemBase, public ITransBoundable
{
    Q_OBJECT

public:
    PixmapGroupItem(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer, const PictureCore::PixmapInfo& info,
                    QGraphicsItem* parent = nullptr);
    ~PixmapGroupItem() override;

    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;
    void SetViewScale(double scale) override;
    // A hidden item is closed already: closing again would commit a second time.
    void Close() override;

    QColor GetPadColor() const override;
    bool IsInside() const override;
    bool HasRegion() const override;
    QRegion GetRegion() const override;
    QRectF GetTransBoundRect() const override;

    // Merges the picture, as shown, into the photo. Other scene items are hidden meanwhile and
    // shown again whatever the engine answers; its failure is reported through statisticError.
    void ApplyPaste();
    // The picture as last set, before rounding.
    QPixmap GetSource() const;

signals:
    void copyFrameToClipboard(const boost::intrusive_ptr<const Proc::IDataVideo>& frame);

public slots:
    void UpdateShadow(bool ignoreViewScale);

protected slots:
    void OnMenuActionTriggered(MenuActionType type) override;

protected:
    void ScaleChanged() override;
    PictureCore::ScaleType ComputeScale(QSizeF target) const override;
    void TransBoundableUpdate() override;

private:
    void ReloadImage();
    void FitToCanvas();
    // Stores info in the engine without an undo entry; failures go to statisticError.
    void Commit();
    void ReportFailure();
    void Copy();

    // The picture with its outline under it, the child of type SceneItemShape.
    class OutlinedPixmapItem;
    class TransBoundableImpl;
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCopyPaste
