#pragma once

#include <PictureCore/IPictureCoreDrawerPainter.h>

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel::VarnelDrawingTools {

using PaintPatch = PictureCore::IPictureCoreDrawerPainter::PaintPatch;

// One overlay item in a scene; destroying it takes the item off the scene and deletes it.
class PatchItemBase
{
public:
    PatchItemBase(QGraphicsScene* scene, QGraphicsItem* item);
    PatchItemBase(const PatchItemBase&) = delete;
    PatchItemBase& operator=(const PatchItemBase&) = delete;
    virtual ~PatchItemBase();

protected:
    // Guarded: a scene that goes first has deleted the item with itself.
    QPointer<QGraphicsScene> scene_;
    QGraphicsItem* item_;
};

// The pixels of one paint patch, laid over the canvas at the patch's place.
class PatchItemPixmap : public PatchItemBase
{
public:
    PatchItemPixmap(QGraphicsScene* scene, const PaintPatch& patch, const Util::ImageUtils& utils);
    ~PatchItemPixmap() override;
};

// The overlay of a brush's strokes in progress: each painting step's patch stays on the canvas
// until the engine's next full frame. The area the list has shown is capped: past the cap the
// overlay is dropped and the caller reloads the full frame.
class PatchList : public QObject
{
    Q_OBJECT

public:
    // The total area of shown patches beyond which the next patch empties the list.
    static constexpr std::uint64_t AREA_CAP = 50000000;

    // scene and utils outlive the list.
    PatchList(QGraphicsScene* scene, const Util::ImageUtils* utils);
    ~PatchList() override;

    // Shows the patch; false when the list was emptied for the area cap instead, and the
    // canvas must reload the whole frame.
    bool DrawPatch(const PaintPatch& patch);
    std::uint64_t GetTotalArea() const { return totalArea_; }
    std::size_t GetCount() const { return patches_.size(); }

public slots:
    // Drops every patch; the total area stays.
    void Clear();

private:
    QPointer<QGraphicsScene> scene_;
    const Util::ImageUtils* utils_;
    std::vector<std::unique_ptr<PatchItemPixmap>> patches_;
    std::uint64_t totalArea_ = 0;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
