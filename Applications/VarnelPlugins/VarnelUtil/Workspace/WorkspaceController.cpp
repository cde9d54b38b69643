/*
 * Joins the engine of one open document to the scene that shows it and to the rest of the program.
 * Create gets an engine from the provider and hands it to the constructor, which builds the scene
 * and the metadata around it, hooks up the events and starts the session timer. Many calls then
 * pass straight to the engine, while saving, session previews and statistics add work of their
 * own. Outside handlers register with the forwarders in Impl, not with the engine. The destructor
 * cuts the engine's links first and lets go of the engine last.
 */
#include "WorkspaceController.h"

#include "GuardedEventForwarders.h"
#include "IScalableView.h"
#include "WorkspaceControllerProvider.h"
#include "WorkspaceFileInfo.h"
#include "WorkspaceMetadata.h"
#include "WorkspacePaths.h"
#include "WorkspaceScene.h"

#include <VarnelUtil/UI/Tools/OverrideCursorGuard.h>
#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/PathUtils.h>
#include <VarnelUtil/Utils/QtUtils.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <CoreIface/IProgressController.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/IDebug.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureCore/PictureCoreException.h>

#include <FormatHelper/FormatHelper.h>
#include <FormatHelper/FormatHelperQt.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <PictureUtilInt/ISerializer.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZantroIO/DataStreams.h>

#include <CoreIface/Logging.h>
#include <CoreIface/Property.h>

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>

#include <glog/logging.h>

#include <boost/exception_ptr.hpp>

#include <cmath>

namespace Zantro::Varnel {

using PictureCore::IPictureCoreIO;
using PictureCore::IStatisticsEventHandler;
using PictureUtil::FormatHelper;
using Workspace::IoPathToQString;

namespace {

constexpr int SESSION_INTERVAL_MS = 60000;
constexpr int PREVIEW_WIDTH = 90;
constexpr int PREVIEW_HEIGHT = 60;
constexpr int PREVIEW_ROUNDNESS = 6;
// How many times the preview's size the scene is rendered at before its smooth scaling.
constexpr int PREVIEW_OVERSAMPLING = 8;
const QColor SNAPSHOT_BACKGROUND(25, 38, 56);

// Numbers the names of images made from memory; never reset, so a number is used once.
int s_imageCounter = 0;

// Pushes `cursor` over an active override cursor unless that one hides the pointer.
class CursorGuardBlank
{
public:
    explicit CursorGuardBlank(const QCursor& cursor)
    {
        // Without an active override cursor this is null and nothing is pushed. The flag then
        // keeps the destructor from popping a cursor that somebody else set.
        const QCursor* current = QGuiApplication::overrideCursor();
        if (current && current->shape() != Qt::BlankCursor) {
            QGuiApplication::setOverrideCursor(cursor);
            pushed = true;
        }
    }
    ~CursorGuardBlank()
    {
        if (pushed)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    CursorGuardBlank(const CursorGuardBlank&) = delete;
    CursorGuardBlank& operator=(const CursorGuardBlank&) = delete;

private:
    bool pushed = false;
};

std::string UserKey(const std::string& group, const std::string& entry)
{
    return PictureUtil::Settings::Name(group, entry, "");
}

std::string SuffixOf(const QString& fileName)
{
    // The part after the last dot, without the dot: "a.tar.gz" gives "gz", and a name without a
    // dot gives an empty string.
    return QFileInfo(fileName).suffix().toStdString();
}

// Returns a bare name, but tests it against the default save folder so that it does not suggest a
// file already there. With the counter at 4 and Image_5.png present, a pixmap with alpha gets
// Image_6.png. Pixmaps with an alpha channel get png, since jpg cannot hold one.
std::string GenerateImageName(const QPixmap& pixmap)
{
    const QString folder = GetDefaultSaveFolder(QString());
    QString name;
    do {
        ++s_imageCounter;
        name = QCoreApplication::translate("WorkspaceController", "Image_%1.%2")
                   .arg(s_imageCounter)
                   .arg(pixmap.hasAlpha() ? "png" : "jpg");
    } while (QFileInfo::exists(folder + QDir::separator() + name));
    return name.toStdString();
}

} // namespace

struct WorkspaceController::Impl
{
    // The engine is given the addresses of the first two forwarders, so they have to be
    // unregistered before Impl goes.
    GuardedCoreEventForwarder coreEvents;
    GuardedDrawerEventForwarder drawerEvents;
    GuardedStatisticsHandlerList statisticsHandlers;

