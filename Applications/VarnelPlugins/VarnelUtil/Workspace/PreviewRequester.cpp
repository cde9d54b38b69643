/*
 * Announces preview requests as signals through the objects connector, so a requester needs no
 * reference to the manager. The signals sit in a separate QObject, which keeps PreviewRequester
 * itself free of that base class. Registering, withdrawing and destruction all go through this one
 * emitter.
 */
#include "PreviewRequester.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

namespace Zantro::Varnel {

std::uint64_t GenerateRequestId()
{
    static std::uint64_t last = 0;
    return ++last;
}

PreviewRequesterImpl::PreviewRequesterImpl(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REGISTER_PREVIEW_REQUEST, this,
                                            &PreviewRequesterImpl::registerPreviewRequest, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::UNREGISTER_PREVIEW_REQUEST, this,
                                            &PreviewRequesterImpl::unregisterPreviewRequest, false);
}

PreviewRequesterImpl::~PreviewRequesterImpl() = default;

PreviewRequester::PreviewRequester() : d(std::make_unique<PreviewRequesterImpl>()), id(GenerateRequestId()) {}

// Runs after the derived class's part is gone: a receiver that calls back reaches this class's
// overrides, and GetId still works because the members outlive the body. Emitted whether or not a
// request is outstanding.
PreviewRequester::~PreviewRequester()
{
    // Synchronous: the manager forgets this requester before it is gone.
    emit d->unregisterPreviewRequest(this);
}

std::uint64_t PreviewRequester::GetId() const
{
    return id;
}

bool PreviewRequester::NonCachedRequired() const
{
    return false;
}

void PreviewRequester::RegisterPreviewRequest(const QString& key, const ioPath& path, int width, int height)
{
    emit d->registerPreviewRequest(this, key, path, width, height);
}

void PreviewRequester::UnregisterPreviewRequest()
{
    emit d->unregisterPreviewRequest(this);
}

} // namespace Zantro::Varnel
