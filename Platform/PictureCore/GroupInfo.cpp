/*
 * Applies shape operations to a group and then to its children, recursing where a child is itself
 * a group. Normalize also drops empty children and limits nesting; Serialize and Deserialize keep
 * the children in order under "children".
 */
#include "GroupInfo.h"

#include <PictureUtilInt/ISerializer.h>

#include <algorithm>

namespace Zantro::PictureCore {

const char* GroupInfo::CLASS_ID = "GroupInfo";

GroupInfo::GroupInfo(int toolId) : ShapeInfoKind(toolId) {}

void GroupInfo::Offset(double dx, double dy)
{
    ShapeInfoBase::Offset(dx, dy);
    for (ShapeInfo& child : children)
        child->Offset(dx, dy);
}

void GroupInfo::Normalize()
{
    NormalizeAt(0);
}

// The outermost group has depth 0. Nested groups go through this method rather than Normalize,
// which would restart the count at 0.
void GroupInfo::NormalizeAt(int depth)
{
    ShapeInfoBase::Normalize();
    // Empty children go first, so the loop below never dereferences one.
    children.erase(std::remove_if(children.begin(), children.end(), [](const ShapeInfo& c) { return c.IsEmpty(); }),
                   children.end());
    for (ShapeInfo& child : children) {
        if (auto* group = child->As<GroupInfo>()) {
            // At depth 15 the check sees 16, so a group inside is kept but emptied, which ends the
            // recursion.
            if (depth + 1 >= MAX_DEPTH)
                group->children.clear();
            group->NormalizeAt(depth + 1);
        } else {
            child->Normalize();
        }
    }
}

void GroupInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    const auto list = node->CreateCollection("children");
    for (const ShapeInfo& child : children)
        child.Serialize(list->AddItem(), "shape");
}

void GroupInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    children.clear();
    const auto list = node->GetCollection("children");
    // Without a stored collection the group simply ends up empty.
    for (std::size_t i = 0; list && i < list->GetCount(); ++i) {
        ShapeInfo child;
        // A child of an unknown kind is refused; the rest of the group stays.
        if (child.Deserialize(list->GetItem(i), "shape"))
            children.push_back(std::move(child));
    }
}

} // namespace Zantro::PictureCore