    Util::ImageUtils imageUtils;
    boost::intrusive_ptr<PictureCore::IPictureCore> engine;
    boost::intrusive_ptr<Core::IProgressController> progress;
    std::unique_ptr<WorkspaceScenePropertyHelper> scenePropertyHelper;
    std::unique_ptr<WorkspaceScene> scene;
    // Not owned, and may be null.
    IStatisticsEventHandler* statisticsHandler = nullptr;
    // The document's metadata as the user edits it, taken from the engine once.
    PictureCore::MetadataSettings documentMetadata;
    std::unique_ptr<WorkspaceMetadata> metadata;
    std::unique_ptr<QTimer> sessionTimer;
    // True until the first failed free-space check.
    bool checkTempDir = true;
    // The state GetFrameInfo hands out by reference.
    mutable PictureCore::SettingsCore frameInfo;
    WorkspaceAlertPresenter alert;
};

std::shared_ptr<IWorkspaceController> WorkspaceController::Create(WorkspaceControllerProvider& provider,
                                                                  const QPixmap& pixmap,
                                                                  PictureCore::ImageSource source)
{
    // The empty path tells the common Create to make up a name.
    return Create(provider, ioPath(), std::string(), pixmap, source);
}

std::shared_ptr<IWorkspaceController> WorkspaceController::Create(WorkspaceControllerProvider& provider,
                                                                  const ioPath& path, const std::string& sessionId)
{
    return Create(provider, path, sessionId, QPixmap(), PictureCore::IMAGE_SOURCE_FILE);
}

std::shared_ptr<IWorkspaceController> WorkspaceController::Create(WorkspaceControllerProvider& provider, ioPath path,
                                                                  const std::string& sessionId, const QPixmap& pixmap,
                                                                  PictureCore::ImageSource source)
{
    VLOG(Core::LOG_LIFECYCLE) << "Starting to create new workspace controller";
    CursorGuardBlank cursorGuard{QCursor(Qt::BusyCursor)};
    // A made-up name has no folder, so only a real path changes the remembered folder for opening.
    if (path.empty())
        path = ioPath(GenerateImageName(pixmap));
    else
        SaveDirPath(QDir::fromNativeSeparators(IoPathToQString(path.parent_path())), PictureCore::Settings::OPEN);

    const auto engine = provider.GetCore(path, sessionId, pixmap, source);
    engine->SetColorspaceSettings(
        Proc::SettingsColorspaceConverter(std::vector<PixFmt>{PIX_FMT_BGR0, PIX_FMT_BGRA, PIX_FMT_RGB24}, true));

    // The id is asked of the engine because the one passed in is empty for an image made from
    // memory. SendSaveStatistics later reads the file entry back to name the input format.
    auto& settings = ApplicationServices::UserSettings();
    settings.SetString(UserKey(PictureCore::Settings::SESSION, PictureCore::Settings::ID),
                       engine->GetIO().GetSessionId());
    settings.SetString(UserKey(PictureCore::Settings::OPEN, PictureCore::Settings::FILE),
                       QDir::fromNativeSeparators(IoPathToQString(engine->GetIO().GetFilePath())).toStdString());

    return std::shared_ptr<IWorkspaceController>(
        new WorkspaceController(provider.GetStatisticsEventHandler(), engine, provider.GetAlertPresenter()));
}

WorkspaceController::WorkspaceController(IStatisticsEventHandler* statisticsHandler,
                                         const boost::intrusive_ptr<PictureCore::IPictureCore>& engine,
                                         WorkspaceAlertPresenter alert)
    : QObject(nullptr), d(std::make_unique<Impl>())
{
    d->engine = engine;
    d->alert = std::move(alert);
    d->scenePropertyHelper = std::make_unique<WorkspaceScenePropertyHelper>();
    // The scene receives this controller while it is still being constructed, so the engine and
    // the alert presenter are set before this line.
    d->scene = std::make_unique<WorkspaceScene>(d->imageUtils, *this);
    d->statisticsHandler = statisticsHandler;
    d->documentMetadata = engine->GetIO().GetMetadataSettings();
    // Needs documentMetadata filled, hence after the line above.
    d->metadata = std::make_unique<WorkspaceMetadata>(d->documentMetadata);
    d->sessionTimer = std::make_unique<QTimer>();

    // Without a handler the list stays empty and the controller works on without statistics.
    if (statisticsHandler) {
        statisticsHandler->ResetCache();
        d->statisticsHandlers.RegisterEventHandler(statisticsHandler);
    }
    // The engine knows only these two forwarders; handlers from outside are added to them through
    // the Register methods below.
    engine->RegisterCoreEventHandler(&d->coreEvents);
    engine->RegisterDrawerEventHandler(&d->drawerEvents);

    connect(
        d->sessionTimer.get(), &QTimer::timeout, this, [this]() { OnSessionTimer(); }, Qt::DirectConnection);
    d->sessionTimer->start(SESSION_INTERVAL_MS);

    // Connected before ensurePolished below: polishing can set the colour at once, and a later
    // connection would miss it. An empty colour name leaves the scene's background as it is.
    connect(d->scenePropertyHelper.get(), &WorkspaceScenePropertyHelper::sceneColorSet, this, [this]() {
        const QString name = d->scenePropertyHelper->GetSceneColor();
        if (name.isEmpty())
            return;
        QColor color;
        color.setNamedColor(name);
        d->scene->SetBackgroundColor(color);
    });
    // A hidden widget is polished by nothing else: the application's style sheet reaches the
    // helper here, and later changes of it once the helper is polished.
    d->scenePropertyHelper->ensurePolished();

    using VarnelInt::IObjectsConnectorID;
    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::RECENT_PROJECTS_CHANGED, this,
                                            &WorkspaceController::recentProjectsChanged, false);
    Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::RENDERING_STARTED, this,
                                            &WorkspaceController::renderingStarted, false);
    Util::ObjectsConnector::RegisterReceiver(IObjectsConnectorID::LOCALE_CHANGED, this,
                                             &WorkspaceController::OnLocaleChanged, false);
    VLOG(Core::LOG_LIFECYCLE) << "New workspace controller created";
}

