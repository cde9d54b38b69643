/*
 * Runs the toolbar strip with the previous, next, band and delete buttons, and links the folder
 * watcher with the rest of the program. Button clicks and hotkeys end in the same navigation and
 * deletion methods, which ask the watcher for a neighbour and emit a request to open it; watcher
 * callbacks set the buttons or are sent on as signals. The checked state of the band button is the
 * band's visibility, and each change of it emits showBand. That state is set aside while no image
 * is open or the band is suspended, and is stored in the user settings on destruction.
 */
#include "FileWatcherWidget.h"

#include "FileDeletion.h"

#include <VarnelUI/Engine/Application/FileWatcher/FilePosition.h>
#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherFactory.h>
#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcher.h>

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <AppBase/ICustomizationManager.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

using Stats = PictureCore::IStatisticsEventHandler;

// How long a hotkey shows the press of its button.
constexpr int HOTKEY_CLICK_MS = 100;

// Settings keys, read by the constructor and SavedBandShow and written back by the destructor.
const std::string BAND_POSITION_KEY = "bandPosition";
const std::string BAND_SHOW_KEY = "bandShow";

// A band state kept while the band is hidden for another reason.
enum RememberedState
{
    // Nothing is set aside: the band button itself tells whether the band is wanted.
    NoState = 0,
    Shown = 1,
    // Differs from NoState in that the band was deliberately off, so bringing the state back
    // leaves it off.
    Hidden = 2
};

QToolButton* MakeButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    // The object name lets style sheets and findChild address the button.
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

struct FileWatcherWidget::Impl
{
    std::shared_ptr<IFileWatcher> watcher;
    QToolButton* prevImageButton = nullptr;
    QToolButton* nextImageButton = nullptr;
    QFrame* lineShowBand = nullptr;
    QToolButton* showBandButton = nullptr;
    QToolButton* deleteImageButton = nullptr;

    // Taken from the settings, sent along with each showBand and written back on destruction.
    int bandPosition = BandBelowCanvas;
    // Set while a hotkey animates a button: the animated click must not navigate again.
    bool hotkeyClick = false;
    // While set, a change of workspace leaves the band alone; RestoreBand clears it.
    bool suspended = false;
    // False for the AppStore store type. The band button is then hidden, navigation stays disabled
    // and the band is stored as not shown.
    bool bandEnabled = true;
    // True until the stored visibility has been applied or set aside. The destructor saves nothing
    // while it is set, so a run that never opened an image keeps the earlier settings.
    bool firstShow = true;
    // When not NoState, this and not the band button holds what the user wants, and it takes
    // precedence on saving.
    int rememberedState = NoState;

    void Retranslate()
    {
        // Impl is not a QObject and has no tr of its own, so the translation context is named
        // here.
        const auto tr = [](const char* text) {
            return QCoreApplication::translate("FileWatcherWidget", text);
        };
        prevImageButton->setText(tr("<"));
        prevImageButton->setToolTip(tr("Previous"));
        nextImageButton->setText(tr(">"));
        nextImageButton->setToolTip(tr("Next"));
        showBandButton->setText(tr("Show band"));
        showBandButton->setToolTip(tr("show / hide band"));
        deleteImageButton->setText(tr("del"));
        deleteImageButton->setToolTip(tr("Delete"));
    }

    bool SavedBandShow() const
    {
        const auto& settings = ApplicationServices::Get().userSettings;
        // With no settings, or nothing stored yet, the band shows wherever it is enabled.
        return settings ? settings->GetBool(BAND_SHOW_KEY, bandEnabled) : bandEnabled;
    }
};

