#pragma once

#include <VarnelDrawingTools/SceneItems/PixmapGroupItemBase.h>

#include <PictureCore/ForegroundInfo.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace Zantro::Varnel::VarnelBackgroundRemove {

// The cut-out over its new background while the background step lasts: mirrors the engine's
// foreground shape, shows the shape's picture where the shape puts it, and moves and resizes
// with the base's handles, which hand each change to the engine.
class PixmapGroupItem : public VarnelDrawingTools::PixmapGroupItemBase
{
    Q_OBJECT

public:
    PixmapGroupItem(QGraphicsView& view, PictureCore::IPictureCoreDrawer& drawer,
                    const PictureCore::ForegroundInfo& info, QGraphicsItem* parent = nullptr);
    ~PixmapGroupItem() override;

    // Shows the record. The engine's record of the state shown whose place still waits for its
    // adapted picture (ForegroundInfo::pending) has that picture made, as a drop's is.
    void SetShapeInfo(const PictureCore::ShapeInfoBase& info) override;
    PictureCore::ShapeInfoBase* GetShapeInfo() override;
    const PictureCore::ShapeInfoBase* GetShapeInfo() const override;

    // Commits the record. A cut-out that adapts its colours to an image background and was moved
    // further than POSITION_TOLERANCE in either direction (or changed again while its picture for
    // a move is on its way) is committed at once with the picture it has, and cut out anew for its
    // new place beside the window's thread; that picture then joins the same undo step, unless
    // the cut-out has changed since (a newer place, undo, another background): only the newest
    // place's picture is taken. When the engine gives none, or fails, the previous picture stays,
    // the place waits for none any more and statisticError reports it.
    void Apply() override;
    // Waits, while the window goes on painting, for the picture of the newest place still on its
    // way and takes it: what flattens or saves the cut-out calls this first.
    void FinishAdapting();

    // How far (in fractions of the image) the cut-out moves before its colours are adapted anew.
    static constexpr double POSITION_TOLERANCE = 1e-5;

protected:
    // A drag ends where the pointer lets go, whatever moves were held back or undone on the way:
    // the item's place at the press plus the pointer's way from the press.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct Placement;
    struct Adapted;
    // A shown state whose place still waits for its picture (an undo came before it) gets it made.
    void AdaptShownPlace();
    // Makes `record`, as the engine stores it in the current state, the newest place to cut out.
    void Adapt(const PictureCore::ForegroundInfo& record);
    // Cuts the newest place out beside the window's thread.
    void StartAdapting();
    void TakeAdapted(std::uint64_t generation, const Adapted& adapted);
    // Asks for the shape's picture; a large one comes later, the last one shown meanwhile.
    void ReloadImage();
    void ShowPicture(const QPixmap& pixmap);

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove
