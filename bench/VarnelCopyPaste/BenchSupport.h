#pragma once

#include <QApplication>

#include <chrono>
#include <functional>

namespace Zantro::Varnel::VarnelCopyPaste::Bench {

// The widgets of the tools need an application; the benchmarks run without a screen.
inline void EnsureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "VarnelCopyPasteBench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

inline double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Zantro::Varnel::VarnelCopyPaste::Bench
