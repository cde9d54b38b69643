/*
 * Rotates a group item and then has each registered child undo the turn for itself.
 */
#include "GroupRotatable.h"

#include <VarnelUtil/DrawingTools/INonRotatable.h>

#include <QGraphicsItem>

namespace Zantro::Varnel::VarnelDrawingTools {

GroupRotatable::GroupRotatable(QGraphicsItem* item) : item_(item) {}

GroupRotatable::~GroupRotatable() = default;

void GroupRotatable::AddNonRotatible(INonRotatable* item)
{
    nonRotatables_.push_back(item);
}

void GroupRotatable::RotateGroup(double degrees)
{
    // Must come first: CloseItem, for one, reads the group's new rotation in CancelRotation.
    item_->setRotation(degrees);
    for (INonRotatable* item : nonRotatables_)
        item->CancelRotation();
}

} // namespace Zantro::Varnel::VarnelDrawingTools
