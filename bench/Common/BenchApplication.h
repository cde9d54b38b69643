#pragma once

#include <QApplication>
#include <QByteArray>

#include <chrono>
#include <functional>

namespace Zantro::Bench {

// The one offscreen QApplication a widget or image benchmark needs, made on first use.
inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Wall-clock seconds of `work`, for benchmarks that time two peers inside one iteration.
inline double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Zantro::Bench
