/*
 * Keeps the save destination in one field as a path without extension and proposes a new one when
 * the format changes. UpdateForFormat starts from the typed path if the user edited it, else from
 * the folder remembered for the mode, else from the default. BrowsePath only returns the user's
 * choice and leaves the field alone, while GetPath makes the field's text absolute.
 */
#include "CommonPathLogic.h"

#include <VarnelUtil/Utils/PathUtils.h>

#include <FormatHelper/FormatHelperQt.h>
#include <Interfaces/IWorkspaceController.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace Zantro::Varnel::PathLogicCreator {

CommonPathLogic::CommonPathLogic(IWorkspaceController* controller, const PathLogicInit& init)
    : IPathLogic(controller, init)
{
    if (QWidget* fileNameRow = fileNameEdit->parentWidget())
        fileNameRow->hide();
    // Only typing counts: the proposals set the text programmatically.
    connect(pathEdit, &QLineEdit::textEdited, this, [this] { pathEdited = true; });
}

CommonPathLogic::~CommonPathLogic() = default;

QString CommonPathLogic::GetPath() const
{
    const QString typed = QDir::fromNativeSeparators(pathEdit->text());
    if (typed.isEmpty() || QDir::isAbsolutePath(typed))
        return typed;
    // A bare name goes beside the photo, never into the program's working folder.
    const QFileInfo photo(controller->GetFileName());
    // With the photo /photos/a.jpg, the typed name "sunset" gives /photos/sunset. If the photo is
    // not on disk, the default folder is used.
    const QString folder = photo.exists() ? photo.absolutePath() : GetDefaultFolder();
    return QDir::cleanPath(QDir(folder).absoluteFilePath(typed));
}

void CommonPathLogic::SetPath(const QString& path)
{
    pathEdit->setText(path);
}

QString CommonPathLogic::GetDefaultFolder() const
{
    return GetDefaultSaveFolder(controller->GetFileName());
}

void CommonPathLogic::UpdateForFormat(bool projectMode, const QString& extension)
{
    if (!pathEdit->text().isEmpty() && pathEdited) {
        // The extension is added first so that completeBaseName strips just that: "my.photo"
        // becomes "my.photo.jpg" and comes back whole, where it would otherwise shrink to "my".
        const QFileInfo chosen(pathEdit->text() + "." + extension);
        const QString path = QDir::fromNativeSeparators(chosen.path() + QDir::separator() + chosen.completeBaseName());
        SetPath(MakeUniquePath(path, extension));
        return;
    }
    // Entry 1 is the folder for projects, entry 0 the one for pictures.
    const QString& folder = folders[projectMode ? 1 : 0];
    if (folder.isEmpty()) {
        ProposeDefaultPath(projectMode, extension);
        return;
    }
    pathEdit->clear();
    const QString baseName = QFileInfo(controller->GetFileName()).completeBaseName();
    SetPath(MakeUniquePath(QDir::fromNativeSeparators(folder + QDir::separator() + baseName), extension));
}

QString CommonPathLogic::BrowsePath(const QString& extension)
{
    const QString filters = PictureUtil::FormatHelperQt::GetExtFilterForSaveDialog();
    // The chooser starts on the chosen format's filter, so that it keeps the name's extension.
    const QRegularExpression pattern("\\*\\." + QRegularExpression::escape(extension.toLower()) + "[ )]");
    QString selected;
    // The first match wins. A blank or bracket must follow the extension, so "tif" does not match
    // "*.tiff"; with no match the chooser gets no preselected filter.
    for (const QString& filter : filters.split(QStringLiteral(";;")))
        if (selected.isEmpty() && pattern.match(filter).hasMatch())
            selected = filter;
    const QString chosen =
        QFileDialog::getSaveFileName(parent, tr("Choose destination file"), pathEdit->text() + "." + extension, filters,
                                     &selected, QFileDialog::HideNameFilterDetails);
    // A cancelled chooser gives an empty path.
    if (chosen.isEmpty())
        return {};
    const QFileInfo info(chosen);
    return QDir::fromNativeSeparators(info.absolutePath() + QDir::separator() + info.completeBaseName());
}

} // namespace Zantro::Varnel::PathLogicCreator
