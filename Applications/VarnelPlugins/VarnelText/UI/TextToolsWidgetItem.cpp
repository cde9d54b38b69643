// What the panel's buttons do to the engine: add a block, put a balloon around it, remove all.
#include "TextToolsWidget.h"

#include "TextToolsWidgetForm.h"

#include "DrawingTools/DrawingToolText.h"
#include "TextItem.h"

#include <VarnelUtil/DrawingTools/IGraphicsItem.h>
#include <VarnelUtil/DrawingTools/ISceneItem.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IScene.h>
#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IStatisticsEventHandler.h>

#include <CoreIface/Exception.h>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <QGraphicsItem>

#include <algorithm>

namespace Zantro::Varnel::VarnelText {

namespace {

// Text blocks, balloons and the drawing tools' shapes.
constexpr int REMOVABLE_SHAPES =
    PictureCore::SHAPE_TYPE_TEXT | PictureCore::SHAPE_TYPE_BALLOON | PictureCore::SHAPE_TYPE_GENERIC;
constexpr unsigned PHOTO_SIDES_PER_FONT_SIZE = 20;

// Inside a catch block: logs the engine's failure as its text, `separator` and its description (empty
// when it has none). A failure of another kind is logged as Boost describes it: nothing may leave a
// button's slot.
void LogFailure(const char* separator)
{
    try {
        throw;
    } catch (const Exception& e) {
        LOG(ERROR) << e.what() << separator << GetDescription(e);
    } catch (...) {
        LOG(ERROR) << boost::current_exception_diagnostic_information();
    }
}

QPointF VisibleCenter(IWorkspaceController& controller)
{
    auto* scene = dynamic_cast<IScene*>(controller.GetScene());
    return scene ? GetVisibleCenter(scene) : QPointF(0.5, 0.5);
}

} // namespace

void TextToolsWidget::AddTextBlock()
{
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        emit setWorkspaceFocus(true);
        const QPointF centre = VisibleCenter(*controller);
        PictureCore::TextInfo record(PictureCore::IToolsId::TEXT);
        record.MoveTo(centre.x(), centre.y());
        record.rendering = textInfo.rendering;
        auto& r = record.rendering;
        r.text.clear();
        r.naturalWidth = r.naturalHeight = 0;
        r.wave = 0;
        r.directionAngle = 0;
        r.waveStrength = 0;
        r.shearX = r.shearY = 0;
        r.perspectiveX = r.perspectiveY = 0;
        // Sized to the photo: a block of the panel's size is a few pixels high on a fitted
        // large photo, so it starts at a twentieth of the shorter side at least.
        const Conf::FrameInfo frame = controller->GetVarnelDrawer()->GetImageFrameInfo(-1);
        r.fontSize = std::max(r.fontSize, int(std::min(frame.width, frame.height) / PHOTO_SIDES_PER_FONT_SIZE));
        TextItem::MeasureNaturalSize(r);
        emit addTextItem(PictureCore::ShapeInfo(record));
    } catch (...) {
        LogFailure("");
    }
}

void TextToolsWidget::FitBalloonToText(PictureCore::BalloonInfo& balloon, int textIndex)
{
    emit requestDrawingTool(*this);
    ISceneItem* item = drawingTool ? drawingTool->GetItemById(textIndex) : nullptr;
    if (!item || !item->ToGraphicsItem())
        return;
    const QGraphicsItem* graphics = item->ToGraphicsItem()->GetGraphics();
    const QRectF box = graphics->boundingRect();
    const Conf::FrameInfo frame = GetWorkspaceController(true)->GetVarnelDrawer()->GetImageFrameInfo(-1);
    if (frame.width == 0 || frame.height == 0)
        return;
    balloon.rendering.relativeWidth = box.width() / frame.width;
    balloon.rendering.relativeHeight = box.height() / frame.height;
    balloon.rendering.fitToText = true;
    balloon.SetPosition(textInfo.GetPosition());
    // Just beneath the text, within the range stacking orders have: a text at the bottom of the
    // stack is lifted first, or the balloon would go under the photo.
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer =
        GetWorkspaceController(true)->GetVarnelDrawer();
    PictureCore::ShapeInfo text = drawer->GetShape(textIndex, -1);
    double order = text.IsEmpty() ? graphics->zValue() : text->GetZValue();
    if (!text.IsEmpty() && order - 1.0 < PictureCore::ShapeInfoBase::ZValueMin) {
        order += 1.0;
        text->SetZValue(order);
        boost::intrusive_ptr<IRefCountable> handle;
        drawer->UpdateShape(text, handle);
    }
    balloon.SetZValue(order - 1.0);
    lastTextIndex = -1;
}

void TextToolsWidget::ApplyBalloonPreset(const QString& preset)
{
    try {
        const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(true);
        emit setWorkspaceFocus(true);
        balloonPending = true;
        const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
        PictureCore::BalloonInfo record(PictureCore::IToolsId::TEXT);
        record.rendering = balloonInfo.rendering;
        record.rendering.relativeWidth = -1;
        record.rendering.relativeHeight = -1;
        if (currentShapeType == PictureCore::SHAPE_TYPE_BALLOON) {
            const PictureCore::ShapeInfo selected = drawer->GetShape(currentShapeIndex, -1);
            if (const auto* balloon = selected.IsEmpty() ? nullptr : selected->As<PictureCore::BalloonInfo>())
                record = *balloon;
            if (record.presetName == preset.toStdString())
                return;
            if (balloonFollowsText)
                FitBalloonToText(record, textInfo.GetId());
        } else {
            const PictureCore::ShapeInfo text =
                lastTextIndex >= 0 ? drawer->GetShape(lastTextIndex, -1) : PictureCore::ShapeInfo();
            if (!text.IsEmpty() && text->GetType() == PictureCore::SHAPE_TYPE_TEXT) {
                FitBalloonToText(record, lastTextIndex);
                balloonFollowsText = true;
            } else {
                const QPointF centre = VisibleCenter(*controller);
                record.MoveTo(centre.x(), centre.y());
            }
        }
        record.presetName = preset.toStdString();
        balloonInfo.presetName = record.presetName;
        boost::intrusive_ptr<IRefCountable> handle;
        drawer->ApplyShape(PictureCore::ShapeInfo(record), handle);
    } catch (...) {
        LogFailure("");
    }
}

void TextToolsWidget::RemoveAllBlocks()
{
    // The lock and the reset mode end on every path, or every tool's sliders stay locked.
    struct Unlock
    {
        TextToolsWidget& panel;
        ~Unlock()
        {
            emit panel.resetModeActivated(ResetMode::Shapes, false);
            emit panel.setCoreDrawerLock(false);
        }
    };
    emit setCoreDrawerLock(true);
    emit resetModeActivated(ResetMode::Shapes, true);
    const Unlock unlock{*this};
    emit setWorkspaceFocus(true);
    try {
        GetWorkspaceController(true)->GetVarnelDrawer()->RemoveShapes(REMOVABLE_SHAPES);
        emit trackEventString(
            PictureCore::IStatisticsEventHandler::NAME_TEXT + PictureCore::IStatisticsEventHandler::SUFFIX_RESETED, {});
    } catch (...) {
        LogFailure("\n");
    }
    UpdateRemoveAllButton();
}

void TextToolsWidget::UpdateRemoveAllButton()
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer = controller->GetVarnelDrawer();
    if (!drawer)
        return;
    ui->toolButtonRemoveAll->setEnabled(drawer->CountShapes(REMOVABLE_SHAPES) != 0);
}

} // namespace Zantro::Varnel::VarnelText
