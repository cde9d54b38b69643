/*
 * Hides a graphics item when rendering starts and shows it again at the end, driven by a connector
 * signal that carries true or false.
 */
#include "Unrenderable.h"

#include "UnrenderableImpl.h"

#include <Interfaces/IObjectsConnectorID.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsItem>

namespace Zantro::Varnel::VarnelDrawingTools {

namespace detail {

UnrenderableImpl::UnrenderableImpl(QGraphicsItem* item) : item_(item)
{
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::RENDERING_STARTED, this,
                                             &UnrenderableImpl::OnRenderingStarted);
}

void UnrenderableImpl::OnRenderingStarted(bool started)
{
    if (started) {
        // Remembered so that an item already hidden before rendering is not shown by the end
        // signal.
        wasVisible_ = item_->isVisible();
        if (wasVisible_)
            item_->hide();
    } else if (wasVisible_) {
        item_->show();
    }
}

} // namespace detail

Unrenderable::Unrenderable(QGraphicsItem* item) : d(new detail::UnrenderableImpl(item)) {}

Unrenderable::~Unrenderable()
{
    delete d;
}

} // namespace Zantro::Varnel::VarnelDrawingTools
