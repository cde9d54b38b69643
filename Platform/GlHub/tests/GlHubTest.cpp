#include <GlHub/GlHub.h>

#include <QGuiApplication>
#include <QOpenGLContext>

#include <gtest/gtest.h>

namespace Zantro::Ogl {
namespace {

// The version is the context's where the platform has OpenGL, 0.0 where it has none, and goes
// back to 0.0 when the context is released.
TEST(GlHub, TheVersionIsTheContextsAndGoesWithIt)
{
    int argc = 1;
    char name[] = "GlHubTests";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QOpenGLContext probe;
    const bool available = probe.create();

    GlHub& hub = GlHub::GetInstance();
    hub.Initialize(nullptr);
    const OglVersion version = hub.GetOglVersion();
    if (available)
        EXPECT_GE(version.major, 1);
    else
        EXPECT_EQ(version.major, 0);
    hub.Initialize(nullptr);
    EXPECT_EQ(hub.GetOglVersion().major, version.major) << "a second call changes nothing";
    EXPECT_EQ(hub.GetOglVersion().minor, version.minor);
    hub.Deinitialize();
    EXPECT_EQ(hub.GetOglVersion().major, 0);
    EXPECT_EQ(hub.GetOglVersion().minor, 0);
}

} // namespace
} // namespace Zantro::Ogl
