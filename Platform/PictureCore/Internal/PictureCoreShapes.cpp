/*
 * Keeps the shapes of the current history entry and tells listeners what changed. Most edits copy
 * the shape list, alter it through PutShape and hand it to PushShapeState, which adds an entry
 * over the same pixels; UpdateShape and ChangeShapeInPlace alter the current entry itself and add
 * no step. Lists, ids and revisions are touched under mutex_, and events go out after that lock is
 * released, with PublishShapes comparing the list to the one last published. The end of the code
 * resizes the selection mask and builds mask contours.
 */
#include "MaskContours.h"
#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/PictureCoreException.h>

#include <algorithm>

namespace Zantro::PictureCore::Internal {

namespace {

// One pixel more (grow) or less of a grey mask at its edges: the largest or smallest value of
// each 3 x 3 neighbourhood, in two separable passes.
QImage MorphOnce(const QImage& mask, bool grow)
{
    // Neighbours past the border are replaced by the border pixel itself, so shrinking does not
    // eat into a mask from the image's edge: a mask that is white throughout stays white.
    const int w = mask.width();
    const int h = mask.height();
    auto pick = [grow](uchar a, uchar b) {
        return grow ? std::max(a, b) : std::min(a, b);
    };
    // The row pass writes to an image of its own, as the neighbours still to be compared must hold
    // their old values. For a row 0 0 255 0, growing gives 0 255 255 255 and shrinking gives 0 0 0
    // 0.
    QImage rows(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        const uchar* in = mask.constScanLine(y);
        uchar* out = rows.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = pick(pick(in[std::max(x - 1, 0)], in[x]), in[std::min(x + 1, w - 1)]);
    }
    QImage result(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        const uchar* above = rows.constScanLine(std::max(y - 1, 0));
        const uchar* here = rows.constScanLine(y);
        const uchar* below = rows.constScanLine(std::min(y + 1, h - 1));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = pick(pick(above[x], here[x]), below[x]);
    }
    return result;
}

} // namespace

// --- shapes

namespace {

using Kind = IDrawerEventHandler::ChangeKind;

// What a call did to a shape, as the shape events tell it.
const ShapeKinds BY_CALL{IDrawerEventHandler::CHANGE_OPEN, IDrawerEventHandler::CHANGE_APPLY,
                         IDrawerEventHandler::CHANGE_REMOVED};

// Returns the end of the list for an unknown id, so callers compare before using the result. The
// iterator is into the list passed in and lasts until that list is changed in size.
auto FindById(std::vector<StateShape>& shapes, int id)
{
    return std::find_if(shapes.begin(), shapes.end(), [id](const StateShape& s) { return s.info->GetId() == id; });
}

auto FindById(const std::vector<StateShape>& shapes, int id)
{
    return std::find_if(shapes.begin(), shapes.end(), [id](const StateShape& s) { return s.info->GetId() == id; });
}

// A NaN centre or size would spread to every layout and to the saved image.
void RequireFiniteGeometry(const ShapeInfo& shape)
{
    if (!shape->HasFiniteGeometry())
        throw PictureCoreException() << TagDescription("Shape position or size is not a finite number")
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
}

} // namespace

// Prepares a record for the list: no picture in it, a valid id and a fresh revision. It advances
// shared counters, so the caller must hold mutex_.
StateShape PictureCoreImpl::StoredShape(const ShapeInfo& shape)
{
    StateShape stored;
    stored.info = shape;
    // The shape's picture is the stored frame alone.
    stored.info.SetFrame(nullptr);
    if (stored.info->GetId() < 0)
        stored.info->SetId(nextShapeId_++);
    // The counter stays above each id stored, so ids that come from outside cannot collide with
    // later ones: storing id 7 while the counter is 3 moves it to 8.
    nextShapeId_ = std::max(nextShapeId_, stored.info->GetId() + 1);
    stored.revision = nextShapeRevision_++;
    return stored;
}

// Adds, replaces or removes one shape in the given list, and returns the record with the id it
// ended up with. The caller holds mutex_ and decides whether the list is a copy for a new entry or
// the current entry's own.
ShapeInfo PictureCoreImpl::PutShape(std::vector<StateShape>& shapes, const ShapeInfo& shape,
                                    const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    // A negative id means a new shape. It is not looked up and goes to the end of the list.
    auto it = shape->GetId() < 0 ? shapes.end() : FindById(shapes, shape->GetId());
    // A record that has left the image (a closed pasted picture) ends its shape.
    if (!shape->IsPresent()) {
        if (it != shapes.end())
            shapes.erase(it);
        return shape;
    }
    StateShape stored = StoredShape(shape);
    // The stored record has lost its picture, so the old frame and its version have to be carried
    // over, or a mere move would lose the picture.
    if (it != shapes.end()) {
        stored.frame = it->frame;
        stored.frameVersion = it->frameVersion;
    }
    if (frame) {
        stored.frame = frame;
        // The version goes up only with a new picture, so a reader can tell a changed picture from
        // a changed position.
        stored.frameVersion = nextShapeFrameVersion_++;
    }
    // Copied before `stored` is moved from below.
    ShapeInfo result = stored.info;
    // Replacing in place keeps the shape's position in the list.
    if (it != shapes.end())
        *it = std::move(stored);
    else
        shapes.push_back(std::move(stored));
    return result;
}

// Pushes an entry that differs from the current one in its shapes, with the frame and selection
// carried over. The caller holds mutex_ and publishes afterwards.
void PictureCoreImpl::PushShapeState(std::vector<StateShape> shapes)
{
    // An open painting run goes on over the same pixels: it now ends after the shape entry.
    const bool runGoesOn = run_.open && run_.base == history_.Position();
    if (!runGoesOn)
        DropRun();
    // This reference points into the history, so what is needed from it is copied before Push
    // changes the entries.
    const SessionState& current = history_.Current();
    EffectsSettings settings;
    settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE);
    SessionState state = MakeState(settings, unsigned(history_.Position()), history_.FrameAt(history_.Position()));
    state.mask = current.mask;
    state.maskId = current.maskId;
    state.shapes = std::move(shapes);
    DrawLassoSelection(state);
    history_.Push(history_.Position(), std::move(state));
    if (runGoesOn) {
        // The run has to follow the position to the new entry; with the old base, the test above
        // would fail on the next shape change and drop the run.
        run_.base = history_.Position();
        history_.Keep(run_.base);
    }
}

