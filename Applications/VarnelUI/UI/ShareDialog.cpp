/*
 * Runs the dialog that shares the open image on Facebook, from login and album choice to the
 * result page. A successful login unlocks the form and loads the albums. A share saves a local
 * copy if asked, writes a scaled JPEG without metadata to a temporary file, checks the publishing
 * permission, uploads, and adds a feed post when the answer carries a photo id. Network steps are
 * asynchronous: their ids wait in one pending set, the callbacks take them out through Settle, and
 * the destructor cancels the rest. The share button's loading state keeps attempts from
 * overlapping.
 */
#include "ShareDialog.h"

#include "AlbumDialog.h"
#include "ButtonWithGif.h"
#include "SocialAuthWidget.h"
#include "SocialIntegration.h"
#include "SuccessWidget.h"

#include <VarnelUtil/UI/StyleFix.h>
#include <VarnelUtil/UI/Widgets/CustomSelectionTextEdit.h>
#include <VarnelUtil/UI/Widgets/PreviewLabel.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <Application/Application.h>
#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <Interfaces/IWorkspaceController.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PrefsHub/ISettingsManager.h>
#include <ProcIface/IDataVideo.h>
#include <ShareProtocol/FacebookProtocol.h>
#include <ZQtUtil/FileSize.h>
#include <ZQtUtil/StringConversions.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <glog/logging.h>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

using Social::FacebookProtocol;
using Social::OperationId;
using Social::RequestResult;
using Albums = Social::Ability::Albums;
using Stats = PictureCore::IStatisticsEventHandler;
using PictureUtil::FormatHelper;
using PictureUtil::FormatHelperQt;

// Must equal the context in the QT_TRANSLATE_NOOP lines below, under which the translation tools
// file the texts; otherwise ShowError finds no translation.
const char* const CONTEXT = "Zantro::Varnel::ShareDialog";
// Also a key: the combo box entry for this album is recognised by this text, since it shares its
// id with the feed entry. A translated name would break these comparisons.
const QString APP_ALBUM_NAME = QStringLiteral("Zantro Solvari Photos");
const char* const SAVE_LOCAL_KEY = "Sharing/saveLocal";
const char* const SHARE_GIF = ":/VarnelUI/Background/ShareDialog/shareGif/share.gif";
const char* const DEFAULT_TAGS = "#zantro #zantrosolvari";
const char* const ACTION_SHARE = "SHARE";
// The engine's JPEG scale (1 best, 32 poorest) of a copy written as JPEG, and the same quality
// on libjpeg's scale for the uploaded file.
constexpr int UPLOAD_JPEG_QUALITY = 4;
constexpr int UPLOAD_JPEG_QUALITY_LIBJPEG = 90;

// The messages, translated in the dialog's context when shown; their source text is their
// untranslated form, which the error event reports.
const char* const ERROR_AUTH = QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Auth error. Try again.");
const char* const ERROR_ALBUMS = QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Can't get albums list");
// The text is the key into the translation files and goes into the error event as it stands;
// changing one letter loses the translation and starts a new reason in the statistics.
const char* const ERROR_ALBUMS_PERMISSION =
    QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Not enought permission to get albums list");
const char* const ERROR_CREATE_PERMISSION =
    QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Not enought permission to create album");
const char* const ERROR_CREATE = QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Can't create album");
const char* const ERROR_TEMPORARY = QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Can't create temporary file");
const char* const ERROR_SAVE = QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Can't save file for share");
const char* const ERROR_UPLOAD_PERMISSION =
    QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Not enought permission to upload");
const char* const ERROR_UPLOAD = QT_TRANSLATE_NOOP("Zantro::Varnel::ShareDialog", "Upload error");
// Shown by the result page in its own context.
const char* const ERROR_DIRECTORY = QT_TRANSLATE_NOOP("Zantro::Varnel::SuccessWidget", "Can't save file to directory");

// Pairs a privacy value, as the protocol and the combo box hold it, with its name in the
// statistics. Both members are references, so a row may be bound only to objects that outlive the
// table, not to temporaries.
struct PrivacyRow
{
    const QString& value;
    const std::string& statistics;
};

const std::vector<PrivacyRow>& PrivacyTable()
{
    static const std::vector<PrivacyRow> table{
        {FacebookProtocol::PRIVACY_ALL, Stats::KEY_SHARE_PRIVACY_ALL},
        {FacebookProtocol::PRIVACY_FRIENDS, Stats::KEY_SHARE_PRIVACY_FRIENDS},
        {FacebookProtocol::PRIVACY_ME, Stats::KEY_SHARE_PRIVACY_ME},
    };
    return table;
}

// Runs on every way out of the scope it guards.
class ScopeExit
{
public:
    explicit ScopeExit(std::function<void()> exit) : exit_(std::move(exit)) {}
    // A destructor is noexcept by default, so an action that throws would end the program.
    ~ScopeExit() { exit_(); }
    // A copy would run the action twice.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> exit_;
};

