#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <optional>

namespace Zantro::Testing {

// `photo` enlarged by ImageMagick to a camera's 6000 x 4000 whatever its proportions, with its
// resize filter unless `filter` names another, and saved whole as a JPEG of `quality`, as a photo
// opened in the editor is: none without ImageMagick, empty when it failed.
inline std::optional<cv::Mat> CameraCopy(const QString& photo, const QString& filter = QString(), int quality = 92)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.filePath("camera.jpg");
    QStringList arguments{photo};
    if (!filter.isEmpty())
        arguments << "-filter" << filter;
    arguments << "-resize"
              << "6000x4000!"
              << "-quality" << QString::number(quality) << path;
    if (QProcess::execute("convert", arguments) != 0)
        return cv::Mat();
    return cv::imread(path.toStdString());
}

} // namespace Zantro::Testing
