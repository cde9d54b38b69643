#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <ShareProtocol/RequestResult.h>

#include <QDialog>
#include <QUrl>

#include <functional>
#include <memory>

namespace Zantro::PictureCore {
class IPictureCoreIO;
class SettingsSave;
} // namespace Zantro::PictureCore

namespace Zantro::Varnel {

class IWorkspaceController;

// Shares the open image to an album of the social network or to the news feed: the login panel,
// a preview, the album list with update and add, privacy, message and hashtags, and an optional
// copy in the program's pictures folder. The upload is a JPEG without metadata, at most 2048
// pixels on its long side; the engine's save settings are left as they were. After a post the
// dialog shows the result page. Open requests are cancelled when it goes.
class VARNELUI_EXPORT ShareDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MAX_UPLOAD_SIDE = 2048;

    // controller must be valid.
    ShareDialog(std::shared_ptr<IWorkspaceController> controller, QWidget* parent);
    ~ShareDialog() override;

    // Runs the dialog; true when a copy was written to the pictures folder or a post finished.
    bool ExecShare();

    // Writes the image of io, flattened, as the upload's JPEG into path: no metadata at all, at
    // most MAX_UPLOAD_SIDE pixels on its long side. save gives what else the engine saves with;
    // io's own save settings are changed by it. False when a step failed.
    static bool WriteUploadFile(PictureCore::IPictureCoreIO& io, const PictureCore::SettingsSave& save,
                                const QString& path);

private:
    enum class PermissionRequest : int
    {
        Granted = 0,
        NotGranted = 1,
        RequestFailed = 2,
    };
    using PermissionCallback = std::function<void(PermissionRequest)>;

    void OnLoggedIn(bool success);
    void OnLoggedOut();
    void Relogin();
    void ClearError();
    void SetControlsDisabled(bool disabled);
    void RequestAlbums();
    void CreateAlbum();
    void RequestPermission(const QString& permission, PermissionCallback callback);
    void OnShareClicked();
    void StartShare();
    void OnPostFinished(Social::OperationId id, Social::RequestResult result, const QUrl& url);
    bool IsFeedSelected() const;
    void ShowError(const QString& message, bool relogin);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Zantro::Varnel