FileWatcherWidget::FileWatcherWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<Impl>())
{
    d->watcher = FileWatcherFactory().GetFileWatcher();
    // Without a customization manager the band stays enabled, as bandEnabled starts out true.
    if (const auto& customization = ApplicationServices::Get().customization)
        d->bandEnabled = customization->GetStoreType() != App::ICustomizationManager::AppStore;

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileWatcherWidget"));
    resize(508, 121);
    auto* horizontalLayout_4 = new QHBoxLayout(this);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    // This expanding spacer and its twin behind the frame share the spare width, which keeps the
    // arrows near the middle.
    horizontalLayout_4->addItem(new QSpacerItem(213, 98, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* nextPrevFrame = new QFrame(this);
    nextPrevFrame->setObjectName(QStringLiteral("nextPrevFrame"));
    nextPrevFrame->setMinimumSize(0, 0);
    auto* horizontalLayout = new QHBoxLayout(nextPrevFrame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(10, 0, 10, 0);
    d->prevImageButton = MakeButton(nextPrevFrame, "prevImageButton");
    d->prevImageButton->setProperty("hotkeyTag", QStringLiteral("prevImage"));
    horizontalLayout->addWidget(d->prevImageButton);
    d->nextImageButton = MakeButton(nextPrevFrame, "nextImageButton");
    d->nextImageButton->setProperty("hotkeyTag", QStringLiteral("nextImage"));
    horizontalLayout->addWidget(d->nextImageButton);
    horizontalLayout_4->addWidget(nextPrevFrame);
    horizontalLayout_4->addItem(new QSpacerItem(212, 98, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(12);
    // Only the right margin is replaced; the other three keep the values the layout already had.
    const QMargins margins = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(margins.left(), margins.top(), 12, margins.bottom());
    d->lineShowBand = new QFrame(this);
    d->lineShowBand->setObjectName(QStringLiteral("lineShowBand"));
    d->lineShowBand->setFrameShape(QFrame::VLine);
    d->lineShowBand->setFrameShadow(QFrame::Sunken);
    horizontalLayout_2->addWidget(d->lineShowBand);
    d->showBandButton = MakeButton(this, "showBandButton");
    // Checkable, because the checked state is where the band's visibility is kept between calls.
    d->showBandButton->setCheckable(true);
    horizontalLayout_2->addWidget(d->showBandButton);
    horizontalLayout_4->addLayout(horizontalLayout_2);
    d->deleteImageButton = MakeButton(this, "deleteImageButton");
    horizontalLayout_4->addWidget(d->deleteImageButton);
    d->Retranslate();

    d->lineShowBand->setVisible(d->bandEnabled);
    d->showBandButton->setVisible(d->bandEnabled);
    d->showBandButton->setEnabled(d->bandEnabled);
    // Nothing to go to or delete until the watcher knows the open image.
    SetNavigationEnabled(false);
    SetDeleteEnabled(false);
    // Registered after the buttons exist and are disabled, so that what the watcher reports is not
    // overwritten by those starting values.
    d->watcher->AddCallback(this);

    using Util::ObjectsConnector;
    using WorkspaceIds = Workspace::IObjectsConnectorID;
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::OPEN_FILE, this, &FileWatcherWidget::openFile,
                                      false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::OPEN_FILE_AFTER_ERROR, this, &FileWatcherWidget::openFileAfterError,
                                      false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::FILE_LIST_CHANGED, this, &FileWatcherWidget::fileListChanged,
                                      false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::FILE_INDEX_CHANGED, this, &FileWatcherWidget::fileIndexChanged,
                                      false);
    ObjectsConnector::RegisterEmitter(WorkspaceIds::FOLDER_EMPTY, this, &FileWatcherWidget::folderEmpty, false);
    // From here on the widget listens: to the navigation and delete hotkeys, to a request for the
    // band controller, and to the notice that a file was saved.
    ObjectsConnector::RegisterReceiver(WorkspaceIds::PREVIOUS_FILE_ARROW, this, &FileWatcherWidget::OnPrevImageArrow,
                                       false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::NEXT_FILE_ARROW, this, &FileWatcherWidget::OnNextImageArrow,
                                       false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::PREVIOUS_FILE_PAGE, this, &FileWatcherWidget::OnPrevImagePage,
                                       false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::NEXT_FILE_PAGE, this, &FileWatcherWidget::OnNextImagePage, false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::DELETE_FILE, this, &FileWatcherWidget::OnDeleteImageHotkey, false);
    ObjectsConnector::RegisterReceiver(WorkspaceIds::GET_BAND_VISIBLE_CONTROLLER, this,
                                       &FileWatcherWidget::OnGetBandVisibleController, false);
    ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::SAVE_FILE_AFTER, this,
                                       &FileWatcherWidget::OnFileSaved, false);
    // Read before the band button is connected, so that the first showBand already carries the
    // stored position.
    if (const auto& settings = ApplicationServices::Get().userSettings)
        d->bandPosition = settings->GetInt(BAND_POSITION_KEY, BandBelowCanvas);
    // toggled and not clicked, because it also fires for setChecked in code; SetBandVisible,
    // RestoreBand and SetWorkspaceController rely on that. Setting the state the button already
    // has emits nothing.
    connect(d->showBandButton, &QAbstractButton::toggled, this,
            [this](bool checked) { emit showBand(checked, static_cast<BandPosition>(d->bandPosition)); });
    connect(d->deleteImageButton, &QAbstractButton::clicked, this, &FileWatcherWidget::OnDeleteImageButtonClicked);
    connect(d->nextImageButton, &QAbstractButton::clicked, this, &FileWatcherWidget::OnNextImageButtonClicked);
    connect(d->prevImageButton, &QAbstractButton::clicked, this, &FileWatcherWidget::OnPrevImageButtonClicked);
}

FileWatcherWidget::~FileWatcherWidget()
{
    // The watcher is shared and may live on, so the raw pointer to this widget has to go first.
    d->watcher->RemoveCallback(this);
    const auto& settings = ApplicationServices::Get().userSettings;
    if (d->firstShow || !settings)
        return;
    settings->SetInt(BAND_POSITION_KEY, d->bandPosition);
    // The button can be off merely because no image is open. If the band was shown when the image
    // closed, the button is unchecked but Shown is remembered, and true is stored.
    bool show = d->showBandButton->isChecked();
    if (!d->bandEnabled)
        show = false;
    else if (d->rememberedState != NoState)
        show = d->rememberedState == Shown;
    settings->SetBool(BAND_SHOW_KEY, show);
}

// Keeps the band in step with the open image. On the first image the stored visibility is applied;
// on closing, a shown band is unchecked and Shown remembered; the next image checks it again and
// clears the memory. A band the user had switched off leaves NoState, so it stays off with the
// next image.
void FileWatcherWidget::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // Must come first, since the check for an open image below reads the controller stored by the
    // base class.
    IWorkspaceUser::SetWorkspaceController(controller);
    d->watcher->SetWorkspaceController(controller);
    // The new controller is taken over even when suspended; just the band's visibility waits for
    // RestoreBand.
    if (d->suspended)
        return;
    const bool open = bool(GetWorkspaceController(false));
    if (open && d->rememberedState != NoState) {
        d->showBandButton->setChecked(d->rememberedState == Shown);
        // Cleared so that later changes by the user count again; otherwise the destructor would
        // store the old state.
        d->rememberedState = NoState;
        return;
    }
    if (!open && d->showBandButton->isChecked() && d->rememberedState == NoState) {
        // The band goes with the image and comes back with the next one.
        d->showBandButton->setChecked(false);
        d->rememberedState = Shown;
        return;
    }
    // Reached once at most, and skipped if SuspendBand has already used up the first show.
    if (open && d->firstShow) {
        d->showBandButton->setChecked(d->SavedBandShow());
        d->firstShow = false;
    }
}

// Sets the wanted visibility aside without touching the button; RestoreBand puts it back.
void FileWatcherWidget::SuspendBand(bool suspend)
{
    d->suspended = suspend;
    bool shown = d->showBandButton->isChecked() && d->bandEnabled;
    // Before the first image the button is still unchecked by default and says nothing about the
    // user's wish, so the stored setting is remembered instead.
    if (d->firstShow) {
        shown = d->SavedBandShow();
        d->firstShow = false;
    }
    d->rememberedState = shown ? Shown : Hidden;
}

void FileWatcherWidget::RestoreBand()
{
    d->suspended = false;
    // The button's toggled signal brings the band back. A remembered state other than Shown,
    // NoState included, turns it off, so this belongs after SuspendBand.
    d->showBandButton->setChecked(d->rememberedState == Shown);
    d->rememberedState = NoState;
}

void FileWatcherWidget::SetBandVisible(bool visible)
{
    // Goes through the button, so that its look, the showBand signal and the stored setting agree.
    d->showBandButton->setChecked(visible);
}

void FileWatcherWidget::OnWatcherCreated(QObject* watcher)
{
    // The callback passes a plain QObject; the cast gives null for null or for another type, and
    // no folder notices are connected then.
    if (auto* folder = qobject_cast<QFileSystemWatcher*>(watcher))
        connect(folder, &QFileSystemWatcher::directoryChanged, this, &FileWatcherWidget::OnDirectoryChanged);
}

void FileWatcherWidget::SetNavigationEnabled(bool enabled)
{
    for (QToolButton* button : {d->prevImageButton, d->nextImageButton})
        button->setEnabled(enabled && d->bandEnabled);
}

void FileWatcherWidget::SetDeleteEnabled(bool enabled)
{
    d->deleteImageButton->setEnabled(enabled);
}

void FileWatcherWidget::SetDeleteVisible(bool visible)
{
    d->deleteImageButton->setVisible(visible);
}

void FileWatcherWidget::OnFileListChanged(const std::vector<std::string>& files, int currentIndex)
{
    // Sent on through ObjectsConnector, where the constructor registered this signal.
    emit fileListChanged(files, currentIndex);
}

void FileWatcherWidget::OnFileIndexChanged(int currentIndex)
{
    emit fileIndexChanged(currentIndex);
}

void FileWatcherWidget::OnDirectoryChanged()
{
    d->watcher->Update(true);
}

void FileWatcherWidget::OnFileSaved(const QString& path)
{
    // A notice that arrives with no workspace set is dropped.
    if (GetWorkspaceController(false))
        d->watcher->NotifyFileSaved(path);
}

// Reports an action with its source to the statistics handler. An empty source, a missing
// workspace or a missing handler means that nothing is recorded, and the action itself goes on.
void FileWatcherWidget::TrackNavigation(const std::string& event, const std::string& source)
{
    if (source.empty())
        return;
    if (const auto controller = GetWorkspaceController(false))
        if (Stats* statistics = controller->GetStatisticsEventHandler())
            statistics->TrackEventString(event, {{Stats::KEY_SOURCE, source}});
}

void FileWatcherWidget::ShowNext(const std::string& event, const std::string& source)
{
    const int count = d->watcher->GetCount();
    // A lone file has no neighbour: nothing is recorded and no request goes out.
    if (count <= 1)
        return;
    TrackNavigation(event, source);
    // Announced before openFile, with a start one beyond the file asked for. With 5 files and
    // index 4 it is (5 + 4 + 2) % 5 = 1, while openFile asks for the next file.
    emit openFileAfterError(d->watcher->GetFiles(), (count + d->watcher->GetCurrentIndex() + 2) % count, 1);
    emit openFile(QString::fromStdString(d->watcher->GetNext()));
}

void FileWatcherWidget::ShowPrevious(const std::string& event, const std::string& source)
{
    const int count = d->watcher->GetCount();
    if (count <= 1)
        return;
    TrackNavigation(event, source);
    // The same two places backwards, with the count added to stay out of negative remainders: with
    // 5 files and index 0 it is (5 + 0 - 2) % 5 = 3.
    emit openFileAfterError(d->watcher->GetFiles(), (count + d->watcher->GetCurrentIndex() - 2) % count, -1);
    emit openFile(QString::fromStdString(d->watcher->GetPrev()));
}

void FileWatcherWidget::OnNextImageArrow()
{
    // Set before the animation, whose clicked signal comes when the button is released after
    // HOTKEY_CLICK_MS. The handler of that click finds the flag, clears it and does not navigate;
    // ShowNext below does so at once.
    d->hotkeyClick = true;
    d->nextImageButton->animateClick(HOTKEY_CLICK_MS);
    ShowNext(Stats::NAME_LIST_IMAGE, Stats::VAL_SOURCE_HOTKEY_ARROW);
}

void FileWatcherWidget::OnNextImagePage()
{
    d->hotkeyClick = true;
    d->nextImageButton->animateClick(HOTKEY_CLICK_MS);
    ShowNext(Stats::NAME_LIST_IMAGE, Stats::VAL_SOURCE_HOTKEY_PAGE);
}

void FileWatcherWidget::OnPrevImageArrow()
{
    // The same pattern as for the next image: the flag absorbs the delayed click of the animation.
    d->hotkeyClick = true;
    d->prevImageButton->animateClick(HOTKEY_CLICK_MS);
    ShowPrevious(Stats::NAME_LIST_IMAGE, Stats::VAL_SOURCE_HOTKEY_ARROW);
}

void FileWatcherWidget::OnPrevImagePage()
{
    d->hotkeyClick = true;
    d->prevImageButton->animateClick(HOTKEY_CLICK_MS);
    ShowPrevious(Stats::NAME_LIST_IMAGE, Stats::VAL_SOURCE_HOTKEY_PAGE);
}

void FileWatcherWidget::OnNextImageButtonClicked()
{
    // Without the flag this is a real click and counts as one from the toolbar.
    if (!d->hotkeyClick)
        ShowNext(Stats::NAME_LIST_IMAGE, Stats::VAL_SOURCE_TOOLBAR);
    // Cleared in both cases, so that one hotkey press swallows one click and the next real click
    // works.
    d->hotkeyClick = false;
}

void FileWatcherWidget::OnPrevImageButtonClicked()
{
    if (!d->hotkeyClick)
        ShowPrevious(Stats::NAME_LIST_IMAGE, Stats::VAL_SOURCE_TOOLBAR);
    d->hotkeyClick = false;
}

// isHidden is asked and not isVisible, because it tells whether the button itself was hidden and
// does not depend on its window being on screen.
void FileWatcherWidget::OnDeleteImageHotkey()
{
    // The hotkey deletes only what the button would: never a file of a sibling's list, nor one
    // the watcher found read-only.
    if (d->deleteImageButton->isHidden() || !d->deleteImageButton->isEnabled())
        return;
    // The animated click can arrive while the delete question is open, as a modal box keeps events
    // running; the flag then prevents a second question.
    d->hotkeyClick = true;
    d->deleteImageButton->animateClick(HOTKEY_CLICK_MS);
    DeleteCurrentFile(Stats::NAME_REMOVE_IMAGE, Stats::VAL_LAUNCH_MODE_SHORTCUT);
}

void FileWatcherWidget::OnDeleteImageButtonClicked()
{
    if (!d->hotkeyClick)
        DeleteCurrentFile(Stats::NAME_REMOVE_IMAGE, Stats::VAL_SOURCE_TOOLBAR);
    d->hotkeyClick = false;
}

// Asks, trashes and forgets the session, then chooses what to show next. A refusal or a failed
// move returns before the session is touched.
void FileWatcherWidget::DeleteCurrentFile(const std::string& event, const std::string& source)
{
    TrackNavigation(event, source);
    // Held for the whole method, so the controller stays alive while the question is open and its
    // original file name can still be read afterwards.
    const auto controller = GetWorkspaceController(false);
    if (!controller)
        return;
    const QString file = controller->GetFileName();
    // A file that is already gone skips the question and the trash, but the session is still
    // forgotten and another image chosen.
    if (QFileInfo::exists(file)) {
        if (!ConfirmFileDeletion(metaObject()->className(), file, controller.get(), this))
            return;
        if (!MoveFileToTrash(file))
            return;
    }
    ForgetStoredSession();
    if (d->watcher->GetCount() > 1) {
        // When the image was not saved under another name, its original is the file just trashed,
        // so it no longer exists and the next file is opened instead.
        const QFileInfo original(controller->GetOriginalFileName());
        if (original.exists()) {
            // Saved under another name: the image it came from is still listed.
            const int found = FindFilePosition(d->watcher->GetFiles(),
                                               QDir::toNativeSeparators(original.absoluteFilePath()).toStdString());
            // A negative position, for an original that is not in the list, becomes 0 and points
            // to the first file.
            emit fileIndexChanged(std::max(found, 0));
        } else {
            ShowNext(event, source);
        }
    } else {
        emit folderEmpty();
    }
}

void FileWatcherWidget::OnGetBandVisibleController(IBandVisibleController*& controller)
{
    // Answers the request through the reference argument. The caller gets a plain pointer without
    // ownership, valid as long as this widget lives.
    controller = this;
}

void FileWatcherWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->Retranslate();
    QWidget::changeEvent(event);
}

} // namespace Zantro::Varnel
