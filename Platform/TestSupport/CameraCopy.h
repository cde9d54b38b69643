#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <optional>

namespace Zantro::Testing {

// `photo` enlarged by ImageMagick to a camera's 6000 x 4000 whatever its proportions and saved
// whole as a JPEG of quality 92, as a photo opened in the editor is: none without ImageMagick,
// empty when it failed.
inline std::optional<cv::Mat> CameraCopy(const QString& photo)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.filePath("camera.jpg");
    if (QProcess::execute("convert", {photo, "-resize", "6000x4000!", "-quality", "92", path}) != 0)
        return cv::Mat();
    return cv::imread(path.toStdString());
}

} // namespace Zantro::Testing
