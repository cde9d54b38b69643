/*
 * Keeps the common state of shape records, copies them through value handles and rebuilds them
 * from serialized data. A registry maps class ids to creators. Reading a shape goes from its class
 * id through Create() to the record's own Deserialize() and then Normalize(), and the handle takes
 * the record over only after that. Copying a handle clones its record through the virtual Clone(),
 * while the attached frame is shared. The registry is shared by all callers and guarded by its
 * mutex.
 */
#include "ShapeInfo.h"
#include "BalloonInfo.h"
#include "BorderInfo.h"
#include "CollageInfo.h"
#include "ForegroundInfo.h"
#include "GroupInfo.h"
#include "LassoInfo.h"
#include "PixmapInfo.h"
#include "TextInfo.h"
#include "TranscalableImageInfo.h"

#include <PictureUtilInt/ISerializer.h>
#include <ProcIface/IDataVideo.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace Zantro::PictureCore {

namespace {

// Pairs the CLASS_ID of a kind with a creator that default-constructs it, so a kind listed here
// needs both.
template <class Kind>
std::pair<std::string, ShapeInfo::Creator> BuiltIn()
{
    return {Kind::CLASS_ID, [] {
                return std::make_unique<Kind>();
            }};
}

struct KindRegistry
{
    // Guards kinds; hold it for every read or change of the list.
    std::mutex mutex;
    // The engine's own kinds come first; tools may add theirs.
    std::vector<std::pair<std::string, ShapeInfo::Creator>> kinds{
        BuiltIn<TextInfo>(),    BuiltIn<PixmapInfo>(),  BuiltIn<ForegroundInfo>(),
        BuiltIn<BalloonInfo>(), BuiltIn<LassoInfo>(),   BuiltIn<GroupInfo>(),
        BuiltIn<BorderInfo>(),  BuiltIn<CollageInfo>(), BuiltIn<TranscalableImageInfo>(),
    };
};

KindRegistry& Registry()
{
    // Built on the first call, so RegisterKind() also works during the static initialization of
    // other source files.
    static KindRegistry registry;
    return registry;
}

// The centre re-expressed in the cropped frame; a group's children move with it.
void CropRecord(ShapeInfoBase& record, const Conf::FrameInfo& frame, const FrameRegion& roi)
{
    // Fractions become pixels, shift by the crop's origin and are divided by its size. With a
    // width of 1000 and a crop at x = 200 that is 500 wide, 0.5 becomes (500 - 200) / 500 = 0.6. A
    // centre left outside the crop falls below 0 or above 1 and is kept.
    PositionType at = record.GetPosition();
    at.x = (at.x * frame.width - roi.x) / roi.width;
    at.y = (at.y * frame.height - roi.y) / roi.height;
    record.SetPosition(at);
    if (auto* group = record.As<GroupInfo>()) {
        for (ShapeInfo& child : group->children)
            CropRecord(*child.GetImpl(), frame, roi);
    }
}

// The initializers run for their side effect: they register the types with Qt under these names,
// which queued signal arguments rely on.
const int META_TYPE_IDS[] = {
    qRegisterMetaType<ShapeInfo>("PictureCore::ShapeInfo"),
    qRegisterMetaType<ScaleType>("PictureCore::ScaleType"),
    qRegisterMetaType<AlignmentDirection>("PictureCore::AlignmentDirection"),
    qRegisterMetaType<AlignmentValue>("PictureCore::AlignmentValue"),
};

double Finite(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

ShapeInfoBase::ShapeInfoBase(int toolId) : toolId_(toolId) {}

ShapeInfoBase::~ShapeInfoBase() = default;

bool ShapeInfoBase::Assign(const ShapeInfoBase&)
{
    return false;
}

void ShapeInfoBase::Offset(double dx, double dy)
{
    position_.x += dx;
    position_.y += dy;
}

void ShapeInfoBase::MoveTo(double x, double y)
{
    // Goes through the virtual Offset() instead of setting position_, so that a group's children
    // follow.
    Offset(x - position_.x, y - position_.y);
}

void ShapeInfoBase::Normalize()
{
    const PositionType defaults;
    // A centre far outside the image is still a place; a million images away is a fault.
    constexpr double reach = 1.0e6;
    // Finite() has to come before the clamp, because std::clamp lets NaN through. An infinite
    // coordinate therefore becomes the default 0.5, not the limit.
    position_.x = std::clamp(Finite(position_.x, defaults.x), -reach, reach);
    position_.y = std::clamp(Finite(position_.y, defaults.y), -reach, reach);
    // fmod keeps the sign: 725 becomes 5 and -450 becomes -90, so the result lies strictly between
    // -360 and 360.
    position_.angle = std::fmod(Finite(position_.angle, defaults.angle), 360.0);
    zValue_ = std::clamp(Finite(zValue_, ZValueMin), ZValueMin, ZValueMax);
    if (changeRole_ < CHANGE_ROLE_NONE || changeRole_ > CHANGE_ROLE_COMPANION)
        changeRole_ = CHANGE_ROLE_NONE;
}

bool ShapeInfoBase::HasFiniteGeometry() const
{
    // Only reports, unlike Normalize(), which would replace the bad numbers.
    return std::isfinite(position_.x) && std::isfinite(position_.y) && std::isfinite(position_.angle) &&
           std::isfinite(zValue_);
}

void ShapeInfoBase::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    node->Set("id", id_);
    node->Set("toolId", toolId_);
    node->Set("visible", visible_);
    node->Set("present", present_);
    node->Set("changeRole", changeRole_);
    node->Set("initialPlacement", initialPlacement_);
    node->Set("zValue", zValue_);
    node->Set("x", position_.x);
    node->Set("y", position_.y);
    node->Set("angle", position_.angle);
}

// Missing keys get the same defaults as a new record. Values are taken as read; their ranges are
// enforced by the Normalize() call that follows in ShapeInfo::Deserialize().
void ShapeInfoBase::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    id_ = node->Get("id", -1);
    toolId_ = node->Get("toolId", -1);
    visible_ = node->Get("visible", true);
    present_ = node->Get("present", true);
    changeRole_ = node->Get("changeRole", int(CHANGE_ROLE_NONE));
    initialPlacement_ = node->Get("initialPlacement", false);
    zValue_ = node->Get("zValue", ZValueMin);
    position_.x = node->Get("x", 0.5);
    position_.y = node->Get("y", 0.5);
    position_.angle = node->Get("angle", 0.0);
}