// Makes save write JPEG of the engine's quality 4: a copy in a format not offered for saving.
void SwitchToJpeg(PictureCore::SettingsSave& save)
{
    const FormatHelper::FormatRecord& jpeg =
        FormatHelper::GetFormatDescriptionForExtension(FormatHelper::FORMAT_JPEG, true).second;
    save.SetFileExt(jpeg.extensions.empty() ? std::string("jpg") : jpeg.extensions.front());
    save.SetCodecID(jpeg.codecId);
    auto settings = PictureUtil::JpegFormatSettings::Create();
    settings->SetQuality(UPLOAD_JPEG_QUALITY);
    // Built for the extension set above, so SetFileExt has to come first; the settings with the
    // chosen quality are then put in for JPEG.
    PictureUtil::FormatSettingsList list = FormatHelperQt::SetSaveSettings(save.GetFileExt(), {});
    FormatHelperQt::SetFormatSettingForFormat(list, settings, FormatHelper::FORMAT_JPEG);
    save.SetFormatSettings(list);
}

// "<pictures folder>/fb_2024-05-01-14h05.jpg", or with 01, 02, ... before the dot when taken.
QString FreeDirectoryPath(const std::string& extension)
{
    // In a date format h stands for the hour, so # keeps the place and is replaced afterwards:
    // HH#mm gives 14#05 and then 14h05.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH#mm")).replace('#', 'h');
    const QString pattern = DefaultPicturesDirectory() + "fb_" + stamp + "%1." + QString::fromStdString(extension);
    QString path = pattern.arg(QString());
    // At least two digits, filled with 0: 1 gives 01 and 100 stays 100, so the search goes on past
    // 99. A taken fb_2024-05-01-14h05.jpg leads to fb_2024-05-01-14h0501.jpg.
    for (int n = 1; QFile::exists(path); ++n)
        path = pattern.arg(n, 2, 10, QChar('0'));
    return path;
}

} // namespace

