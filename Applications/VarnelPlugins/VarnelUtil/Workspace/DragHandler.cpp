/*
 * Fetches the drop handler through a signal: a receiver of getDrag writes its pointer into the
 * reference argument, which Get reads as soon as emit returns, so the receiver has to run
 * synchronously.
 */
#include "DragHandler.h"

#include "DragAndDropBase.h"
#include "IObjectsConnectorID.h"

#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel {

DragHandlerImpl::DragHandlerImpl()
{
    setObjectName("DragHandlerImpl");
    Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::GET_DRAG, this, &DragHandlerImpl::getDrag,
                                            false);
}

DragHandlerImpl::~DragHandlerImpl() = default;

DragAndDropBase* DragHandlerImpl::Get()
{
    // A null answer is not final: cachedDrag stays null and the next call asks again.
    if (!cachedDrag) {
        DragAndDropBase* answer = nullptr;
        emit getDrag(answer);
        cachedDrag = answer;
    }
    return cachedDrag.data();
}

DragHandler::DragHandler() : d(std::make_unique<DragHandlerImpl>()) {}

DragHandler::~DragHandler() = default;

DragAndDropBase* DragHandler::GetDrag() const
{
    return d->Get();
}

} // namespace Zantro::Varnel