ShapeInfo::ShapeInfo() = default;

ShapeInfo::ShapeInfo(const ShapeInfoBase& record) : impl_(record.Clone()) {}

// The record is cloned, so changes to one handle do not reach the other; only the frame pointer is
// shared.
ShapeInfo::ShapeInfo(const ShapeInfo& other) : impl_(other.impl_ ? other.impl_->Clone() : nullptr), frame_(other.frame_)
{}

ShapeInfo::ShapeInfo(ShapeInfo&& other) noexcept = default;

ShapeInfo& ShapeInfo::operator=(const ShapeInfo& other)
{
    if (this != &other) {
        // The old record is destroyed here, so pointers obtained earlier from GetImpl() become
        // invalid.
        impl_ = other.impl_ ? other.impl_->Clone() : nullptr;
        frame_ = other.frame_;
    }
    return *this;
}

ShapeInfo& ShapeInfo::operator=(ShapeInfo&& other) noexcept = default;

ShapeInfo::~ShapeInfo() = default;

void ShapeInfo::SetFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    frame_ = frame;
}

void ShapeInfo::Crop(const Conf::FrameInfo& frame, const FrameRegion& roi)
{
    // Besides skipping empty handles, this keeps CropRecord() from dividing by a zero crop size.
    if (!impl_ || roi.IsEmpty() || frame.width == 0 || frame.height == 0)
        return;
    CropRecord(*impl_, frame, roi);
}

void ShapeInfo::RegisterKind(const std::string& classId, Creator creator)
{
    KindRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    for (auto& kind : registry.kinds) {
        if (kind.first == classId) {
            // Registering a known id again replaces its creator in place, so ids stay unique and
            // the order is unchanged.
            kind.second = std::move(creator);
            return;
        }
    }
    registry.kinds.emplace_back(classId, std::move(creator));
}

std::vector<std::string> ShapeInfo::GetSerializableClassIdList()
{
    KindRegistry& registry = Registry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    std::vector<std::string> ids;
    for (const auto& kind : registry.kinds)
        ids.push_back(kind.first);
    return ids;
}

ShapeInfo ShapeInfo::Create(const std::string& classId)
{
    // The creator is copied under the lock and called after its release. A creator that used the
    // registry itself would otherwise block on the non-recursive mutex.
    Creator creator;
    {
        KindRegistry& registry = Registry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        for (const auto& kind : registry.kinds) {
            if (kind.first == classId)
                creator = kind.second;
        }
    }
    ShapeInfo shape;
    if (creator)
        shape.impl_ = creator();
    return shape;
}

void ShapeInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& parent, const std::string& name) const
{
    // An empty handle writes nothing under the name.
    if (impl_)
        parent->WriteObject(name, *impl_);
}

bool ShapeInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& parent, const std::string& name)
{
    // Dropped first, so that each early return leaves the handle empty.
    impl_.reset();
    auto node = parent->GetChild(name);
    if (!node)
        return false;
    std::string classId = node->GetClassId();
    // A description written by hand, as in the layout catalogue: {"name": class, "data": fields}.
    if (classId.empty() && node->HasKey("name")) {
        // Without a "data" child the class id stays empty.
        if (const auto data = node->GetChild("data")) {
            classId = node->Get("name", "");
            node = data;
        }
    }
    // Built in a separate handle and moved into this one once complete. The move also clears any
    // frame held before, as a new shape has none.
    ShapeInfo shape = Create(classId);
    if (shape.IsEmpty())
        return false;
    shape.impl_->Deserialize(node);
    // Must follow Deserialize(), which stores the numbers unchecked.
    shape.impl_->Normalize();
    *this = std::move(shape);
    return true;
}

} // namespace Zantro::PictureCore
