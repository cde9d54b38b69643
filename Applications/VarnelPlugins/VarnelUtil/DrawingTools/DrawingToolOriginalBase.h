#pragma once

#include <VarnelUtil/DrawingTools/DrawingToolEmpty.h>
#include <VarnelUtil/Workspace/SceneBackgroundMode.h>

class QGraphicsItem;
class QGraphicsScene;
class QSizeF;

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::Util {
class ImageUtils;
}

namespace Zantro::Varnel {

// The base of the before-and-after tools: while the tool lives, every item of the workspace
// scene is hidden and the tool's own item is shown instead; destroying the tool puts the scene
// back as it was. The unedited picture gets the transposes, flips and crops of the history, so
// it has the orientation and framing of the edited one.
class VARNELUTIL_EXPORT DrawingToolOriginalBase : public DrawingToolEmpty
{
    Q_OBJECT

public:
    // The workspace is being replaced: the hidden items go with it and are not shown again.
    void HandleResetWorkspaceController() override;

signals:
    void sceneBgModeChanged(SceneBackgroundMode mode);

protected:
    DrawingToolOriginalBase(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolOriginalBase() override;

    const Util::ImageUtils& GetImageUtils() const;
    // The view's scene, null once it is destroyed.
    QGraphicsScene* GetScene() const;
    // `frame` with the history's geometric effects applied; null for a null frame.
    boost::intrusive_ptr<Proc::IDataVideo>
    ApplyCurrentGeometry(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;
    // The tool owns `item` and deletes the one it showed before.
    void SetShownItem(QGraphicsItem* item);
    QGraphicsItem* GetShownItem() const;
    // Hides the visible items and shows the item on a scene of `size`.
    void ShowInScene(const QSizeF& size, SceneBackgroundMode mode);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
