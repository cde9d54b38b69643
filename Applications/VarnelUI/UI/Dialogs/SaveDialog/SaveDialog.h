#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUtil/UI/Widgets/Restorable.h>

#include <QDialog>
#include <QString>

#include <memory>

namespace Zantro::Varnel {

class IWorkspaceController;

// What the user chose in the save dialog.
struct SaveRequest
{
    // The destination with the format's extension.
    QString path;
    bool openInFolder = false;
    bool removeGPS = false;
    // False for the photo project.
    bool isImage = true;
};

// The modal window in which the user chooses destination, format, options and metadata of a
// save, seeing the resulting size and picture. It does not save: once accepted, the engine's save
// settings and the workspace metadata hold the choice and GetSaveRequest tells the destination.
class VARNELUI_EXPORT SaveDialog : public QDialog, public Restorable
{
    Q_OBJECT

public:
    // imageFolder and projectFolder: where the window last saved to; either may be empty. Throws
    // PictureCoreException when the image has no frame to preview.
    SaveDialog(IWorkspaceController* controller, const QString& imageFolder, const QString& projectFolder,
               QWidget* parent);
    // Remembers the "Open in folder" choice.
    ~SaveDialog() override;

    SaveRequest GetSaveRequest() const;
    // Opens centred on the window it belongs to; shown again it stays where the user put it.
    void setVisible(bool visible) override;

public slots:
    void OnFormatChanged();

protected:
    void LoadSettings() override;
    void SaveSettings() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