// The handlers are unregistered first, because others may hold references that keep the engine
// alive after this object, and it would then call forwarders that no longer exist. The timer goes
// next, so that no tick meets a half-dismantled controller. The scene, which was given this
// controller, goes while the engine can still be reached.
WorkspaceController::~WorkspaceController()
{
    d->engine->UnregisterCoreEventHandler(&d->coreEvents);
    d->engine->UnregisterDrawerEventHandler(&d->drawerEvents);
    VLOG(Core::LOG_LIFECYCLE) << "Workspace controller is dead";
    d->sessionTimer.reset();
    d->metadata.reset();
    d->scene.reset();
    d->scenePropertyHelper.reset();
    d->engine.reset();
}

// Looks at the first view only. Null when the scene has no view or when that view is not an
// IScalableView.
IScalableView* WorkspaceController::GetView() const
{
    const auto views = d->scene->views();
    return views.isEmpty() ? nullptr : dynamic_cast<IScalableView*>(views.first());
}

QGraphicsScene* WorkspaceController::GetScene() const
{
    return d->scene.get();
}

// The engine itself under another interface; GetUndoEngine returns the same object. Either pointer
// shares ownership, so a caller who keeps one keeps the engine alive beyond the controller.
boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> WorkspaceController::GetVarnelDrawer()
{
    return d->engine.get();
}

boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> WorkspaceController::GetUndoEngine()
{
    return d->engine.get();
}

