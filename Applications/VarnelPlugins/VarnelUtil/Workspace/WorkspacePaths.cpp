/*
 * Stateless helpers that turn engine paths into Qt strings, find the session root, read the date a
 * picture was taken and set a file's creation time.
 */
#include "WorkspacePaths.h"

#include <VarnelUtil/Utils/PathUtils.h>

#include <PictureCore/IImageMetadata.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <glog/logging.h>

namespace Zantro::Varnel::Workspace {

QString IoPathToQString(const ioPath& path)
{
    return QString::fromUtf8(path.utf8string().c_str());
}

std::string GetSessionsRoot()
{
    return AddLastSeparator(QString::fromStdString(GetTempDirPath(true))).toStdString();
}

QDateTime GetFileDateTime(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    using Proc::IImageMetadata;
    if (metadata) {
        // The photo block is asked before the image block, and text that does not parse counts as
        // missing. "2021:07:04 18:30:05 " is trimmed and gives 4 July 2021, 18:30:05.
        for (const std::string* block : {&IImageMetadata::BLOCK_PHOTO, &IImageMetadata::BLOCK_IMAGE}) {
            const Core::Property entry =
                metadata->Get(IImageMetadata::EXIF, *block, IImageMetadata::TAG_DATE_TIME_ORIGINAL);
            const QString text = QString::fromStdString(entry.GetChildValue(IImageMetadata::TEXT_VALUE));
            const QDateTime time = QDateTime::fromString(text.trimmed(), "yyyy:MM:dd HH:mm:ss");
            if (time.isValid())
                return time;
        }
    }
    return QDateTime::currentDateTime();
}

void SetFileCreationTime(const ioPath& file, const QDateTime& time)
{
    // setFileTime needs an open file, and ExistingOnly keeps a wrong path from creating an empty
    // one. A failed open skips the second call, so errorString tells of the step that failed.
    QFile target(IoPathToQString(file));
    if (!target.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) ||
        !target.setFileTime(time, QFileDevice::FileBirthTime))
        VLOG(1) << "The creation time of " << file.utf8string() << " stays: " << target.errorString().toStdString();
}

} // namespace Zantro::Varnel::Workspace
