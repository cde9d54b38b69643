/*
 * Lets the user pick one of several detected faces by hovering and clicking frames drawn over the
 * view. An announced setting is connected first; its retouchReady signal then builds faceEntries_,
 * one entry per face in the setting's order. Mouse handlers update the hover and active flags in
 * those entries and pass a new choice to the setting, while the paint handler reads the flags to
 * style the frames. Entries and faces are matched by index, so FrameOf compares their counts
 * before each lookup.
 */
#include "DrawingToolFaceEffects.h"

#include "../FaceToolsSettings.h"
#include "../RetouchConstants.h"

#include <VarnelUtil/Utils/BorderUtils.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace Zantro::Varnel::VarnelRetouch {

DrawingToolFaceEffects::DrawingToolFaceEffects(QGraphicsView& view,
                                               const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    : DrawingToolEmpty(view, drawer), viewport_(view.viewport())
{
    // Hovering needs moves with no button held, which Qt delivers only to widgets with mouse
    // tracking on.
    SetMouseTracking(true);
    Util::ObjectsConnector::RegisterReceiver(RetouchConstants::RETOUCH_INIT_COLOR_DRAWING_TOOL, this,
                                             &DrawingToolFaceEffects::OnInitDrawingTool, false);
}

DrawingToolFaceEffects::~DrawingToolFaceEffects()
{
    if (faceSetting_)
        faceSetting_->UpdateFaceChoiceTip(0);
    // Without a repaint the frames this tool drew could stay on screen after it is gone.
    RepaintViewport();
}

void DrawingToolFaceEffects::RepaintViewport() const
{
    if (viewport_)
        viewport_->update();
}

int DrawingToolFaceEffects::LargestFace(const std::vector<QRect>& frames)
{
    int best = -1;
    double longest = 0.0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // QRect's right() and bottom() return the very corner points it was built from, so the
        // difference is the true distance: corners (10, 20) and (40, 60) give 30 and 40, diagonal
        // 50, where width() would say 31.
        const double dx = frames[i].right() - frames[i].left();
        const double dy = frames[i].bottom() - frames[i].top();
        const double diagonal = std::sqrt(dx * dx + dy * dy);
        // The strict comparison keeps the earlier of equal frames and passes over those with no
        // extent.
        if (diagonal > longest) {
            longest = diagonal;
            best = int(i);
        }
    }
    return best;
}

void DrawingToolFaceEffects::OnInitDrawingTool(IRetouchSetting* retouch)
{
    auto* setting = dynamic_cast<FaceToolsSettings*>(retouch);
    // Another kind of setting makes this null, which drops the former one; FrameOf then returns
    // empty frames and nothing can be hovered or drawn.
    faceSetting_ = setting;
    if (!setting)
        return;
    // The same setting may be announced repeatedly; a unique connection keeps the slot from
    // running once per announcement.
    connect(setting, &FaceToolsSettings::retouchReady, this, &DrawingToolFaceEffects::OnSetupDrawingTool,
            Qt::UniqueConnection);
    connect(setting, &FaceToolsSettings::activeFaceChanged, this, &DrawingToolFaceEffects::OnActiveFaceChanged,
            Qt::UniqueConnection);
}

// Rebuilds the entries from the current faces, which also clears old hover flags. The setting's
// own active face is kept if its index still fits; otherwise the largest face is chosen and
// reported back to the setting.
void DrawingToolFaceEffects::OnSetupDrawingTool()
{
    if (!faceSetting_)
        return;
    const std::vector<Proc::Face>& faces = faceSetting_->GetFaces();
    faceEntries_.assign(faces.size(), FaceEntry());
    int active = faceSetting_->GetActiveFace();
    if (active < 0 || std::size_t(active) >= faces.size()) {
        std::vector<QRect> frames;
        for (const Proc::Face& face : faces) {
            const auto& frame = face.GetFramePoints();
            frames.emplace_back(QPoint(frame.first.x, frame.first.y), QPoint(frame.second.x, frame.second.y));
        }
        active = LargestFace(frames);
    }
    // Reached with no faces, or with frames that all have zero extent.
    if (active < 0)
        return;
    faceEntries_[std::size_t(active)].isActive = true;
    faceSetting_->SetActiveFace(active);
    RepaintViewport();
}

void DrawingToolFaceEffects::OnActiveFaceChanged(int faceNum)
{
    if (faceEntries_.empty())
        return;
    // An index that matches no entry leaves every face inactive.
    for (std::size_t i = 0; i < faceEntries_.size(); ++i)
        faceEntries_[i].isActive = int(i) == faceNum;
    // Shows the frames after a change made elsewhere, even if the pointer is off the image; the
    // next move or leave event sets the flag anew.
    cursorOverImage_ = true;
    RepaintViewport();
}