boost::intrusive_ptr<PictureUtil::ISerializer> WorkspaceController::GetSerializeEngine()
{
    return d->engine->GetSerializer();
}

// Registered with the controller's forwarder, a handler gets the engine's events and also the
// error that OnSessionTimer raises itself.
void WorkspaceController::RegisterCoreEventHandler(PictureCore::ICoreEventHandler* handler)
{
    d->coreEvents.RegisterEventHandler(handler);
}

void WorkspaceController::UnregisterCoreEventHandler(PictureCore::ICoreEventHandler* handler)
{
    d->coreEvents.UnregisterEventHandler(handler);
}

void WorkspaceController::RegisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler)
{
    d->drawerEvents.RegisterEventHandler(handler);
}

void WorkspaceController::UnregisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler)
{
    d->drawerEvents.UnregisterEventHandler(handler);
}

// Read from the current effect state, whereas GetOriginalFileName asks the engine's IO part; the
// two are separate sources.
QString WorkspaceController::GetFileName()
{
    return IoPathToQString(d->engine->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT)
                               .GetGeneralSettings()
                               .GetFileName());
}

QString WorkspaceController::GetOriginalFileName()
{
    return IoPathToQString(d->engine->GetIO().GetFilePath());
}

bool WorkspaceController::HasChanged() const
{
    return !d->engine->GetIO().IsDocumentUnchanged();
}

// Refuses a name whose extension belongs to no known format or to a hidden one. That happens
// before Save is entered, so a refusal here sends no statistics.
IWorkspaceController::SaveResult WorkspaceController::SaveOverwrite()
{
    const QString name = GetFileName();
    const auto& format = FormatHelper::GetFormatDescriptionForExtension(SuffixOf(name), false);
    if (format.first.empty() || format.second.hidden)
        return IPictureCoreIO::SAVE_RESULT_REFUSED;
    return Save(SaveSettings(name));
}

