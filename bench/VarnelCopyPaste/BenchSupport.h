#pragma once

#include <PictureCore/IPictureCore.h>

#include <QApplication>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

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

// An engine on the coffee photo scaled to width x height, saved as a JPEG in dir with its session.
inline boost::intrusive_ptr<PictureCore::IPictureCore> CoffeeCore(const QTemporaryDir& dir, int width, int height)
{
    cv::Mat photo;
    cv::resize(cv::imread(SKIMAGE_DATA_DIR "/coffee.png"), photo, cv::Size(width, height), 0, 0, cv::INTER_CUBIC);
    const std::string path = dir.filePath("photo.jpg").toStdString();
    cv::imwrite(path, photo);
    PictureCore::IPictureCore::Initializer init;
    init.path = ioPath(path);
    init.sessionId = "bench";
    init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
    return PictureCore::IPictureCore::Create(init);
}

} // namespace Zantro::Varnel::VarnelCopyPaste::Bench