// The engine writes even a file without metadata with an Exif orientation, and its save settings
// carry no scaling: it writes the flattened image as a lossless BMP beside the upload file, which
// is scaled here and encoded as JPEG of the engine's upload quality.
bool ShareDialog::WriteUploadFile(PictureCore::IPictureCoreIO& io, const PictureCore::SettingsSave& settings,
                                  const QString& path)
{
    // Changes go to a copy: the caller's settings keep their own codec and file name.
    PictureCore::SettingsSave save = settings;
    // Opened only to create the file and fix its name, then closed so that the engine can write to
    // it by name. The object deletes the file on every return.
    QTemporaryFile raw(QFileInfo(path).absolutePath() + "/share-XXXXXX.bmp");
    if (!raw.open())
        return false;
    raw.close();
    const FormatHelper::FormatRecord& bmp =
        FormatHelper::GetFormatDescriptionForExtension(FormatHelper::FORMAT_BMP, true).second;
    save.SetFileExt(bmp.extensions.empty() ? std::string("bmp") : bmp.extensions.front());
    save.SetCodecID(bmp.codecId);
    // The settings that came in were chosen for the document's own format, so none are passed on
    // for BMP.
    save.SetFormatSettings({});
    save.SetFileName(Util::QStringToUtf8(raw.fileName()));
    if (io.Save(save) != PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS)
        return false;
    QImage image(raw.fileName(), "BMP");
    if (image.isNull())
        return false;
    // Scales only when the longer side is above the limit; small pictures are not enlarged. With a
    // limit of 2000, 4000 x 3000 becomes 2000 x 1500 and 1000 x 800 stays.
    if (std::max(image.width(), image.height()) > MAX_UPLOAD_SIDE)
        image = image.scaled(MAX_UPLOAD_SIDE, MAX_UPLOAD_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(UPLOAD_JPEG_QUALITY_LIBJPEG);
    // JPEG has no transparency, so the picture goes to the writer without an alpha channel.
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

// The widgets belong to their Qt parents and the raw pointers only refer to them; the login panel
// in social is the exception.
struct ShareDialog::Private
{
    struct SocialPart
    {
        // Not owned: the pointer turns null when the protocol object is deleted.
        QPointer<FacebookProtocol> protocol;
        std::unique_ptr<SocialAuthWidget> panel;
        // Ids of the requests whose answer is still awaited; the destructor cancels them.
        QSet<OperationId> pending;
    };

    // The form.
    QStackedWidget* stackedWidget = nullptr;
    QVBoxLayout* verticalLayout5 = nullptr;
    PreviewLabel* previewLabel = nullptr;
    QFrame* optionsFrame = nullptr;
    QLabel* labelAlbum = nullptr;
    QLabel* labelPrivacy = nullptr;
    QComboBox* album = nullptr;
    QToolButton* albumsButton = nullptr;
    QToolButton* createButton = nullptr;
    QComboBox* privacy = nullptr;
    QLabel* labelAbout = nullptr;
    CustomSelectionTextEdit* message = nullptr;
    QLabel* labelTag = nullptr;
    CustomSelectionTextEdit* tags = nullptr;
    QLabel* errorLabel = nullptr;
    QCheckBox* saveToDirectory = nullptr;
    QLabel* directoryLabel = nullptr;
    ButtonWithGif* shareButton = nullptr;
    SuccessWidget* successDialog = nullptr;

    std::shared_ptr<IWorkspaceController> controller;
    // Collected while the dialog lives and sent once by the destructor.
    std::map<std::string, std::string> shareParameters;
    // Gets the file's details in StartShare and goes along with each error event.
    std::map<std::string, std::string> errorParameters;
    // The choice made before the album list is reloaded, to be selected again afterwards.
    Albums::Album rememberedAlbum;
    // Albums added in this dialog, which the statistics report as new.
    QStringList createdAlbumNames;
    // The local copy of the last attempt; empty when none was asked for or its saving failed.
    QString savedPath;
    // Set by a saved local copy as well as by a finished upload; it is the result of ExecShare.
    bool shared = false;
    SocialPart social;
    // False only after a failed local copy, so that without the check box the result page reports
    // no error.
    bool directorySaved = true;
    // The upload file of the attempt in flight; removed once its upload ends.
    QPointer<QTemporaryFile> uploadFile;

    void Build(QDialog* dialog);

    void Track(const std::string& name, const std::map<std::string, std::string>& parameters) const
    {
        if (PictureCore::IStatisticsEventHandler* handler = controller->GetStatisticsEventHandler())
            handler->TrackEventString(name, parameters);
    }

    // Whether the callback of id still concerns the dialog: it leaves the pending set, and a
    // cancelled request (the dialog is going) has nothing more to do.
    bool Settle(OperationId id, RequestResult result)
    {
        social.pending.remove(id);
        return result != Social::Cancelled;
    }

    void EndUpload()
    {
        // The QPointer is null if the file is gone already, as after an upload followed by a feed
        // post, and deleting null does nothing.
        delete uploadFile;
        shareButton->SetLoading(false);
        optionsFrame->setEnabled(true);
        saveToDirectory->setEnabled(true);
        directoryLabel->setEnabled(true);
        shareButton->setEnabled(true);
    }

    // Used for the photo and for its feed post. The line break is there even with an empty
    // message: the tag #a alone gives an empty first line and then #a.
    QString Caption() const { return message->toPlainText() + "\n" + tags->toPlainText(); }
};

// Builds page 0, the form, and page 1, the result. The other methods switch pages by these
// numbers, so the order in which the two are added to the stack counts. The texts are set at the
// end; the constructor replaces some of them.
void ShareDialog::Private::Build(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ShareDialog"));
    dialog->resize(830, 627);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* verticalLayout3 = new QVBoxLayout(dialog);
    verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout3->setSpacing(0);
    verticalLayout3->setContentsMargins(12, 19, 12, 8);
    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    verticalLayout3->addWidget(stackedWidget);

    auto* pageMain = new QWidget;
    pageMain->setObjectName(QStringLiteral("pageMain"));
    auto* verticalLayout4 = new QVBoxLayout(pageMain);
    verticalLayout4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout4->setSpacing(0);
    verticalLayout4->setContentsMargins(0, 0, 0, 0);
    // Left empty here: the constructor puts the login panel into it, above the form.
    verticalLayout5 = new QVBoxLayout;
    verticalLayout5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout5->setSpacing(0);
    verticalLayout5->setContentsMargins(-1, -1, -1, 19);
    verticalLayout4->addLayout(verticalLayout5);

    auto* frameElements = new QFrame(pageMain);
    frameElements->setObjectName(QStringLiteral("frameElements"));
    frameElements->setFrameShape(QFrame::NoFrame);
    frameElements->setFrameShadow(QFrame::Raised);
    auto* verticalLayout = new QVBoxLayout(frameElements);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto* horizontalLayout2 = new QHBoxLayout;
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout2->setSpacing(12);
    previewLabel = new PreviewLabel(frameElements);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    previewLabel->setFixedSize(250, 250);
    previewLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    previewLabel->setTextFormat(Qt::PlainText);
    previewLabel->setAlignment(Qt::AlignCenter);
    horizontalLayout2->addWidget(previewLabel);

    optionsFrame = new QFrame(frameElements);
    optionsFrame->setObjectName(QStringLiteral("optionsFrame"));
    auto* verticalLayout2 = new QVBoxLayout(optionsFrame);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    auto* gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(20);
    gridLayout->setVerticalSpacing(4);
    gridLayout->setContentsMargins(-1, 0, -1, -1);
    labelAlbum = new QLabel(optionsFrame);
    labelAlbum->setObjectName(QStringLiteral("labelAlbum"));
    labelAlbum->setIndent(0);
    gridLayout->addWidget(labelAlbum, 0, 1, 1, 3);
    labelPrivacy = new QLabel(optionsFrame);
    labelPrivacy->setObjectName(QStringLiteral("labelPrivacy"));
    labelPrivacy->setIndent(0);
    gridLayout->addWidget(labelPrivacy, 0, 4);
    auto* horizontalLayout3 = new QHBoxLayout;
    horizontalLayout3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout3->setSpacing(3);
    album = new QComboBox(optionsFrame);
    album->setObjectName(QStringLiteral("album"));
    // The album box and its two buttons are disabled on their own, so they stay so even when the
    // frame around them is enabled after login. The answer to RequestAlbums is what enables them.
    album->setEnabled(false);
    horizontalLayout3->addWidget(album);
    albumsButton = new QToolButton(optionsFrame);
    albumsButton->setObjectName(QStringLiteral("albumsButton"));
    albumsButton->setEnabled(false);
    horizontalLayout3->addWidget(albumsButton);
    createButton = new QToolButton(optionsFrame);
    createButton->setObjectName(QStringLiteral("createButton"));
    createButton->setEnabled(false);
    horizontalLayout3->addWidget(createButton);
    gridLayout->addLayout(horizontalLayout3, 1, 1, 1, 3);
    privacy = new QComboBox(optionsFrame);
    privacy->setObjectName(QStringLiteral("privacy"));
    gridLayout->addWidget(privacy, 1, 4);
    verticalLayout2->addLayout(gridLayout);
    labelAbout = new QLabel(optionsFrame);
    labelAbout->setObjectName(QStringLiteral("labelAbout"));
    labelAbout->setIndent(0);
    verticalLayout2->addWidget(labelAbout);
    message = new CustomSelectionTextEdit(optionsFrame);
    message->setObjectName(QStringLiteral("message"));
    verticalLayout2->addWidget(message);
    labelTag = new QLabel(optionsFrame);
    labelTag->setObjectName(QStringLiteral("labelTag"));
    labelTag->setIndent(0);
    verticalLayout2->addWidget(labelTag);
    tags = new CustomSelectionTextEdit(optionsFrame);
    tags->setObjectName(QStringLiteral("tags"));
    verticalLayout2->addWidget(tags);
    horizontalLayout2->addWidget(optionsFrame);
    verticalLayout->addLayout(horizontalLayout2);

    auto* errorFrame = new QFrame(frameElements);
    errorFrame->setObjectName(QStringLiteral("errorFrame"));
    auto* horizontalLayout = new QHBoxLayout(errorFrame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    // -1 leaves the left and right margins to the style.
    horizontalLayout->setContentsMargins(-1, 15, -1, 13);
    errorLabel = new QLabel(errorFrame);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setAlignment(Qt::AlignCenter);
    errorLabel->setWordWrap(true);
    errorLabel->setIndent(0);
    // A click comes out as linkActivated, which the constructor connects to Relogin, instead of
    // opening the link's target.
    errorLabel->setOpenExternalLinks(false);
    errorLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(errorLabel);
    verticalLayout->addWidget(errorFrame);

    auto* horizontalLayout4 = new QHBoxLayout;
    horizontalLayout4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout4->setSpacing(0);
    horizontalLayout4->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout5 = new QHBoxLayout;
    horizontalLayout5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout5->setSpacing(0);
    saveToDirectory = new QCheckBox(frameElements);
    saveToDirectory->setObjectName(QStringLiteral("saveToDirectory"));
    saveToDirectory->setChecked(true);
    horizontalLayout5->addWidget(saveToDirectory);
    directoryLabel = new QLabel(frameElements);
    directoryLabel->setObjectName(QStringLiteral("directoryLabel"));
    directoryLabel->setTextFormat(Qt::AutoText);
    directoryLabel->setIndent(0);
    directoryLabel->setOpenExternalLinks(true);
    directoryLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    horizontalLayout5->addWidget(directoryLabel);
    horizontalLayout4->addLayout(horizontalLayout5);
    horizontalLayout4->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    shareButton = new ButtonWithGif(frameElements);
    shareButton->setObjectName(QStringLiteral("shareButton"));
    horizontalLayout4->addWidget(shareButton);
    verticalLayout->addLayout(horizontalLayout4);
    verticalLayout4->addWidget(frameElements);
    stackedWidget->addWidget(pageMain);

    auto* pageSuccess = new QWidget;
    pageSuccess->setObjectName(QStringLiteral("pageSuccess"));
    auto* verticalLayout6 = new QVBoxLayout(pageSuccess);
    verticalLayout6->setObjectName(QStringLiteral("verticalLayout_6"));
    verticalLayout6->setSpacing(0);
    verticalLayout6->setContentsMargins(0, 0, 0, 0);
    successDialog = new SuccessWidget(pageSuccess);
    successDialog->setObjectName(QStringLiteral("successDialog"));
    verticalLayout6->addWidget(successDialog);
    stackedWidget->addWidget(pageSuccess);
    stackedWidget->setCurrentIndex(0);

    // These texts are looked up in the context ShareDialog, not in the qualified one that tr and
    // ShowError use; moving a string from one to the other loses its translation.
    dialog->setWindowTitle(QCoreApplication::translate("ShareDialog", "Dialog"));
    labelAlbum->setText(QCoreApplication::translate("ShareDialog", "album"));
    labelPrivacy->setText(QCoreApplication::translate("ShareDialog", "privacy"));
    albumsButton->setText(QCoreApplication::translate("ShareDialog", "Update"));
    createButton->setText(QCoreApplication::translate("ShareDialog", "Add"));
    labelAbout->setText(QCoreApplication::translate("ShareDialog", "about"));
    message->setPlaceholderText(QCoreApplication::translate("ShareDialog", "Write your message here"));
    labelTag->setText(QCoreApplication::translate("ShareDialog", "tag"));
    tags->setPlaceholderText(QCoreApplication::translate("ShareDialog", "Write your hashtags here"));
    directoryLabel->setText(QCoreApplication::translate("ShareDialog", "Save to directory"));
}

// The controller must not be null: preview, saving and statistics go through it unchecked.
ShareDialog::ShareDialog(std::shared_ptr<IWorkspaceController> controller, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      d(std::make_unique<Private>())
{
    d->controller = std::move(controller);
    d->social.protocol = SocialIntegration::facebookProtocol();
    // The panel is made without a protocol too; it is then given a null pointer.
    d->social.panel = std::make_unique<SocialAuthWidget>(
        d->social.protocol ? static_cast<Social::Ability::Auth*>(d->social.protocol.data()) : nullptr, nullptr, false);
    d->social.panel->setObjectName(QStringLiteral("facebookAuth"));

    d->Build(this);
    d->errorLabel->setText(QString());
    // The layout makes the panel a child of the form page while the unique_ptr still owns it. The
    // destructor deletes it before the page goes, which also takes it off the page's children.
    d->verticalLayout5->addWidget(d->social.panel.get());

    connect(d->social.panel.get(), &SocialAuthWidget::loggedIn, this, &ShareDialog::OnLoggedIn);
    connect(d->social.panel.get(), &SocialAuthWidget::loggedOut, this, &ShareDialog::OnLoggedOut);
    connect(d->albumsButton, &QToolButton::clicked, this, &ShareDialog::RequestAlbums);
    connect(d->createButton, &QToolButton::clicked, this, &ShareDialog::CreateAlbum);
    connect(d->shareButton, &QPushButton::clicked, this, &ShareDialog::OnShareClicked);
    connect(d->errorLabel, &QLabel::linkActivated, this, &ShareDialog::Relogin);

    // The form stays locked until OnLoggedIn reports success.
    d->optionsFrame->setEnabled(false);
    d->saveToDirectory->setEnabled(false);
    d->directoryLabel->setEnabled(false);
    d->shareButton->setEnabled(d->shareButton->GetLoadingState() == 1);

    // Called after the signals are connected, so that an answer given during the call is not lost.
    d->social.panel->login();

    d->album->addItem(QIcon(), APP_ALBUM_NAME);

    if (const auto drawer = d->controller->GetVarnelDrawer())
        d->previewLabel->UpdatePreview(drawer->GetCurrentImage(), false);

    const QDir pictures(DefaultPicturesDirectory());
    QDir().mkpath(pictures.absolutePath());
    d->directoryLabel->setText(tr("Save to directory %1")
                                   .arg(QStringLiteral("<a href=\"file:///%1\">%2</a>")
                                            .arg(pictures.absolutePath(), 0, QChar(' '))
                                            .arg(tr("Zantro Solvari"), 0, QChar(' ')),
                                        0, QChar(' ')));

    const auto productSettings = App::Application::Instance()->GetProductSettingsManager();
    // Checked when there are no product settings or no choice has been stored yet.
    d->saveToDirectory->setChecked(!productSettings || productSettings->GetBool(SAVE_LOCAL_KEY, true));
    d->tags->setPlainText(QString::fromUtf8(DEFAULT_TAGS));
    // The visible texts are translated; the item data carries the protocol's value, which goes
    // into the upload fields and the statistics.
    d->privacy->addItem(QIcon(), tr("Privacy All"), FacebookProtocol::PRIVACY_ALL);
    d->privacy->addItem(QIcon(), tr("Privacy Friends"), FacebookProtocol::PRIVACY_FRIENDS);
    d->privacy->addItem(QIcon(), tr("Privacy Me"), FacebookProtocol::PRIVACY_ME);
    d->privacy->setCurrentIndex(0);

    // Starting values are needed because the destructor sends the parameters even when nothing was
    // shared; after a finished upload OnPostFinished updates the album and adds the privacy.
    d->shareParameters[Stats::KEY_SHARE_SHARING_PLACE] =
        d->social.protocol ? Util::QStringToUtf8(d->social.protocol->serviceName()) : std::string();
    d->shareParameters[Stats::KEY_SHARE_ALBUM] = Stats::VAL_SHARE_ALBUM_SLV;
    d->shareParameters[Stats::KEY_SHARE_PC_SAVED] = d->saveToDirectory->isChecked() ? Stats::VAL_YES : Stats::VAL_NO;
    d->shareParameters[Stats::KEY_SHARE_VIEW_POST_CLICK] = Stats::VAL_NO;
    d->shareParameters[Stats::KEY_SHARE_VIEW_FOLDER_CLICK] = Stats::VAL_NO;

    StyleFix::Instance().TrackOpacity(d->directoryLabel, 0.5);
    d->stackedWidget->setCurrentIndex(0);
    d->shareButton->SetGifFile(QString::fromUtf8(SHARE_GIF));
    // Only marked for translation in the button's context; the untranslated text is passed.
    d->shareButton->SetNameProperty(QStringLiteral(QT_TRANSLATE_NOOP("Zantro::Varnel::ButtonWithGif", "share")));
}

ShareDialog::~ShareDialog()
{
    // Comes first, so that signals of the panel during the teardown no longer reach the slots.
    disconnect(d->social.panel.get(), nullptr, this, nullptr);
    // If cancelling calls the callback at once, Settle removes the id from the set in the middle
    // of the loop; the loop therefore runs over a copy.
    const QSet<OperationId> pending = d->social.pending;
    for (const OperationId id : pending)
        if (d->social.protocol)
            d->social.protocol->cancelOperation(id);
    if (const auto productSettings = App::Application::Instance()->GetProductSettingsManager())
        productSettings->SetBool(SAVE_LOCAL_KEY, d->saveToDirectory->isChecked());
    // Values from the result page replace the starting ones under the same key.
    for (const auto& [key, value] : d->successDialog->GetStatistics())
        d->shareParameters[key] = value;
    d->Track(Stats::NAME_FILE_SHARED, d->shareParameters);
    d->social.panel.reset();
}

bool ShareDialog::ExecShare()
{
    // Blocks until the dialog closes. The result is also true when only the local copy was saved
    // and the upload failed.
    exec();
    return d->shared;
}

void ShareDialog::OnLoggedIn(bool success)
{
    SetControlsDisabled(!success);
    if (success) {
        ClearError();
        RequestAlbums();
    } else {
        ShowError(QString::fromUtf8(ERROR_AUTH), true);
    }
}

void ShareDialog::OnLoggedOut()
{
    SetControlsDisabled(true);
}

void ShareDialog::Relogin()
{
    d->social.panel->logout();
    d->social.panel->login();
}

void ShareDialog::ClearError()
{
    d->errorLabel->setText(QString());
}

void ShareDialog::SetControlsDisabled(bool disabled)
{
    d->optionsFrame->setDisabled(disabled);
    d->saveToDirectory->setDisabled(disabled);
    d->directoryLabel->setDisabled(disabled);
    // A button that is loading is left enabled; OnShareClicked drops its clicks instead.
    d->shareButton->setDisabled(disabled && d->shareButton->GetLoadingState() != 1);
}

void ShareDialog::RequestAlbums()
{
    d->rememberedAlbum.name = d->album->currentText();
    d->rememberedAlbum.id = d->album->currentData(Qt::UserRole).toString();
    // Neither a second reload nor a new album may get in between while the list is being fetched.
    d->albumsButton->setEnabled(false);
    d->createButton->setEnabled(false);
    const OperationId id =
        d->social.protocol->albums([this](OperationId id, RequestResult result, const QList<Albums::Album>& received) {
            // The inner id is that of the answer. After a cancel nothing in the dialog is touched
            // beyond the pending set.
            if (!d->Settle(id, result))
                return;
            if (result != Social::Success) {
                ShowError(QString::fromUtf8(ERROR_ALBUMS), true);
            } else {
                ClearError();
                // An empty list can mean that the user has no albums or that the permission to see
                // them is missing, so the permission is looked up and only its absence is
                // reported. The two fixed entries are added below in either case.
                if (received.isEmpty())
                    RequestPermission(FacebookProtocol::PERMISSION_USER_PHOTOS, [this](PermissionRequest outcome) {
                        if (outcome == PermissionRequest::NotGranted)
                            ShowError(QString::fromUtf8(ERROR_ALBUMS_PERMISSION), true);
                    });
                // An album of the app's name is left out of the received ones, since the fixed
                // entry below represents it.
                QList<Albums::Album> albums;
                std::copy_if(received.begin(), received.end(), std::back_inserter(albums),
                             [](const Albums::Album& album) { return album.name != APP_ALBUM_NAME; });
                std::stable_sort(albums.begin(), albums.end(),
                                 [](const Albums::Album& a, const Albums::Album& b) { return a.name < b.name; });
                // Each prepend goes to the front, so the app's album ends up at 0 and the feed at
                // 1, followed by the sorted albums. Both carry the id ALBUM_DEFAULT and differ in
                // their text.
                albums.prepend({FacebookProtocol::ALBUM_DEFAULT, tr("Share to feed"), QString(), Albums::Me});
                albums.prepend({FacebookProtocol::ALBUM_DEFAULT, APP_ALBUM_NAME, QString(), Albums::Me});
                d->album->clear();
                for (const Albums::Album& album : albums)
                    d->album->addItem(QIcon(), album.name, album.id);
                // An album that is gone from the new list falls back to the app's one.
                int index =
                    d->album->findData(d->rememberedAlbum.id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (index < 0)
                    index = d->album->findText(APP_ALBUM_NAME, Qt::MatchExactly | Qt::MatchCaseSensitive);
                d->album->setCurrentIndex(index);
            }
            // Also after a failure, so that the user can try again.
            d->album->setEnabled(true);
            d->albumsButton->setEnabled(true);
            d->createButton->setEnabled(true);
        });
    d->social.pending.insert(id);
}

void ShareDialog::CreateAlbum()
{
    Albums::Album record;
    AlbumDialog dialog(&record, this);
    dialog.setObjectName(QStringLiteral("albumDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copied for the callback, because record is gone when this method has returned.
    const QString name = record.name;
    const OperationId id = d->social.protocol->createAlbum(
        record, [this, name](OperationId id, RequestResult result, const Albums::Album& created) {
            if (!d->Settle(id, result))
                return;
            if (result != Social::Success) {
                // The result alone does not tell why it failed, so the permission is looked up: a
                // missing one gives its own message, while a granted one or a failed look-up gives
                // the general one.
                RequestPermission(FacebookProtocol::PERMISSION_USER_PHOTOS, [this](PermissionRequest outcome) {
                    ShowError(QString::fromUtf8(outcome == PermissionRequest::NotGranted ? ERROR_CREATE_PERMISSION
                                                                                         : ERROR_CREATE),
                              true);
                });
                return;
            }
            ClearError();
            d->createdAlbumNames.append(name);
            // Added at the end, outside the sorted order; the next reload sorts the list again.
            d->album->addItem(QIcon(), name, created.id);
            d->album->setCurrentText(name);
        });
    d->social.pending.insert(id);
}

void ShareDialog::RequestPermission(const QString& permission, PermissionCallback callback)
{
    // Reports one of three outcomes through the callback. After a cancel the callback is not
    // called at all, so nothing may depend on it to be released.
    const OperationId id = d->social.protocol->userPermissions(
        [this, permission, callback](OperationId id, RequestResult result, const QStringList& granted) {
            if (!d->Settle(id, result))
                return;
            if (result != Social::Success)
                callback(PermissionRequest::RequestFailed);
            else
                callback(granted.contains(permission, Qt::CaseSensitive) ? PermissionRequest::Granted
                                                                         : PermissionRequest::NotGranted);
        });
    d->social.pending.insert(id);
}

void ShareDialog::OnShareClicked()
{
    // While an attempt is loading the click is ignored, so two attempts do not share uploadFile
    // and savedPath.
    if (d->shareButton->GetLoadingState() != 1)
        StartShare();
}

void ShareDialog::StartShare()
{
    ClearError();
    // Readable by the user only; removed when its upload ends, or with the dialog. An unusable
    // temporary folder reads as an empty path, which must not become the root folder.
    const QString temporaryFolder = QDir::tempPath();
    // With the dialog as parent the file is also deleted when the dialog is closed in mid-upload.
    auto* temporary = new QTemporaryFile(temporaryFolder + "/share-XXXXXX.jpg", this);
    if (temporaryFolder.isEmpty() || !temporary->open()) {
        delete temporary;
        ShowError(QString::fromUtf8(ERROR_TEMPORARY), false);
        return;
    }
    // Closing keeps the file and its name; WriteUploadFile opens it again by path.
    temporary->close();

    const auto drawer = d->controller->GetVarnelDrawer();
    const Conf::FrameInfo size =
        drawer ? drawer->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT) : Conf::FrameInfo();
    PictureCore::IPictureCoreIO& io = d->controller->GetIOEngine();
    // Taken before anything is saved, since the copies are written under changed settings and
    // other names.
    const PictureCore::SettingsSave original = io.GetSaveSettings(true);
    // The copies are saved under names of their own: the document keeps its file afterwards.
    const std::string document = Util::QStringToUtf8(d->controller->GetFileName());
    // Runs on each return below. It is declared after io, original and document, which it refers
    // to, and is therefore destroyed before them.
    const ScopeExit restore([&io, &original, &document] {
        io.SetSaveFileName(document);
        io.SetSaveSettings(original);
    });

    const QFileInfo source(d->controller->GetFileName());
    const QString uploadPath = temporary->fileName();
    d->savedPath.clear();
    d->directorySaved = true;

    // emplace leaves existing entries alone, so a second attempt keeps the values of the first.
    d->errorParameters.emplace(Stats::KEY_FILE_NAME, Util::QStringToUtf8(source.absoluteFilePath()));
    d->errorParameters.emplace(
        Stats::KEY_SIZE, Util::QStringToUtf8(Util::FormatFileSize(quint64(source.size()), 1, Util::SizeUnit::Short,
                                                                  Util::KiloSize::Binary)));
    d->errorParameters.emplace(Stats::KEY_FILE_EXTENSION, Util::QStringToUtf8(source.suffix()));
    d->errorParameters.emplace(Stats::KEY_WIDTH, std::to_string(size.width));
    d->errorParameters.emplace(Stats::KEY_HEIGHT, std::to_string(size.height));

    PictureCore::SettingsSave save = io.GetSaveSettings(true);
    save.SetMetadataSettings(io.GetMetadataSettings());

    if (d->saveToDirectory->isChecked()) {
        // Has to come before FreeDirectoryPath, because the switch changes the extension that the
        // name is built with.
        if (FormatHelper::GetFormatDescriptionForCodec(save.GetCodecID(), false).second.hidden)
            SwitchToJpeg(save);
        d->savedPath = FreeDirectoryPath(save.GetFileExt());
        save.SetFileName(Util::QStringToUtf8(d->savedPath));
        if (io.Save(save) != PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS) {
            // The upload goes on without the copy; the result page reports the failure.
            d->savedPath.clear();
            d->directorySaved = false;
        } else {
            d->shared = true;
        }
    }

    // Cleared after the local copy was written, so that one keeps its metadata and the uploaded
    // picture has none.
    PictureCore::MetadataSettings withoutMetadata = save.GetMetadataSettings();
    withoutMetadata.ClearMetadata({});
    save.SetMetadataSettings(withoutMetadata);
    if (!WriteUploadFile(io, save, uploadPath)) {
        // Nothing is loading yet, so there is nothing to unlock.
        delete temporary;
        ShowError(QString::fromUtf8(ERROR_SAVE), false);
        return;
    }

    QMap<QString, QString> fields;
    fields[FacebookProtocol::FIELD_ALBUM] = d->album->currentData().toString();
    fields[FacebookProtocol::FIELD_CAPTION] = d->Caption();
    fields[FacebookProtocol::FIELD_PRIVACY] = d->privacy->currentData().toString();
    // For the feed the photo is uploaded unpublished; the post that OnPostFinished sends
    // afterwards refers to it by its id.
    fields[FacebookProtocol::FIELD_PUBLISHED] =
        IsFeedSelected() ? FacebookProtocol::PUBLISH_FALSE : FacebookProtocol::PUBLISH_TRUE;

    // Loading from here on: a second click cannot start a second upload while this one runs.
    d->uploadFile = temporary;
    d->shareButton->SetLoading(true);
    d->optionsFrame->setEnabled(false);
    d->saveToDirectory->setEnabled(false);
    d->directoryLabel->setEnabled(false);
    // The answer may come after this method has returned, so the path and the fields are captured
    // by value.
    RequestPermission(FacebookProtocol::PERMISSION_PUBLISH_ACTIONS,
                      [this, uploadPath, fields](PermissionRequest outcome) {
                          switch (outcome) {
                          case PermissionRequest::NotGranted:
                              ShowError(QString::fromUtf8(ERROR_UPLOAD_PERMISSION), true);
                              d->EndUpload();
                              break;
                          case PermissionRequest::RequestFailed:
                              // No upload was started, so there is no id to settle; 0 is passed
                              // and the common error path shows the message and ends the attempt.
                              OnPostFinished(0, Social::Error, QUrl());
                              break;
                          case PermissionRequest::Granted:
                              d->social.pending.insert(d->social.protocol->uploadPhoto(
                                  uploadPath, fields, [this](OperationId id, RequestResult result, const QUrl& url) {
                                      OnPostFinished(id, result, url);
                                  }));
                              break;
                          }
                      });
}

// Receives a failed permission request, the answer to the upload and the answer to the feed post.
// An address with an fbid leads to a post, whose answer comes here again; an address without one
// ends the share.
void ShareDialog::OnPostFinished(OperationId id, RequestResult result, const QUrl& url)
{
    if (!d->Settle(id, result))
        return;
    if (result == Social::Error) {
        ShowError(QString::fromUtf8(ERROR_UPLOAD), true);
    } else if (result == Social::Success) {
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("fbid"))) {
            // The photo is stored; its feed post ends the share, which stays loading until then.
            delete d->uploadFile;
            QMap<QString, QString> fields;
            fields[FacebookProtocol::FIELD_MESSAGE] = d->Caption();
            // An address ending in ?fbid=123 gives 123 as the media of the post.
            fields[FacebookProtocol::FIELD_MEDIA] = query.queryItemValue(QStringLiteral("fbid"));
            d->social.pending.insert(
                d->social.protocol->post(fields, [this](OperationId id, RequestResult result, const QUrl& url) {
                    OnPostFinished(id, result, url);
                }));
            return;
        }
        ClearError();
        d->successDialog->SetResult(url, d->savedPath,
                                    d->directorySaved ? QString() : QString::fromUtf8(ERROR_DIRECTORY));
        d->stackedWidget->setCurrentIndex(1);
        d->shared = true;

        // Decided in this order: an album created here, then the feed, then another album of the
        // user. If none fits, the app's album was chosen and the value from the constructor stays.
        // The first test has to lead, or a new album would be reported as an ordinary one of the
        // user.
        const QString current = d->album->currentText();
        if (d->createdAlbumNames.contains(current))
            d->shareParameters[Stats::KEY_SHARE_ALBUM] = Stats::VAL_TYPE_NEW;
        else if (IsFeedSelected())
            d->shareParameters[Stats::KEY_SHARE_ALBUM] = Stats::VAL_NO;
        else if (current != APP_ALBUM_NAME)
            d->shareParameters[Stats::KEY_SHARE_ALBUM] = Stats::VAL_SHARE_ALBUM_USER;
        d->shareParameters[Stats::KEY_SHARE_PC_SAVED] =
            d->saveToDirectory->isChecked() ? Stats::VAL_YES : Stats::VAL_NO;
        const QString privacy = d->privacy->currentData().toString();
        // Stays empty when no row matches.
        std::string privacyValue;
        for (const PrivacyRow& row : PrivacyTable())
            if (row.value == privacy) {
                privacyValue = row.statistics;
                break;
            }
        d->shareParameters[Stats::KEY_SHARE_PRIVACY] = privacyValue;
    }
    // Reached after success and error alike: the temporary file goes and the form is usable again.
    d->EndUpload();
}

bool ShareDialog::IsFeedSelected() const
{
    // The id alone would also match the app's album, which carries ALBUM_DEFAULT too, so the text
    // has to tell the two apart.
    return d->album->currentData().toString() == FacebookProtocol::ALBUM_DEFAULT &&
           d->album->currentText() != APP_ALBUM_NAME;
}

void ShareDialog::ShowError(const QString& message, bool relogin)
{
    // Tracked before translating, so the statistics get the same text in each language.
    d->errorParameters[Stats::KEY_ACTION_NAME] = ACTION_SHARE;
    d->errorParameters[Stats::KEY_ERROR_REASON] = Util::QStringToUtf8(message);
    d->Track(Stats::NAME_PROGRAM_ERROR, d->errorParameters);
    const QByteArray source = message.toUtf8();
    // arg fills the lowest marker first. The first call puts a link template with its own %1 and
    // %2 in place of the marker, the second fills in the link's target and the third its text.
    QString text = QCoreApplication::translate(CONTEXT, source.constData());
    // Only a translation that places the marker shows the relogin link.
    if (relogin && text.contains(QLatin1String("%1")))
        text = text.arg(QStringLiteral("<a href=%1>%2</a>"), 0, QChar(' '))
                   .arg(QString::fromUtf8(SocialAuthWidget::PROFILE_PLACEHOLDER), 0, QChar(' '))
                   .arg(tr("relog"), 0, QChar(' '));
    d->errorLabel->setText(text);
}

} // namespace Zantro::Varnel