// Settles transparency first: when the format cannot hold it and the picture has some, the user
// may cancel or have it flattened onto white. Then the settings are completed and the engine
// writes the file. The date or the recent projects follow only after success. The engine's outcome
// is returned as it is, and the same value goes into the statistics.
IWorkspaceController::SaveResult WorkspaceController::Save(const SaveSettings& settings)
{
    const OverrideCursorGuard busyCursor{QCursor(Qt::BusyCursor)};
    PictureCore::SettingsSave save = d->engine->GetIO().GetSaveSettings(true);
    save.SetForceSuffix(false);
    save.SetFileName(settings.fileName.toStdString());
    const std::string extension = SuffixOf(settings.fileName);
    const auto& format = FormatHelper::GetFormatDescriptionForExtension(extension, true);

    SaveResult result = IPictureCoreIO::SAVE_RESULT_SUCCESS;
    // Reports the outcome however Save ends, before the cursor comes back.
    struct StatisticsReport
    {
        // References, because the report is made before the outcome is known: the destructor has
        // to read the values as they stand when Save ends. The objects behind them are declared
        // earlier and so outlive the report.
        WorkspaceController& controller;
        const SaveSettings& settings;
        const SaveResult& result;
        const std::string& codecId;
        const std::string& extension;
        ~StatisticsReport()
        {
            SaveSettings::StatisticsSettings statistics = settings.statistics;
            statistics.result = result;
            statistics.codecId = codecId;
            statistics.extension = extension;
            const QFileInfo written(settings.fileName);
            if (written.exists())
                statistics.fileSize = written.size();
            // An exception that left a destructor would end the program, so a failed report is
            // only logged.
            try {
                controller.SendSaveStatistics(statistics);
            } catch (const std::exception& e) {
                LOG(WARNING) << "Cannot send the save statistics: " << e.what();
            }
        }
    } report{*this, settings, result, format.second.codecId, extension};

    if (!format.second.supportsTransparency) {
        try {
            const auto frame = d->engine->GetCurrentImage({});
            const auto alpha = d->engine->GetAlphaStatistics(frame);
            // An alpha channel that is 255 everywhere loses nothing when dropped, so the user is
            // not asked. A minimum of 254 is enough to ask.
            if (alpha.hasAlpha && alpha.minAlpha != 255) {
                const WorkspaceAlert alert{
                    tr("Attention"),
                    tr("Your image will be saved with a white background, as %1 format does not support "
                       "transparency. To retain transparent areas of the image, save the image to one of the "
                       "following formats: %2.")
                        .arg(QString::fromStdString(format.first))
                        .arg(PictureUtil::FormatHelperQt::GetSupportsTransparencyFormats()),
                    QMessageBox::Ok | QMessageBox::Cancel, tr("Continue")};
                // Only Cancel ends the save; any other answer goes on to the flattening.
                if (d->alert(alert) == QMessageBox::Cancel) {
                    result = IPictureCoreIO::SAVE_RESULT_CANCELLED;
                    return result;
                }
                // Offering only formats without alpha forces the conversion, and the pad colour is
                // the white that the alert announced. It is applied through the engine, so the
                // save below finds the flattened picture.
                Proc::SettingsColorspaceConverter flatten(std::vector<PixFmt>{PIX_FMT_RGB24, PIX_FMT_BGR24}, true);
                flatten.SetPadColor(255, 255, 255);
                d->engine->ApplyEffect(
                    PictureCore::EffectSettingsImpl<Proc::SettingsColorspaceConverter,
                                                    PictureCore::ColorspaceConverterSettings>::Create(flatten),
                    {});
            }
        } catch (...) {
            // The save goes on after a failed check.
            LOG(ERROR) << "Check format for transparency support failed";
        }
    }

    d->scene->UpdateCanvas();
    save.SetFileExt(extension);
    save.SetCodecID(format.second.codecId);
    d->metadata->FillSaveSettings(save);
    // Here a save outside encode mode means a project file: the branch after the save adds it to
    // the recent projects.
    if (!save.IsEncodeMode())
        save.SetWaitMode(true);
    // Encoding 24 megapixels takes most of a second: the window goes on painting meanwhile, and a
    // close asked for then is refused, so that the save always ends.
    RunLongOperation(*this, [&] { result = d->engine->GetIO().Save(save); });
    // The file's date and the recent projects change only for a file that was really written.
    if (result == IPictureCoreIO::SAVE_RESULT_SUCCESS) {
        if (save.IsEncodeMode()) {
            Workspace::SetFileCreationTime(ioPath(save.GetFileName()),
                                           Workspace::GetFileDateTime(save.GetMetadataSettings().GetMetadata()));
        } else {
            // Recorded before the signal, so that a receiver that reads the list finds the new
            // project in it.
            AddSaveProjectFileName(QString::fromStdString(save.GetFileName()));
            emit recentProjectsChanged();
        }
    }
    return result;
}