// Works out the events by comparing the current list to the published one, by id and then by
// revision. With 1 and 2 published, and 2 under a new revision and 3 now in the list, it reports 1
// as removed, 2 as changed and 3 as added. A shape whose revision is the same raises nothing.
void PictureCoreImpl::PublishShapes(const ShapeKinds& kinds)
{
    std::vector<std::pair<ShapeInfo, int>> events;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const std::vector<StateShape>& current = history_.Current().shapes;
        for (const StateShape& before : publishedShapes_) {
            if (FindById(current, before.info->GetId()) == current.end()) {
                ShapeInfo gone = before.info;
                // Listeners get the last published record, marked as gone, since the current list
                // no longer holds one.
                gone->SetPresent(false);
                gone->SetVisible(false);
                events.emplace_back(std::move(gone), kinds.removed);
            }
        }
        for (const StateShape& now : current) {
            const auto it = FindById(publishedShapes_, now.info->GetId());
            if (it == publishedShapes_.end())
                events.emplace_back(now.info, kinds.added);
            else if (it->revision != now.revision)
                events.emplace_back(now.info, kinds.changed);
        }
        // Updated under the same lock as the comparison, so that two threads publishing at once do
        // not both report one change.
        publishedShapes_ = current;
    }
    // Sent from a local list without this method's lock, so a listener can call back into the
    // engine without holding up other threads.
    for (const auto& [shape, kind] : events)
        PublishShape(shape, kind);
}

void PictureCoreImpl::ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle)
{
    ApplyShape(shape, boost::intrusive_ptr<Proc::IDataVideo>());
    // The handle is set after the work has returned, and also when the shape was empty and nothing
    // was pushed.
    handle = new RunHandle();
}

// Adds or replaces one shape as a new entry. A null frame leaves an existing shape's picture as it
// is.
void PictureCoreImpl::ApplyShape(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    WaitCutoutEnd();
    if (shape.IsEmpty())
        return;
    // Checked before the list is touched, so a refused shape leaves no entry behind.
    RequireFiniteGeometry(shape);
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // The change goes to a copy, which leaves the current entry as the state to undo to.
        std::vector<StateShape> shapes = history_.Current().shapes;
        // A picture is stored in the working format, like the image's own frames.
        PutShape(shapes, shape, frame ? runner_.ToWorkingFormat(frame) : frame);
        PushShapeState(std::move(shapes));
    }
    PublishShapeEntry(BY_CALL);
}

