#include "ReplaceFile.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace Zantro::PictureCore::Internal {

bool ReplaceFile(const QString& temporary, const QString& target, std::string& error)
{
    const QFileDevice::Permissions permissions =
        QFileInfo::exists(target) ? QFile::permissions(target)
                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(temporary, permissions);
    std::error_code code;
    std::filesystem::rename(temporary.toStdString(), target.toStdString(), code);
    if (code)
        error = code.message();
    return !code;
}

} // namespace Zantro::PictureCore::Internal
