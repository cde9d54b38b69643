#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <PictureCore/IShapeRenderer.h>

#include <Paramstore/CropInfo.h>

#include <QImage>

class QColor;

namespace Zantro::Varnel::VarnelBorder {

// Burns a border shape into the picture for the engine's RenderShapes: the picture enlarged by
// the border's margins, with the border painted in, as a BGRA frame. Runs on the engine's
// rendering thread (the rows are copied on OpenCV's workers) and uses nothing but its arguments.
class VARNELBORDER_EXPORT BorderRenderer : public PictureCore::IShapeRenderer
{
public:
    // Answers nothing for a shape that is no border or a border switched off. Throws
    // PictureCoreException (PICTURE_CORE_ERROR_NOT_ENOUGH_MEMORY) when the result would be too
    // large an image.
    Result Render(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const PictureCore::ShapeInfo& shape) override;
    ~BorderRenderer() override;

    // The frame copied into an image enlarged by the margins (rounded to whole pixels, none
    // negative) and filled elsewhere with `background`. Throws as Render does when a side
    // exceeds 32767 pixels or the image cannot be held.
    static QImage CreateImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, const CropInfoF& margins,
                              const QColor& background);
};

} // namespace Zantro::Varnel::VarnelBorder
