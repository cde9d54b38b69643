#pragma once

#include <VarnelUtil/DrawingTools/DrawerEventHandlerUI.h>
#include <VarnelUtil/DrawingTools/DrawingTool.h>

#include <ConfIface/FrameInfo.h>

#include <cstdint>

class QPainter;
class QPaintDevice;

namespace Zantro::Varnel::VarnelRotate {

// Base of the rotate plug-in's canvas tools: the dashed guide lines over the image, either the
// rule of thirds or the dense grid shown while the angle slider is dragged.
class DrawingToolRotateLinePainter : public DrawingTool, public DrawerEventHandlerUI
{
public:
    // The dense grid: nine cells on each side of the rotation's source frame.
    static constexpr std::uint32_t GRID_CELLS = 9;

    // The positions of the dense grid's lines along a side of `length` pixels, in image
    // coordinates: laid out about the centre, the centre in the middle of a cell.
    static std::vector<double> GridLines(std::uint32_t length, std::uint32_t step);

protected:
    DrawingToolRotateLinePainter(QGraphicsView& view,
                                 const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);
    ~DrawingToolRotateLinePainter() override;

    void PaintLines(QGraphicsView* view, QPaintDevice* device);
    void ShowGrid(bool grid);
    const Conf::FrameInfo& GetFrameInfo() const { return frameInfo; }

    void HandleFrameInternal(const DrawerEventFrame& event) override;
    void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary& event) override;

private:
    using LineDrawer = void (DrawingToolRotateLinePainter::*)(QGraphicsView*, QPainter*);

    void UpdateGridStep();
    void DrawThirds(QGraphicsView* view, QPainter* painter);
    void DrawGrid(QGraphicsView* view, QPainter* painter);
    void DrawNothing(QGraphicsView* view, QPainter* painter);

    Conf::FrameInfo frameInfo;
    LineDrawer lineDrawer = &DrawingToolRotateLinePainter::DrawThirds;
    std::uint32_t gridStepX = 0;
    std::uint32_t gridStepY = 0;
    bool gridTooSmall = false;
};

} // namespace Zantro::Varnel::VarnelRotate