// Gathers the parameters of one save as strings, partly from the report and partly from the
// current state of the document, lets the metadata and the tracker add theirs, and publishes them
// as one event. It may throw; the caller in Save catches that.
void WorkspaceController::SendSaveStatistics(const SaveSettings::StatisticsSettings& statistics)
{
    PictureCore::ParamListString params;
    // The entry that Create wrote when a document was last opened.
    const std::string lastOpened = ApplicationServices::UserSettings().GetString(
        UserKey(PictureCore::Settings::OPEN, PictureCore::Settings::FILE), "");
    params.emplace(IStatisticsEventHandler::KEY_INPUT_FORMAT,
                   FormatHelper::GetFormatNameForExtension(SuffixOf(QString::fromStdString(lastOpened))));
    const auto state = d->engine->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    params.emplace(IStatisticsEventHandler::KEY_RESOLUTION,
                   std::to_string(std::lround(state.GetPassThroughSettings().GetResolution())));
    params.emplace(IStatisticsEventHandler::KEY_SAVING_IMAGE_SAVING_TYPE,
                   statistics.savedFromWindow ? IStatisticsEventHandler::VAL_SAVING_IMAGE_SAVING_TYPE_WINDOW
                                              : IStatisticsEventHandler::VAL_TYPE_OTHER);
    // Anything other than success and cancellation, a refusal included, counts as a failure.
    params.emplace(IStatisticsEventHandler::KEY_RESULT, statistics.result == IPictureCoreIO::SAVE_RESULT_SUCCESS
                                                            ? IStatisticsEventHandler::VAL_RESULT_SUCCESS
                                                        : statistics.result == IPictureCoreIO::SAVE_RESULT_CANCELLED
                                                            ? IStatisticsEventHandler::VAL_RESULT_CANCEL
                                                            : IStatisticsEventHandler::VAL_RESULT_FAILURE);
    // A size of 0 stands for no known size and is left out. Others are rounded to whole units of
    // 1024 bytes: 1536 bytes give 2, and 500 give 0.
    if (statistics.fileSize != 0)
        params.emplace(IStatisticsEventHandler::KEY_SIZE,
                       std::to_string(std::llround(static_cast<std::uint64_t>(statistics.fileSize) / 1024.0)));
    if (!statistics.codecId.empty() || !statistics.extension.empty())
        params.emplace(IStatisticsEventHandler::KEY_SAVING_IMAGE_OUTPUT_FORMAT,
                       FormatHelper::GetFormatNameForExtension(statistics.extension));
    const auto frame = d->engine->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    params.emplace(IStatisticsEventHandler::KEY_WIDTH, std::to_string(frame.width));
    params.emplace(IStatisticsEventHandler::KEY_HEIGHT, std::to_string(frame.height));
    d->metadata->UpdateStatisticsParameters(params);
    d->engine->GetTracker().FillParameters(params);
    d->statisticsHandlers.Publish(&IStatisticsEventHandler::TrackEventString,
                                  IStatisticsEventHandler::NAME_SAVING_IMAGE, params);
}

// Saves the session whatever the last-session setting says; only the preview depends on it,
// through the test in DoPreview. The timer, by contrast, skips both when the setting is off.
void WorkspaceController::SaveSession()
{
    DoPreview();
    d->engine->GetIO().SaveSession();
}

// Does two independent jobs on each tick: it saves the session if the setting allows, and checks
// the temporary folder until that check has failed once.
void WorkspaceController::OnSessionTimer()
{
    if (ApplicationServices::ProductSettings().GetBool(PictureUtil::Settings::SHOW_LAST_SESSION, true)) {
        VLOG(Core::LOG_LIFECYCLE) << "Saving session started by timer";
        DoPreview();
        d->engine->GetIO().SaveSession();
        VLOG(Core::LOG_LIFECYCLE) << "Saving session started by timer done";
    }
    if (!d->checkTempDir)
        return;
    try {
        CheckTempDirPath();
    } catch (const PictureCore::PictureCoreException&) {
        if (d->checkTempDir) {
            // Cleared before the event goes out: a handler may run an event loop, and a tick
            // arriving then must not report the same trouble again.
            d->checkTempDir = false;
            // Passed on as an event, since an exception must not leave a slot and enter Qt's event
            // loop.
            d->coreEvents.Throw(PictureCore::ICoreEventHandler::ThrowEvent(boost::current_exception(), {}, {}));
        }
    }
}

QTimer& WorkspaceController::SessionTimer() const
{
    return *d->sessionTimer;
}

