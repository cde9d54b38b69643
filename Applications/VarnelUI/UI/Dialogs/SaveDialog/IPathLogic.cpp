/*
 * Works out which file a save will write and checks that its folder can take it.
 * ProposeDefaultPath builds a destination from the window's file name, has MakeUniquePath number
 * it and sets it; OnBrowsePath sets the user's choice instead. Validate and GetFilePath both ask
 * the derived class's GetPath, so they judge the destination as it stands at the call.
 */
#include "IPathLogic.h"

#include "CommonPathLogic.h"

#include <VarnelUtil/Utils/PathUtils.h>

#include <Interfaces/IWorkspaceController.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QToolTip>

#include <glog/logging.h>

namespace Zantro::Varnel::PathLogicCreator {

namespace {

// Why the folder cannot take a new file, as an untranslated text; empty when it can.
const char* FolderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    // An ordinary file of that name gets the same text as a missing folder. The texts are only
    // marked here; Validate translates them when it shows them.
    if (!info.exists() || !info.isDir())
        return QT_TRANSLATE_NOOP("Zantro::Varnel::PathLogicCreator::IPathLogic", "The folder does not exist.");
    if (!info.isWritable())
        return QT_TRANSLATE_NOOP("Zantro::Varnel::PathLogicCreator::IPathLogic",
                                 "You have no permission to save to this folder.");
    return nullptr;
}

} // namespace

IPathLogic::IPathLogic(IWorkspaceController* controller, const PathLogicInit& init)
    : controller(controller), fileNameEdit(init.fileNameEdit),
      pathEdit(init.pathEdit), folders{init.imageFolder, init.projectFolder}, parent(init.parent)
{
    // Makes an empty field unacceptable input, while a single character is enough. The field owns
    // the validator.
    pathEdit->setValidator(new QRegExpValidator(QRegExp(".+", Qt::CaseSensitive, QRegExp::RegExp), pathEdit));
}

IPathLogic::~IPathLogic() = default;

bool IPathLogic::Validate()
{
    const QString folder = QFileInfo(GetPath()).dir().path();
    if (const char* problem = FolderProblem(folder)) {
        QToolTip::showText(pathEdit->mapToGlobal(QPoint(0, 0)), tr(problem), pathEdit);
        return false;
    }
    return true;
}

QString IPathLogic::GetFilePath(const QString& extension, const std::vector<std::string>& extensions) const
{
    const QString path = GetPath();
    const QString suffix = QFileInfo(path).suffix();
    // Only a suffix the format lists counts as one: with jpg listed, photo.JPG stays as typed,
    // while photo.v2 becomes photo.v2.jpg.
    for (const std::string& known : extensions)
        if (!suffix.isEmpty() && suffix.compare(QString::fromStdString(known), Qt::CaseInsensitive) == 0)
            return path;
    return path + "." + extension;
}

QString IPathLogic::OnBrowsePath(const QString& format)
{
    const QString path = BrowsePath(format);
    if (path.isEmpty())
        return {};
    SetPath(path);
    pathEdited = true;
    return path;
}

void IPathLogic::ProposeDefaultPath(bool projectMode, const QString& extension)
{
    const QString baseName = QFileInfo(controller->GetFileName()).completeBaseName();
    const QString folder = projectMode ? GetDefaultSaveProjectFolder() : GetDefaultFolder();
    // A folder that cannot be created is only logged and the path is still proposed; it is
    // Validate that tells the user.
    if (!QDir(folder).exists() && !QDir(folder).mkpath("."))
        LOG(ERROR) << "Cannot create folder \"" << folder.toUtf8().toStdString() << "\"";
    SetPath(MakeUniquePath(QDir::fromNativeSeparators(folder + QDir::separator() + baseName), extension));
}

QString IPathLogic::MakeUniquePath(const QString& path, const QString& extension) const
{
    if (!controller->GetIOEngine().GetSaveSettings(true).IsForceSuffix())
        return path;
    if (!QFileInfo::exists(path + "." + extension))
        return path;

    const QFileInfo info(path);
    // The last underscore splits the name, so a_1_2 counts on from 2. The limit of five digits
    // keeps toInt in range and leaves longer runs in the name: photo_20240131 becomes
    // photo_20240131_1.
    static const QRegularExpression numbered(QStringLiteral("^(.+)_(\\d{1,5})$"));
    const QRegularExpressionMatch match = numbered.match(info.completeBaseName());
    QString stem = info.completeBaseName();
    int number = 0;
    int width = 0;
    if (match.hasMatch()) {
        stem = match.captured(1);
        number = match.captured(2).toInt();
        width = match.captured(2).size();
    }
    // Not built with arg() on the whole path: a name may itself hold "%1".
    const QString prefix = QFileInfo(info.dir(), stem + "_").absoluteFilePath();
    // Padding to the old width turns photo_009 into photo_010; a width of 0 pads nothing, so photo
    // gives photo_1.
    const auto candidate = [&](int n) {
        return prefix + QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
    };
    int n = number + 1;
    while (QFileInfo::exists(candidate(n) + "." + extension))
        ++n;
    return candidate(n);
}

IPathLogic* CreatePathLogic(IWorkspaceController* controller, const PathLogicInit& init)
{
    return new CommonPathLogic(controller, init);
}

} // namespace Zantro::Varnel::PathLogicCreator
