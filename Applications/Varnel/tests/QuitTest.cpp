/*
 * Checks that the application's event loop ends when asked to: before the loop runs, with a window
 * shown, and on a termination signal. All tests share the one object from TheApplication(), so a
 * loop left running or a request left pending would reach the next test.
 */
#include <Engine/Application/Application.h>
#include <Engine/Application/TerminationSignals.h>
#include <UI/MainWindow.h>

#include "TestApplication.h"

#include <QTemporaryDir>
#include <QTimer>

#include <TestSupport/WaitUntil.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace Zantro::Varnel {
namespace {

using Testing::EventLoopEndsByItself;

TEST(Quit, RequestBeforeTheLoopStillEndsIt)
{
    Application& application = TheApplication();
    EXPECT_TRUE(application.TryToQuit());
    EXPECT_TRUE(EventLoopEndsByItself());
}

TEST(Quit, ClosesTheMainWindow)
{
    Application& application = TheApplication();
    MainWindow window;
    window.show();
    // A zero timer fires only once events are processed, so the request arrives inside the running
    // loop, unlike in the test above.
    QTimer::singleShot(0, &application, [&application] { application.TryToQuit(); });
    EXPECT_TRUE(EventLoopEndsByItself());
    EXPECT_FALSE(window.isVisible());
}

TEST(Quit, TerminationSignalsAskTheApplication)
{
    for (int number : {SIGTERM, SIGINT}) {
        Application& application = TheApplication();
        auto* watcher = new TerminationSignals(&application);
        // Raised from inside the loop while the watcher exists; with no handler installed, the
        // default action of either signal would end the test process.
        QTimer::singleShot(0, [number] { std::raise(number); });
        EXPECT_TRUE(EventLoopEndsByItself()) << number;
        delete watcher;
    }
}

} // namespace
} // namespace Zantro::Varnel
