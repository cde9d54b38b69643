#include "DrawingToolColorBrush.h"

#include "../ColorBrushSetting.h"
#include "../FacesCache.h"
#include "../MakeUpRegion.h"
#include "../RetouchConstants.h"
#include "../UI/IControlPane.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/PropertyConstants.h>

#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <ProcIface/IDataVideo.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>

#include <glog/logging.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Zantro::Varnel::VarnelRetouch {

namespace {

// Where `region` lets at least half of a stroke through, in the scene's (the image's) units.
QPainterPath AreaOf(const cv::Mat& region)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(region >= 128, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    // Holes (the teeth within the lips, the face within the rest of the image) are the contours
    // within others.
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill);
    for (const std::vector<cv::Point>& contour : contours) {
        QPolygonF polygon;
        polygon.reserve(int(contour.size()));
        // Through the middles of the edge's pixels.
        for (const cv::Point& p : contour)
            polygon << QPointF(p.x + 0.5, p.y + 0.5);
        area.addPolygon(polygon);
        area.closeSubpath();
    }
    return area;
}

} // namespace

DrawingToolColorBrush::DrawingToolColorBrush(QGraphicsView& view,
                                             const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolMarkedBrush(view, drawer)
{
    Util::ObjectsConnector::RegisterReceiver(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                             &DrawingToolColorBrush::OnInitDrawingTool, true);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                            &DrawingToolColorBrush::getWorkspaceController, false);
}

DrawingToolColorBrush::~DrawingToolColorBrush()
{
    if (noFacesShown_)
        FacesCache::HideTipOnceSearched();
}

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
    FindFacesSoon();
    if (!detectionPending_)
        ShowNoFaces();
}

void DrawingToolColorBrush::FindFacesSoon()
{
    auto* setting = qobject_cast<ColorBrushSetting*>(colorSetting_.data());
    if (detectionPending_ || !setting || !setting->FacesToFind())
        return;
    detectionPending_ = true;
    FacesCache::DetectAfterWaitingTip(&GetView(), this, [this] {
        detectionPending_ = false;
        if (auto* current = qobject_cast<ColorBrushSetting*>(colorSetting_.data()))
            current->FindFaces();
        // While the tip still shows.
        PrepareMakeUpColours();
        if (!ShowNoFaces())
            FacesCache::HideTipOnceSearched();
    });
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
    // On a photo without faces a colour that belongs on them lands nowhere; the eraser may still
    // take back what an edit before left.
    if (auto* setting = qobject_cast<ColorBrushSetting*>(colorSetting_.data());
        setting &&
        dynamic_cast<const PictureCore::SettingsPainterEffectBlenderWithBrush*>(GetDrawer()->GetPainter().get())) {
        setting->FindFaces();
        if (ShowNoFaces())
            return true;
    }
    try {
        PickBaseColor(point);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The make-up brush could not pick its base colour: " << error.what();
    }
    // The stroke's run keeps the mask it begins with; later runs (an intensity change) get none.
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer = GetDrawer();
    boost::intrusive_ptr<PictureCore::ISettingsPainter> painter;
    std::optional<QPainterPath> area;
    try {
        // The eraser takes the colour back wherever it went.
        painter = drawer->GetPainter();
        const boost::intrusive_ptr<Proc::IDataVideo> mask =
            dynamic_cast<const PictureCore::SettingsPainterEffectBlenderWithBrush*>(painter.get()) ? RegionMask()
                                                                                                   : nullptr;
        if (mask) {
            drawer->SetPainter(painter, mask);
            area = region_.area;
        } else {
            painter.reset();
        }
    } catch (const std::exception& error) {
        LOG(ERROR) << "The make-up brush could not keep to its part of the face: " << error.what();
        painter.reset();
    }
    const bool handled = HandleStrokePress(event, area);
    if (painter)
        drawer->SetPainter(painter, nullptr);
    return handled;
}

void DrawingToolColorBrush::EndStroke(const QPoint& point)
{
    // The release mixes in the colour replaced over the whole photo. Its render began with the
    // press, on the colour the press picked: what is left of it after a quick stroke runs beside
    // the window.
    std::weak_ptr<IWorkspaceController> weak;
    emit getWorkspaceController(weak);
    const std::shared_ptr<IWorkspaceController> controller = weak.lock();
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer = GetDrawer();
    if (!controller) {
        DrawingToolMarkedBrush::EndStroke(point);
        return;
    }
    try {
        RunLongPaint(*controller, *drawer, [&drawer, point] { drawer->EndPaint(point.x(), point.y(), false); });
    } catch (const LongOperationCancelled&) {
        // The user stopped it: the photo stays as it was before the stroke.
    }
}

boost::intrusive_ptr<Proc::IDataVideo> DrawingToolColorBrush::RegionMask()
{
    auto* setting = qobject_cast<ColorBrushSetting*>(colorSetting_.data());
    if (!setting)
        return nullptr;
    // A press before the search that the choice of the colour started.
    if (!setting->FindFaces())
        return nullptr;
    const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer = GetDrawer();
    const std::vector<Proc::Face>& faces = FacesCache::GetCache().GetDetection().GetFaces();
    const boost::intrusive_ptr<Proc::IDataVideo> blank = drawer->CreateMask();
    const Proc::PlaneWritable plane = blank->GetPlane(0);
    const cv::Size size(int(plane.GetWidth()), int(plane.GetHeight()));
    std::string key = setting->GetName() + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
    for (const Proc::Face& face : faces)
        for (const Proc::Face::Point& p : face.GetAllPoints())
            key += " " + std::to_string(p.x) + "," + std::to_string(p.y);
    if (key == region_.key)
        return region_.mask;
    const boost::intrusive_ptr<Proc::IDataVideo> image = drawer->GetCurrentImage();
    const Proc::PlaneReadOnly pixels = image->GetConstPlane(0);
    if (image->GetPixFmt() != PIX_FMT_RGBA && image->GetPixFmt() != PIX_FMT_RGB24)
        throw std::runtime_error("the picture is in a format the make-up regions do not read");
    const int channels = int(pixels.GetWidth()) / size.width;
    const cv::Mat picture(size, CV_8UC(channels), const_cast<std::uint8_t*>(pixels.GetData()),
                          std::size_t(pixels.GetPitch()));
    const cv::Mat region = MakeUpRegion(setting->GetName(), faces, picture);
    region_ = Region{};
    if (!region.empty()) {
        region_.area = AreaOf(region);
        region.copyTo(cv::Mat(size, CV_8U, plane.GetData(), std::size_t(plane.GetPitch())));
        region_.mask = blank;
    }
    region_.key = std::move(key);
    return region_.mask;
}

bool DrawingToolColorBrush::ShowNoFaces()
{
    auto* setting = qobject_cast<ColorBrushSetting*>(colorSetting_.data());
    if (!setting || !setting->LandsNowhere())
        return false;
    FacesCache::ShowTipOver(&GetView(), FacesCache::TIP_CONTEXT, QString::fromUtf8(FacesCache::NO_FACES_TIP), 0, 0);
    noFacesShown_ = true;
    return true;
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
