#pragma once

#include "WorkspaceTestSupport.h"

#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace Zantro::Varnel::Testing {

// Runs a tool and gives its standard output; empty when it failed.
inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool HasTools()
{
    return !QStandardPaths::findExecutable("exiftool").isEmpty() && !QStandardPaths::findExecutable("exiv2").isEmpty();
}

// Workspace services over folders of the test's own, with controllers of real engines.
class FileTest : public WorkspaceTest
{
protected:
    // python3-skimage's cat, 60 x 40, saved as JPEG with a JFIF resolution of `dpi`.
    QString WritePhoto(const QString& name, int dpi = 300) const
    {
        QImage image(QStringLiteral(SKIMAGE_DATA_DIR "/chelsea.png"));
        EXPECT_FALSE(image.isNull());
        image = image.scaled(60, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        const QString path = Folder() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, "JPEG", 90)) << path.toStdString();
        return path;
    }

    std::shared_ptr<IWorkspaceController> Open(const QString& path)
    {
        return WorkspaceController::Create(provider, ioPath(path.toStdString()), "");
    }

    RecordingStatistics statistics;
    WorkspaceControllerProvider provider{false, &statistics, false};
};

} // namespace Zantro::Varnel::Testing
