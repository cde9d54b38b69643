#include "DrawingToolColorBrush.h"

#include "../ColorBrushSetting.h"
#include "../RetouchConstants.h"
#include "../UI/IControlPane.h"

#include <Interfaces/PropertyConstants.h>

#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>

#include <glog/logging.h>

namespace Zantro::Varnel::VarnelRetouch {

DrawingToolColorBrush::DrawingToolColorBrush(QGraphicsView& view,
                                             const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolBaseBrush(view, drawer)
{
    Util::ObjectsConnector::RegisterReceiver(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                             &DrawingToolColorBrush::OnInitDrawingTool, true);
}

DrawingToolColorBrush::~DrawingToolColorBrush() = default;

void DrawingToolColorBrush::OnInitDrawingTool(IRetouchSetting* retouch)
{
    // The face and reshape settings announce themselves under the same id.
    auto* setting = dynamic_cast<ColorBrushSetting*>(retouch);
    if (!setting)
        return;
    colorSetting_ = setting;
    const QPointer<IControlPane> pane = setting->GetControlPane();
    const QPointer<QAbstractButton> button = pane ? pane->GetCurrentButton() : nullptr;
    const QString type = button ? button->property(PropertyConstants::TYPE).toString() : QString();
    cursorType_ = type == RetouchConstants::BRUSH_TYPE ? CursorPlus : CursorMinus;
    updateCursor();
}

void DrawingToolColorBrush::updateCursor()
{
    // The setting announces itself before its brush reaches the drawer.
    if (!GetDrawer()->GetBrushSettings())
        return;
    setTypedCursor(cursorType_);
}

bool DrawingToolColorBrush::HandleMousePressEvent(QMouseEvent* event)
{
    const QPointF point = GetView().mapToScene(event->pos());
    if (event->button() != Qt::LeftButton || !GetView().sceneRect().contains(point))
        return false;
    try {
        PickBaseColor(point);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The make-up brush could not pick its base colour: " << error.what();
    }
    return DrawingToolBaseBrush::HandleMousePressEvent(event);
}

void DrawingToolColorBrush::PickBaseColor(const QPointF& point)
{
    auto* setting = qobject_cast<ColorBrushSetting*>(colorSetting_.data());
    if (!setting || setting->HasBaseColor())
        return;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer = GetDrawer();
    const boost::intrusive_ptr<PictureCore::ISettingsPainter> painter = drawer->GetPainter();
    auto* blender = dynamic_cast<PictureCore::SettingsPainterEffectBlenderBase*>(painter.get());
    if (!blender || blender->GetEffectsSettings().IsEmpty())
        return;
    auto* chroma = dynamic_cast<Proc::SettingsEffectReplaceChroma*>(
        &blender->GetEffectsSettings().Effects().front()->GetSettings());
    if (!chroma)
        return;
    const int x = int(point.x());
    const int y = int(point.y());
    const Color colour = drawer->GetPixelColor(x, y);
    setting->SetBaseColor(colour);
    chroma->SetBaseColor(colour);
    chroma->SetBasePointX(x);
    chroma->SetBasePointY(y);
    drawer->SetPainter(painter);
}

} // namespace Zantro::Varnel::VarnelRetouch