QRectF DrawingToolFaceEffects::FrameOf(std::size_t index) const
{
    // Differing counts mean the faces were replaced since the entries were built, so the index may
    // no longer fit. The empty rectangle contains no point, which rules out hover and click as
    // well.
    if (!faceSetting_ || faceSetting_->GetFaces().size() != faceEntries_.size())
        return {};
    const auto& frame = faceSetting_->GetFaces()[index].GetFramePoints();
    const QGraphicsView& view = GetView();
    return QRectF(view.mapFromScene(QPointF(frame.first.x, frame.first.y)),
                  view.mapFromScene(QPointF(frame.second.x, frame.second.y)));
}

bool DrawingToolFaceEffects::OverImage(const QPoint& pos) const
{
    return GetView().sceneRect().contains(GetView().mapToScene(pos));
}

void DrawingToolFaceEffects::UpdateHover(const QPoint& pos)
{
    bool found = false;
    bool changed = false;
    for (std::size_t i = 0; i < faceEntries_.size(); ++i) {
        // The first match wins where frames overlap: a pointer inside frames 0 and 2 marks 0 and
        // clears 2, so at most one entry is hovered.
        const bool hovered = !found && FrameOf(i).contains(QPointF(pos));
        // Has to compare before the next statement overwrites the old flag.
        changed = changed || hovered != faceEntries_[i].isHovered;
        faceEntries_[i].isHovered = hovered;
        found = found || hovered;
    }
    // Moves within one frame or outside all of them change nothing on screen.
    if (changed)
        RepaintViewport();
}

bool DrawingToolFaceEffects::HandleMouseMoveEvent(QMouseEvent* event)
{
    // Drags are left unhandled and do not touch the hover flags, which the release handler relies
    // on.
    if (event->buttons() != Qt::NoButton)
        return false;
    cursorOverImage_ = OverImage(event->pos());
    if (faceSetting_)
        faceSetting_->UpdateFaceChoiceTip(cursorOverImage_ ? 1 : 2);
    UpdateHover(event->pos());
    return true;
}

bool DrawingToolFaceEffects::HandleMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !OverImage(event->pos()))
        return false;
    // Refreshes the hover at the press position, since the flags may be stale or freshly reset;
    // the choice itself waits for the release.
    UpdateHover(event->pos());
    return true;
}

bool DrawingToolFaceEffects::HandleMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !OverImage(event->pos()))
        return false;
    int clicked = -1;
    int previous = -1;
    for (std::size_t i = 0; i < faceEntries_.size(); ++i) {
        // Both tests together require press and release on the same face. Pressing in frame 0 and
        // releasing in a separate frame 1 picks nothing: entry 0 is hovered but does not contain
        // the point, and entry 1 contains it but is not hovered.
        if (faceEntries_[i].isHovered && FrameOf(i).contains(QPointF(event->pos())))
            clicked = int(i);
        if (faceEntries_[i].isActive)
            previous = int(i);
    }
    if (clicked < 0 || clicked == previous)
        return true;
    if (previous >= 0)
        faceEntries_[std::size_t(previous)].isActive = false;
    faceEntries_[std::size_t(clicked)].isActive = true;
    if (faceSetting_)
        faceSetting_->SetActiveFace(clicked);
    RepaintViewport();
    return true;
}

bool DrawingToolFaceEffects::HandleLeaveEvent(QEvent*)
{
    // Makes the paint handler skip the frames; hover flags stay as they are until the next move or
    // press recomputes them.
    cursorOverImage_ = false;
    if (faceSetting_)
        faceSetting_->UpdateFaceChoiceTip(2);
    RepaintViewport();
    return false;
}

void DrawingToolFaceEffects::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    // With fewer than two faces there is nothing to choose, so no frame is drawn.
    if (!cursorOverImage_ || faceEntries_.size() < 2)
        return;
    QPainter painter(device);
    for (std::size_t i = 0; i < faceEntries_.size(); ++i) {
        const FaceEntry& entry = faceEntries_[i];
        const QRectF frame = FrameOf(i);
        // Stops altogether instead of skipping one entry, because a change in the number of faces
        // empties every frame alike.
        if (frame.isNull())
            return;
        const bool emphasised = entry.isActive || entry.isHovered;
        QColor outline = BorderUtils::OutlineColor;
        outline.setAlpha(emphasised ? 255 : 128);
        // Each frame is drawn twice: this wide pen first, then one half as wide on the same
        // rectangle, leaving 0.75 of Thickness of the outline visible on either side.
        QPen pen(QBrush(outline), 3 * BorderUtils::Thickness, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawRect(frame);
        // Active is tested before hovered, so the chosen face keeps its colour under the pointer.
        QColor inner = entry.isActive    ? QColor(233, 168, 0)
                       : entry.isHovered ? QColor(212, 182, 111)
                                         : BorderUtils::Color;
        inner.setAlpha(emphasised ? 255 : 220);
        pen.setColor(inner);
        pen.setWidthF(1.5 * BorderUtils::Thickness);
        painter.setPen(pen);
        painter.drawRect(frame);
    }
}

} // namespace Zantro::Varnel::VarnelRetouch
