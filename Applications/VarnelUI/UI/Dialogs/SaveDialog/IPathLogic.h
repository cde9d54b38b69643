#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace Zantro::Varnel {

class IWorkspaceController;

namespace PathLogicCreator {

// What the save dialog hands the destination logic; the widgets stay the dialog's.
struct PathLogicInit
{
    QLineEdit* fileNameEdit = nullptr;
    QLineEdit* pathEdit = nullptr;
    // Where the window last saved an image and a project; either may be empty.
    QString imageFolder;
    QString projectFolder;
    QWidget* parent = nullptr;
};

// The rules for the save destination: proposes one for each format, never proposes the name of an
// existing file (it numbers photo into photo_1 instead), runs the file chooser and checks the
// folder. Destinations carry no extension; the dialog adds the format's.
class VARNELUI_EXPORT IPathLogic : public QObject
{
    Q_OBJECT

public:
    // controller must outlive the logic.
    IPathLogic(IWorkspaceController* controller, const PathLogicInit& init);
    ~IPathLogic() override;

    // The destination without extension; a relative one is taken in the photo's folder.
    virtual QString GetPath() const = 0;
    // The file the destination names in a format with extensions, written with extension: a
    // typed name that ends in one of them already (in any case) is written as typed.
    QString GetFilePath(const QString& extension, const std::vector<std::string>& extensions) const;
    // Re-proposes the destination for a newly selected format.
    virtual void UpdateForFormat(bool projectMode, const QString& extension) = 0;
    // Whether the destination's folder can take the file; shows why not as a tip on the field.
    virtual bool Validate();
    virtual void SetPath(const QString& path) = 0;
    // The folder for images when the window proposed none.
    virtual QString GetDefaultFolder() const = 0;
    // Runs the file chooser; empty when cancelled.
    virtual QString BrowsePath(const QString& extension) = 0;

    void ProposeDefaultPath(bool projectMode, const QString& extension);
    // path when no file path.extension exists (or the engine does not ask for numbering), else
    // the first free path_N, keeping a number the name already ends in and its width.
    QString MakeUniquePath(const QString& path, const QString& extension) const;

public slots:
    // The chosen destination, which becomes the field's; empty and nothing changed when cancelled.
    QString OnBrowsePath(const QString& format);

protected:
    IWorkspaceController* controller;
    QLineEdit* fileNameEdit;
    QLineEdit* pathEdit;
    // Indexed by the project-mode flag: images, then projects.
    QString folders[2];
    QWidget* parent;
    // The user typed into the destination field or chose one with the file chooser.
    bool pathEdited = false;
};

// The logic of the save dialog, which always creates it; the caller owns the result.
VARNELUI_EXPORT IPathLogic* CreatePathLogic(IWorkspaceController* controller, const PathLogicInit& init);

} // namespace PathLogicCreator
} // namespace Zantro::Varnel