// Puts several shapes into one entry, so a single undo takes them all back. Empty records are
// skipped, and if no others are given there is no entry and no event.
void PictureCoreImpl::ChangeShapes(const std::vector<ShapeInfo>& shapes)
{
    WaitCutoutEnd();
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<StateShape> stored = history_.Current().shapes;
        bool any = false;
        for (const ShapeInfo& shape : shapes) {
            if (shape.IsEmpty())
                continue;
            PutShape(stored, shape, nullptr);
            any = true;
        }
        if (!any)
            return;
        PushShapeState(std::move(stored));
    }
    PublishShapeEntry(BY_CALL);
}

void PictureCoreImpl::AddShapes(const std::vector<ShapeInfo>& shapes)
{
    WaitCutoutEnd();
    std::vector<ShapeInfo> fresh;
    for (const ShapeInfo& shape : shapes) {
        if (shape.IsEmpty())
            continue;
        fresh.push_back(shape);
        // The negative id makes PutShape append the shape under an id of its own, even if the
        // record came from a shape already in the list.
        fresh.back()->SetId(-1);
    }
    ChangeShapes(fresh);
}

// Alters a shape within the current entry, so undo does not step back over it. Unlike
// ChangeShapeInPlace it throws for an unknown shape, and it takes over a picture the record
// carries.
void PictureCoreImpl::UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle)
{
    WaitCutoutEnd();
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // A reference, not a copy: PutShape writes straight into the current entry. A record that
        // is no longer present thus removes its shape from that entry.
        std::vector<StateShape>& current = history_.Current().shapes;
        const auto it = shape.IsEmpty() ? current.end() : FindById(current, shape->GetId());
        if (it == current.end())
            throw PictureCoreException() << TagDescription("No shape to update")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
        RequireFiniteGeometry(shape);
        // A picture the record carries (ProcessFrame's) becomes the shape's, in the working format.
        const boost::intrusive_ptr<Proc::IDataVideo>& frame = shape.GetFrame();
        PutShape(current, shape, frame ? runner_.ToWorkingFormat(frame) : frame);
        shapesChanged_ = true;
    }
    handle = new RunHandle();
    PublishShapes(BY_CALL);
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

// Changes the record of a known shape without a new entry and leaves its picture alone. An empty
// or unknown shape is ignored.
void PictureCoreImpl::ChangeShapeInPlace(const ShapeInfo& shape)
{
    WaitCutoutEnd();
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<StateShape>& current = history_.Current().shapes;
        if (shape.IsEmpty() || FindById(current, shape->GetId()) == current.end())
            return;
        PutShape(current, shape, nullptr);
        shapesChanged_ = true;
    }
    PublishShapes(BY_CALL);
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

// Removes the shapes whose type shares a bit with the mask, as one entry. A mask of 0 matches
// nothing.
void PictureCoreImpl::RemoveShapes(int typeMask)
{
    WaitCutoutEnd();
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<StateShape> kept = history_.Current().shapes;
        const auto matches = [typeMask](const StateShape& s) {
            return (s.info->GetType() & typeMask) != 0;
        };
        kept.erase(std::remove_if(kept.begin(), kept.end(), matches), kept.end());
        // An unchanged size means nothing matched, and an entry without a difference would make an
        // undo step that does nothing.
        if (kept.size() == history_.Current().shapes.size())
            return;
        PushShapeState(std::move(kept));
    }
    PublishShapeEntry(BY_CALL);
}

// Takes the shape's own picture away and keeps the shape, as a new entry. A shape without a
// picture needs none.
void PictureCoreImpl::ResetShape(const ShapeInfo& shape)
{
    WaitCutoutEnd();
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<StateShape> shapes = history_.Current().shapes;
        const auto it = shape.IsEmpty() ? shapes.end() : FindById(shapes, shape->GetId());
        if (it == shapes.end() || !it->frame)
            return;
        it->frame.reset();
        // The same value GetShapeFrameVersion gives for an unknown shape, so both read as having
        // no picture version.
        it->frameVersion = -1;
        // The record itself stays the same, so without a new revision PublishShapes would not
        // report the change.
        it->revision = nextShapeRevision_++;
        PushShapeState(std::move(shapes));
    }
    PublishShapeEntry(BY_CALL);
}

// Raises the events that follow a pushed shape entry. Callers release their lock on mutex_ first,
// so that listeners do not run under it.
void PictureCoreImpl::PublishShapeEntry(const ShapeKinds& kinds)
{
    // The pixels stay: a shape entry raises no frame event.
    drawerEvents_.HandleUndo(Raised<IDrawerEventHandler::DrawerEventUndo>(__func__, __LINE__));
    PublishShapes(kinds);
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
    history_.Trim();
}

