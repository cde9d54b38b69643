/*
 * Small guards for the collage scene items that turn a missing view or an unsupported operation
 * into an exception, so callers need no null check.
 */
#include "SceneItemSupport.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage {

QGraphicsView& FirstView(QGraphicsScene* scene)
{
    if (!scene || scene->views().isEmpty())
        throw std::invalid_argument("A collage item needs a scene with a view");
    return *scene->views().front();
}

void NotImplemented()
{
    throw std::runtime_error("Not implemented");
}

} // namespace Zantro::Varnel::VarnelCollage