// Draws the scene enlarged, scales it down smoothly until it just covers 90 by 60, cuts out the
// middle, clears the corners and writes the file into the session folder. Every failure is only
// logged, so that the session save that follows in both callers still takes place.
void WorkspaceController::DoPreview()
{
    if (!ApplicationServices::ProductSettings().GetBool(PictureUtil::Settings::SHOW_LAST_SESSION, true))
        return;
    try {
        VLOG(Core::LOG_LIFECYCLE) << "Trying to prepare current session preview";
        const QSize sceneSize = d->scene->sceneRect().size().toSize();
        if (sceneSize.isEmpty()) {
            LOG(WARNING) << "Cannot save session preview: the scene is empty";
            return;
        }
        // A scene of 4000 by 2000 has the ratios 44.4 and 33.3. The smaller one gives a cover of
        // 120 by 60, which fills the preview's height and leaves 30 columns to cut. A scene of
        // 2000 by 4000 gives 90 by 180, with rows to cut instead.
        const double w = sceneSize.width();
        const double h = sceneSize.height();
        // Cover the preview: the smaller of the two ratios.
        double k = h / PREVIEW_HEIGHT;
        if (!(w / PREVIEW_WIDTH > k))
            k = w / PREVIEW_WIDTH;
        const QSize cover(static_cast<int>(std::lround(w / k)), static_cast<int>(std::lround(h / k)));
        // A picture of the whole scene would cost a large photo's full size on the window's
        // thread; a few times the preview's size is enough for its smooth scaling.
        const QSize rendered =
            sceneSize.width() > cover.width() * PREVIEW_OVERSAMPLING ? cover * PREVIEW_OVERSAMPLING : sceneSize;
        // The 4000 by 2000 scene is drawn at 960 by 480, eight times its cover. One of 300 by 200,
        // with a cover of 90 by 60, is below eight times that and is drawn at its own size.
        const QImage snapshot = RenderScene(rendered);
        if (snapshot.isNull())
            return;
        const QImage scaled = snapshot.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Cuts equally on both sides: from a width of 120 the copy starts at column 15. The format
        // has to have an alpha channel, because the corners are made transparent next.
        QImage preview = scaled
                             .copy((scaled.width() - PREVIEW_WIDTH) / 2, (scaled.height() - PREVIEW_HEIGHT) / 2,
                                   PREVIEW_WIDTH, PREVIEW_HEIGHT)
                             .convertToFormat(QImage::Format_ARGB32);
        {
            // The scope ends the painter before the image is saved.
            QPainter painter(&preview);
            // This mode multiplies what is there by the alpha of what is painted, so painting
            // transparent erases. In the default mode a transparent fill would change nothing.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.setRenderHint(QPainter::Antialiasing, true);
            QPainterPath outside;
            outside.addRect(preview.rect());
            QPainterPath inside;
            // One pixel in from each edge, so the outermost line is cleared too. The radii are
            // percentages of half the sides: 6 percent of 44 is about 2.6 pixels across, and of 29
            // about 1.7 down.
            inside.addRoundedRect(QRectF(1, 1, preview.width() - 2, preview.height() - 2), PREVIEW_ROUNDNESS,
                                  PREVIEW_ROUNDNESS, Qt::RelativeSize);
            painter.setClipPath(outside.subtracted(inside));
            painter.fillRect(preview.rect(), Qt::transparent);
            painter.setClipping(false);
        }
        VLOG(Core::LOG_LIFECYCLE) << "Trying to save current session preview";
        const QString folder = IoPathToQString(d->engine->GetIO().GetSessionFolder());
        // A folder that cannot be made does not end the function; the save below then fails and is
        // logged as well.
        if (!QDir(folder).exists() && !QDir(folder).mkpath("."))
            VLOG(10) << "Cannot create folder " << folder.toStdString();
        const QString file = folder + PREVIEW_NAME;
        if (preview.save(file))
            VLOG(Core::LOG_LIFECYCLE) << "Preview saved to \"" << file.toStdString() << '"';
        else
            VLOG(10) << "Cannot save preview to \"" << file.toStdString() << '"';
    } catch (...) {
        LOG(WARNING) << "Cannot save session preview";
    }
}

// Uses the scene's full size, unlike DoPreview, so a large photo costs a large image. An empty
// scene gives a null image.
QImage WorkspaceController::GetSnapshot()
{
    return RenderScene(d->scene->sceneRect().size().toSize());
}

