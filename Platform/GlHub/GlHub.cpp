/*
 * Holds one OpenGL context for the whole program and remembers its version. Initialize creates it,
 * makes it current just long enough to prove it works, and stores the version that later queries
 * return. Deinitialize brings everything back to the starting state.
 */
#include "GlHub.h"

#include <CoreIface/Logging.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <glog/logging.h>

namespace Zantro::Ogl {

struct GlHub::Impl
{
    // Declared before the context so that it is destroyed after it.
    std::unique_ptr<QOffscreenSurface> ownSurface;
    std::unique_ptr<QOpenGLContext> context;
    OglVersion version;
};

GlHub& GlHub::GetInstance()
{
    static GlHub hub;
    return hub;
}

GlHub::GlHub() : d(std::make_unique<Impl>()) {}

GlHub::~GlHub() = default;

void GlHub::Initialize(QSurface* surface)
{
    // A context that failed to start is kept too, so no new attempt is made until Deinitialize.
    if (d->context)
        return;
    if (!surface) {
        d->ownSurface = std::make_unique<QOffscreenSurface>();
        d->ownSurface->create();
        surface = d->ownSurface.get();
    }
    d->context = std::make_unique<QOpenGLContext>();
    if (!d->context->create() || !d->context->makeCurrent(surface)) {
        // Nothing draws through OpenGL yet: its absence is not a fault.
        VLOG(Core::LOG_LIFECYCLE) << "OpenGL is not available";
        return;
    }
    const QSurfaceFormat format = d->context->format();
    d->version = {format.majorVersion(), format.minorVersion()};
    d->context->doneCurrent();
    VLOG(Core::LOG_LIFECYCLE) << "OpenGL " << d->version.major << "." << d->version.minor;
}

OglVersion GlHub::GetOglVersion() const
{
    return d->version;
}

void GlHub::Deinitialize()
{
    // The context goes before the surface it was made current on.
    d->context.reset();
    d->ownSurface.reset();
    d->version = {};
}

} // namespace Zantro::Ogl
