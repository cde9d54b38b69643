/*
 * Keeps a lasso selection's outlines within limits and moves them to and from a serializer tree of
 * outlines and points. Deserialize checks neither the edit indexes nor the total number of points;
 * Normalize brings both into range.
 */
#include "LassoInfo.h"

#include <PictureUtilInt/ISerializer.h>

namespace Zantro::PictureCore {

const char* LassoInfo::CLASS_ID = "LassoInfo";

LassoInfo::LassoInfo(int toolId) : ShapeInfoKind(toolId) {}

void LassoInfo::Normalize()
{
    ShapeInfoBase::Normalize();
    // The budget is shared in order: after an outline of 1,000,000 points, one of 100,000 keeps
    // 48,576 and later ones become empty. Emptied outlines stay in the list, so currentLasso still
    // means the same one.
    std::size_t budget = MAX_POINTS;
    for (auto& lasso : lassos) {
        if (lasso.points.size() > budget)
            lasso.points.resize(budget);
        budget -= lasso.points.size();
    }
    if (currentLasso < -1 || currentLasso >= int(lassos.size()))
        currentLasso = -1;
    // Counted after trimming, so currentPoint cannot refer to a removed vertex. Without a current
    // outline the count is 0 and currentPoint becomes -1.
    const int points = currentLasso < 0 ? 0 : int(lassos[std::size_t(currentLasso)].points.size());
    if (currentPoint < -1 || currentPoint >= points)
        currentPoint = -1;
}

void LassoInfo::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    ShapeInfoBase::Serialize(node);
    node->Set("currentLasso", currentLasso);
    node->Set("currentPoint", currentPoint);
    const auto list = node->CreateCollection("lassos");
    for (const auto& lasso : lassos) {
        const auto item = list->AddItem();
        item->Set("minus", lasso.minus);
        const auto points = item->CreateCollection("points");
        for (const auto& point : lasso.points) {
            const auto p = points->AddItem();
            p->Set("x", point.x);
            p->Set("y", point.y);
            p->Set("anchor", point.anchor);
        }
    }
}

void LassoInfo::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    ShapeInfoBase::Deserialize(node);
    currentLasso = node->Get("currentLasso", -1);
    currentPoint = node->Get("currentPoint", -1);
    lassos.clear();
    const auto list = node->GetCollection("lassos");
    for (std::size_t i = 0; list && i < list->GetCount(); ++i) {
        const auto item = list->GetItem(i);
        LassoInfoDetails::Lasso lasso;
        lasso.minus = item->Get("minus", false);
        const auto points = item->GetCollection("points");
        // Bounds each outline while reading, before memory is spent on an oversized record; a
        // missing collection leaves the outline empty.
        for (std::size_t j = 0; points && j < points->GetCount() && j < MAX_POINTS; ++j) {
            const auto p = points->GetItem(j);
            lasso.points.push_back({p->Get("x", 0), p->Get("y", 0), p->Get("anchor", false)});
        }
        lassos.push_back(std::move(lasso));
    }
}

} // namespace Zantro::PictureCore
