#pragma once

#include <GlHub/GlHubExport.h>

#include <memory>

class QSurface;

namespace Zantro::Ogl {

struct OglVersion
{
    int major = 0;
    int minor = 0;
};

// Stands in for the OpenGL manager: the program's one OpenGL context, made current on the
// surface given, or on an offscreen surface of its own when none is. Where the platform offers no
// OpenGL the context stays invalid and the version 0.0. GUI thread only.
class GLHUB_EXPORT GlHub
{
public:
    static GlHub& GetInstance();

    // Creates the context once; later calls do nothing until Deinitialize.
    void Initialize(QSurface* surface);
    OglVersion GetOglVersion() const;
    // Releases the context and the surface; Initialize may follow again.
    void Deinitialize();

private:
    GlHub();
    ~GlHub();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Ogl