QImage WorkspaceController::RenderScene(const QSize& size)
{
    // Tells listeners when drawing begins and ends. The destructor sends the closing signal on
    // every way out, including the return for an empty size, and after the painter declared below
    // has finished.
    struct RenderingSignal
    {
        WorkspaceController& controller;
        explicit RenderingSignal(WorkspaceController& c) : controller(c) { emit controller.renderingStarted(true); }
        ~RenderingSignal() { emit controller.renderingStarted(false); }
    } rendering(*this);
    // An empty scene has nothing to show; no picture is made from a zero size.
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and places the scene leaves unpainted show this colour.
    image.fill(SNAPSHOT_BACKGROUND);
    QPainter painter(&image);
    // The whole scene is stretched onto the whole image. Keeping the aspect ratio could leave a
    // strip of background when the size was rounded.
    d->scene->render(&painter, QRectF(image.rect()), d->scene->sceneRect(), Qt::IgnoreAspectRatio);
    return image;
}

// Kept here as well as in the engine, because GetProgressController answers from this copy. A
// controller set on the engine directly would not show up there.
void WorkspaceController::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    d->engine->SetProgressController(controller);
    d->progress = controller;
}

boost::intrusive_ptr<Core::IProgressController> WorkspaceController::GetProgressController() const
{
    return d->progress;
}

// Keeps only the generated name up to its first dot, without folder or extension, and places it in
// the session folder.
ioPath WorkspaceController::GenerateTemporaryFilePath()
{
    const QString baseName = QFileInfo(QString::fromStdString(Core::GenerateTempFileName())).baseName();
    return d->engine->GetIO().GetSessionFolder() / ioPath(baseName.toStdString());
}

// Either applies the selection to the document and returns null, or only reads it and returns its
// frame. Null after applying is therefore no sign of failure.
boost::intrusive_ptr<Proc::IDataVideo> WorkspaceController::LoadSelection(const std::string& path, bool apply)
{
    if (apply) {
        d->engine->GetIO().LoadSelection(ioPath(path));
        return nullptr;
    }
    return d->engine->GetIO().ReadSelection(ioPath(path));
}

void WorkspaceController::SaveSelection(const std::string& path,
                                        const boost::intrusive_ptr<Proc::IDataVideo>& selection) const
{
    d->engine->GetIO().SaveSelection(ioPath(path), selection);
}

const Util::ImageUtils& WorkspaceController::GetImageUtils() const
{
    return d->imageUtils;
}

// Every call overwrites the one stored copy, so a reference from an earlier call shows the newer
// state afterwards. Copy the settings to compare two states.
const PictureCore::SettingsCore& WorkspaceController::GetFrameInfo() const
{
    d->frameInfo = d->engine->GetEffectsSettings(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    return d->frameInfo;
}

// Combines the metadata with the size of the current picture, which need not be the size stored in
// the file. Missing metadata is passed on as an empty property.
Core::Property WorkspaceController::GetFileInfo()
{
    const auto metadata = d->documentMetadata.GetMetadata();
    const Conf::FrameInfo size = d->engine->GetImageFrameInfo(PictureCore::IPictureCoreDrawer::POSITION_CURRENT);
    return MakeFileInfo(GetFileName(), metadata ? metadata->GetProperty() : Core::Property(), size.width, size.height);
}

IStatisticsEventHandler* WorkspaceController::GetStatisticsEventHandler() const
{
    return d->statisticsHandler;
}

PictureCore::IDebug* WorkspaceController::GetDebugEngine() const
{
    return d->engine->GetDebug();
}

const PictureCore::IPictureCoreIO& WorkspaceController::GetIOEngine() const
{
    return d->engine->GetIO();
}

PictureCore::IPictureCoreIO& WorkspaceController::GetIOEngine()
{
    return d->engine->GetIO();
}

const WorkspaceMetadata& WorkspaceController::GetMetadataSettings() const
{
    return *d->metadata;
}

// Changes made through this reference reach a written file when Save calls FillSaveSettings.
WorkspaceMetadata& WorkspaceController::MetadataSettings()
{
    return *d->metadata;
}

PictureCore::IPictureCoreTracker& WorkspaceController::GetTrackerEngine()
{
    return d->engine->GetTracker();
}

void WorkspaceController::OnLocaleChanged()
{
    d->engine->SetLocale(ApplicationServices::CurrentLocale());
}

} // namespace Zantro::Varnel