int PictureCoreImpl::CountShapes(int typeMask) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::vector<StateShape>& current = history_.Current().shapes;
    return int(std::count_if(current.begin(), current.end(),
                             [typeMask](const StateShape& s) { return (s.info->GetType() & typeMask) != 0; }));
}

std::vector<ShapeInfo> PictureCoreImpl::ListShapes(int maxCount) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::vector<StateShape>& current = history_.Current().shapes;
    // A negative count is raised to 0 before the cast; as an unsigned number, -1 would be huge and
    // return the whole list.
    const std::size_t count = std::min(current.size(), std::size_t(std::max(0, maxCount)));
    std::vector<ShapeInfo> shapes;
    shapes.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        shapes.push_back(current[i].info);
    return shapes;
}

// Returns shapes in list order whose type shares a bit with the mask. Visibility is not looked at,
// so hidden shapes are included.
std::vector<ShapeInfo> PictureCoreImpl::GetShapes(int typeMask) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<ShapeInfo> shapes;
    for (const StateShape& shape : history_.Current().shapes) {
        if ((shape.info->GetType() & typeMask) != 0)
            shapes.push_back(shape.info);
    }
    return shapes;
}

// An unknown id gives an empty record, which the caller has to test for. The second argument has
// no effect. Records stored by StoredShape carry no picture; that comes from GetShapeFrame.
ShapeInfo PictureCoreImpl::GetShape(int shapeId, int) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto it = FindById(history_.Current().shapes, shapeId);
    return it == history_.Current().shapes.end() ? ShapeInfo() : it->info;
}

int PictureCoreImpl::GetShapeFrameVersion(int shapeId, int) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto it = FindById(history_.Current().shapes, shapeId);
    return it == history_.Current().shapes.end() ? -1 : it->frameVersion;
}

// Null means either that the id is unknown or that the shape has no picture of its own.
boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetShapeFrame(int shapeId, int) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto it = FindById(history_.Current().shapes, shapeId);
    return it == history_.Current().shapes.end() ? nullptr : it->frame;
}

void PictureCoreImpl::SetShapeFrame(const Conf::FrameInfo& frame)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    shapeFrame_ = frame;
}

Conf::FrameInfo PictureCoreImpl::GetShapeFrame() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A width of 0 stands for no size set, and the current image's size is used. Calling on while
    // locked is possible because mutex_ is recursive.
    return shapeFrame_.width != 0 ? shapeFrame_ : GetImageFrameInfo(POSITION_CURRENT);
}

// --- selection

boost::intrusive_ptr<const Proc::IDataVideo> PictureCoreImpl::GetSelectionMask(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return history_.MaskAt(history_.IndexOf(position));
}

// Grows the selection for positive steps and shrinks it for negative ones, one pixel a step. The
// mask of the current entry is replaced without a new entry, so this is not an undo step of its
// own.
void PictureCoreImpl::ChangeSelectionSize(int steps)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const boost::intrusive_ptr<Proc::IDataVideo> selection = history_.Current().mask;
        if (!selection || steps == 0)
            return;
        QImage mask = runner_.FrameToImage(selection).convertToFormat(QImage::Format_Grayscale8);
        // More passes than the mask is wide change nothing further.
        const long long count = steps < 0 ? -static_cast<long long>(steps) : steps;
        // On an 800 x 600 mask a request for 5000 steps runs 800 passes.
        const long long passes = std::min<long long>(count, std::max(mask.width(), mask.height()));
        for (long long i = 0; i < passes; ++i)
            mask = MorphOnce(mask, steps > 0);
        // A new mask, not a changed one: masks handed out stay as they were.
        SetMask(history_.Current(), runner_.ImageToFrame(mask, PIX_FMT_GRAY8));
    }
    PublishFrame(IDrawerEventHandler::FRAME_REASON_NONE);
}

boost::intrusive_ptr<IMaskContours>
PictureCoreImpl::CreateMaskContours(const std::vector<Geometry::Point<int>>& polygon) const
{
    return MaskContours::OfPolygon(polygon, GetCurrentImage({}));
}

// The sides come as left, right, top, bottom, not as a corner and a size, and are passed on in
// that order.
boost::intrusive_ptr<IMaskContours> PictureCoreImpl::CreateMaskContours(int left, int right, int top, int bottom) const
{
    return MaskContours::OfRectangle(left, right, top, bottom, GetCurrentImage({}));
}

} // namespace Zantro::PictureCore::Internal
