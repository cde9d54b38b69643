/*
 * Builds the picture engine from a saved session, a project file, an image file or a frame in
 * memory, and answers queries about its history, frames, previews and tools. Open picks the
 * source, and its branches end in history_.Restore, directly or through Restore; the queries then
 * read that history under mutex_. Queries that render take smart pointers to the frames while
 * locked and do the pixel work after the lock is released. Setters such as SetToolId change their
 * field under the lock and raise the event afterwards. The Publish methods build the event objects
 * and hand them to the two forwarders, so they are meant to run without the lock.
 */
#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include "FrameMix.h"
#include "ImageLoader.h"

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/ResizeSettings.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsEffectMaskBlender.h>

#include <ConfIface/PixFmtDescription.h>
#include <CoreIface/Logging.h>
#include <CoreIface/MemoryException.h>
#include <FormatHelper/FormatHelper.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <PathTools/PathTools.h>
#include <PictureUtilInt/SerializerProperty.h>
#include <ServiceHub/ServiceHub.h>

#include <QPainter>
#include <QUuid>

#include <boost/exception_ptr.hpp>
#include <glog/logging.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Zantro::PictureCore {

namespace Internal {

namespace {

using PictureUtil::FormatHelper;

// Both defaults stand in for a limit of 0 in the initializer. The memory limit has no such default
// and is passed on as given, 0 included.
constexpr std::uint64_t DEFAULT_PROCESSING_PIXELS = 120'000'000;
constexpr std::uint64_t DEFAULT_DECODE_PIXELS = 400'000'000;

// Used from construction until SetColorspaceSettings hands the runner another list.
const std::vector<PixFmt> DEFAULT_WORKING_FORMATS = {PIX_FMT_BGR0, PIX_FMT_BGRA, PIX_FMT_RGB24};

// Goes by the extension alone and does not open the file, so an image renamed to the project
// extension is sent to ReadProject, not to the image loader.
bool IsProjectFile(const ioPath& path)
{
    return FormatHelper::GetFormatNameForExtension(Suffix(path)) == FormatHelper::FORMAT_PROJECT;
}

// The caller's generator comes first; a missing generator or an empty answer falls back to a
// random UUID. Id128 writes it as 32 hex digits without braces or dashes, which also suits the
// folder name that Open makes of it. The result is never empty.
std::string NewSessionName(const std::function<std::string()>& generator)
{
    if (generator) {
        const std::string name = generator();
        if (!name.empty())
            return name;
    }
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

// A project may come from anyone: a background picture it names stays unread, its colour and
// size limit are kept.
void ForgetOutsideFiles(SessionData& data)
{
    // The settings are changed in place through the returned pointer, which is null for a state
    // without a background.
    for (SessionState& state : data.states) {
        if (const auto& background = state.settings.GetBackgroundSettings())
            background->SetBgFileName({});
    }
}

} // namespace

// Members are built in the order the class declares them, not in the order of this list:
// frameFactory_ must stay declared before runner_, and runner_ before blendRunner_ and history_,
// which are built from it.
PictureCoreImpl::PictureCoreImpl(const Initializer& initializer)
    : statisticsHandler_(initializer.statisticsHandler), sessionNameGenerator_(initializer.sessionNameGenerator),
      processingPixelLimit_(initializer.processingPixelLimit ? initializer.processingPixelLimit
                                                             : DEFAULT_PROCESSING_PIXELS),
      decodePixelLimit_(initializer.decodePixelLimit ? initializer.decodePixelLimit : DEFAULT_DECODE_PIXELS),
      memoryLimit_(initializer.memoryLimit), frameFactory_(Core::ServiceHub::Instance().GetDataVideoFFFactory()),
      runner_(Core::ServiceHub::Instance().GetEffectFactory(), frameFactory_, DEFAULT_WORKING_FORMATS),
      blendRunner_(runner_), history_(runner_, sessionMutex_, initializer.historyMemoryBudget),
      sessionWriter_(
          [this](const SessionData& data, const SessionWriter::Held& held) {
              // The folder is read when a write happens, not here, where it is still empty and
              // Open has yet to set it. The session lock goes in as a function, so Write takes it
              // itself and must not be called by a thread that already holds it: sessionMutex_ is
              // not recursive.
              SessionStore::Write(sessionFolder_, runner_, data, held,
                                  [this] { return std::unique_lock<std::mutex>(sessionMutex_); });
          },
          [this] { return history_.Held(); })
{
    // Runs in the body because it uses the history and the runners, which have to be complete.
    // When it throws, the constructor fails and the destructor's body does not run, though the
    // members already built are destroyed.
    Open(initializer);
    // A restored session may hold more than the budget.
    history_.Trim();
    VLOG(Core::LOG_LIFECYCLE) << "Picture core for \"" << filePath_.utf8string() << "\" created";
}

// Only logs. The threads are stopped and waiting work is settled by the members' own destructors,
// in reverse order of declaration, so moving a member in the class changes the shutdown.
PictureCoreImpl::~PictureCoreImpl()
{
    VLOG(Core::LOG_LIFECYCLE) << "Picture core for \"" << filePath_.utf8string() << "\" dead";
}

// Tries the sources in a fixed order: the session with the given id, then the path as a project or
// an image, then the frame. A session that cannot be read is no error while a path or frame is
// given: with id "a" and photo.jpg, a failed read opens photo.jpg under id "a". With both a path
// and a frame, the path wins. With nothing to open it throws.
void PictureCoreImpl::Open(const Initializer& initializer)
{
    sessionId_ = initializer.sessionId.empty() ? NewSessionName(sessionNameGenerator_) : initializer.sessionId;
    sessionFolder_ = initializer.sessionFolder;
    // Either way the folder ends in a separator: appending an empty component adds it, and a given
    // folder that already ends in '/' is left as it is.
    if (sessionFolder_.empty())
        sessionFolder_ =
            ioPath(PictureUtil::GetPrivateTempPath()) / ioPath("PictureCore") / ioPath(sessionId_) / ioPath("");
    else if (!sessionFolder_.utf8string().empty() && sessionFolder_.utf8string().back() != '/')
        sessionFolder_ = sessionFolder_ / ioPath("");
    // The history keeps its state files in this folder, so it has to know it before the branches
    // below restore any states.
    history_.SetFolder(sessionFolder_);
    source_ = initializer.source;

    SessionData session;
    // An id that was just generated has nothing stored under it, so only an id given by the caller
    // is looked up.
    if (!initializer.sessionId.empty() &&
        SessionStore::Read(sessionFolder_, runner_, {processingPixelLimit_, decodePixelLimit_, memoryLimit_},
                           initializer.historyMemoryBudget, session, initializer.progress.get())) {
        Restore(session);
    } else if (!initializer.path.empty() && IsProjectFile(initializer.path)) {
        if (!SessionStore::ReadProject(initializer.path, sessionFolder_, runner_,
                                       {processingPixelLimit_, decodePixelLimit_, memoryLimit_},
                                       initializer.historyMemoryBudget, session))
            throw OpenExceptionVarnel() << TagDescription("The project " + initializer.path.utf8string() +
                                                          " holds no session")
                                        << TagFilename(initializer.path.utf8string());
        // Has to come before Restore, which hands the states over to the history.
        ForgetOutsideFiles(session);
        Restore(session);
        // The document is the project now: saving it again writes the project, and until an
        // edit it is what the project file holds.
        filePath_ = initializer.path;
        // Has to follow Restore, which set the save settings, savedStateId_ and shapesChanged_
        // from the data stored in the project. Done earlier, these values would be overwritten.
        InitSaveSettings(initializer.path);
        savedStateId_ = history_.Current().id;
        shapesChanged_ = false;
    } else if (!initializer.path.empty()) {
        OpenImage(initializer.path);
    } else if (initializer.frame) {
        OpenFrame(initializer.frame);
    } else {
        throw OpenExceptionVarnel() << TagDescription("Nothing to open: neither a file nor an image was given");
    }
}

void PictureCoreImpl::OpenImage(const ioPath& path)
{
    LoadedImage loaded = LoadImageFile(path, {processingPixelLimit_, decodePixelLimit_, memoryLimit_}, frameFactory_);
    // The loader answers with either a frame or a QImage; a frame only needs converting to a
    // working format, while a QImage is first turned into one.
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        loaded.frame ? runner_.ToWorkingFormat(loaded.frame) : runner_.ImageToFrame(loaded.image);
    loaded.image = QImage(); // The frame holds the pixels now; free the decoded copy early.
    filePath_ = path;
    codec_ = loaded.codec;
    reduced_ = loaded.reduced;
    resolution_ = loaded.resolution;
    // Reads codec_ through the pointer, so codec_ is set first. InitSaveSettings in turn passes
    // metadata_ on to the save settings and has to come after this.
    metadata_.CreateMetadata(path, &codec_);
    InitSaveSettings(path);
    // The history is still empty, so MakeState finds no entry for the index and takes resolution_,
    // which therefore has to be set above. The opened image becomes entry 0, and its id marks the
    // document as saved.
    history_.Restore({MakeState(EffectsSettings(), EffectsSettings::FRAME_INDEX_CURRENT, frame)}, 0, false);
    savedStateId_ = history_[0].id;
}

void PictureCoreImpl::OpenFrame(const boost::intrusive_ptr<Proc::IDataVideo>& source)
{
    // The deep copy cuts the tie to the caller's pixels. The caller may go on writing to its
    // image, while frames in the history must not change.
    boost::intrusive_ptr<Proc::IDataVideo> frame = runner_.ToWorkingFormat(source->Clone(Proc::IDataVideo::CLONE_DEEP));
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    codec_ = InputCodec({}, info.width, info.height, frame->GetPixFmt());
    history_.Restore({MakeState(EffectsSettings(), EffectsSettings::FRAME_INDEX_CURRENT, frame)}, 0, false);
    // An image from memory has no file yet: it counts as unsaved.
    savedStateId_ = 0;
}

// Takes over a whole stored session. The history comes before the shape counters, publishedShapes_
// and resolution_, which are read back from it, and metadata_ comes before InitSaveSettings, which
// passes it on.
void PictureCoreImpl::Restore(const SessionData& data)
{
    filePath_ = data.filePath;
    source_ = data.source;
    codec_ = data.codec;
    reduced_ = data.reduced;
    toolId_ = data.toolId;
    history_.Restore(data.states, std::size_t(data.position), true);
    savedStateId_ = data.savedStateId;
    shapesChanged_ = data.shapesChanged;
    documentState_ = data.documentState;
    // Moves the counters past the values used in any restored state, not just the current one,
    // since undo or redo can bring the others back. With shape ids 3 and 7 in the history, the
    // next new shape gets 8.
    for (const SessionState& state : history_.States()) {
        for (const StateShape& shape : state.shapes) {
            nextShapeId_ = std::max(nextShapeId_, shape.info->GetId() + 1);
            nextShapeRevision_ = std::max(nextShapeRevision_, shape.revision + 1);
            nextShapeFrameVersion_ = std::max(nextShapeFrameVersion_, shape.frameVersion + 1);
        }
    }
    // Shape events tell the difference from this list. Left empty, it would make the first
    // publication after opening report the restored shapes as new.
    publishedShapes_ = history_.Current().shapes;
    resolution_ = history_[0].settings.GetPassThroughSettings().GetResolution();
    // The metadata comes from the session itself, never from the file it names.
    metadata_.SetMetadata(data.metadata);
    // The file name recorded in entry 0 goes before the session's own path, which serves only when
    // that entry has none.
    InitSaveSettings(history_[0].settings.GetGeneralSettings().GetFileName().empty()
                         ? filePath_
                         : history_[0].settings.GetGeneralSettings().GetFileName());
}

void PictureCoreImpl::InitSaveSettings(const ioPath& fileName)
{
    // Set first, because PointSaveSettingsAtDocument derives the name, extension and codec from
    // it.
    documentFile_ = fileName.utf8string();
    PointSaveSettingsAtDocument();
    saveSettings_.SetMetadataSettings(metadata_);
    // A save under a new name gets the extension of its format, and the save dialog numbers a
    // proposed name that exists instead of proposing to overwrite it.
    saveSettings_.SetForceSuffix(true);
}

// Derives the three fields from documentFile_ together, so that the codec always matches the
// extension. Changing the document's file means setting documentFile_ and then calling this.
void PictureCoreImpl::PointSaveSettingsAtDocument()
{
    const std::string ext = Suffix(ioPath(documentFile_));
    saveSettings_.SetFileName(documentFile_);
    saveSettings_.SetFileExt(ext);
    saveSettings_.SetCodecID(FormatHelper::GetFormatDescriptionForExtension(ext, false).second.codecId);
}

// Builds a state without adding it to the history; the caller pushes or restores it. `frame` must
// not be null, since its size and format are recorded here. Each call uses up a new id, even when
// the state is then thrown away.
SessionState PictureCoreImpl::MakeState(const EffectsSettings& settings, unsigned int frameIndex,
                                        boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    SessionState state;
    state.id = history_.NewId();
    // Assigns only the EffectsSettings part of the state's settings. The general and pass-through
    // parts do not come from `settings` and are filled in below.
    static_cast<EffectsSettings&>(state.settings) = settings;
    state.settings.SetFrameIndex(frameIndex);
    state.settings.SetToolId(toolId_);
    state.settings.GeneralSettings().SetFrameInfo(frame->GetFrameInfo());
    state.settings.GeneralSettings().SetPixFmt(frame->GetPixFmt());
    // A state keeps the resolution of the state it was made from, unless a resize gives its own.
    double resolution = frameIndex < history_.Size()
                            ? history_[frameIndex].settings.GetPassThroughSettings().GetResolution()
                            : resolution_;
    // The last resize with a positive resolution decides: with 72 and then 300 in the list the
    // state gets 300, while a resize with 0 leaves the value found so far.
    for (const auto& effect : settings.EffectsConst()) {
        const auto* resize = dynamic_cast<const ResizeSettings*>(effect.get());
        if (resize && resize->GetResolution() > 0.0)
            resolution = resize->GetResolution();
    }
    state.settings.PassThrough().SetResolution(resolution);
    // Moves the pointer away, so the size and format have to be read from `frame` above this line.
    state.frame = std::move(frame);
    // The shapes go on with the state the entry was made from.
    if (history_.Size() > 0)
        state.shapes = history_[frameIndex < history_.Size() ? frameIndex : history_.Position()].shapes;
    return state;
}

// --- events

void PictureCoreImpl::PublishFrame(int reason)
{
    auto event = Raised<IDrawerEventHandler::DrawerEventFrame>(__func__, __LINE__);
    event.reason = reason;
    drawerEvents_.HandleFrame(event);
}

void PictureCoreImpl::PublishHistoryChanged(int reason)
{
    PublishHistoryChanged(reason, AllShapesAs(reason));
}

// Tells handlers of a new current state in a fixed order: history, picture, shapes, then the need
// to save. The history has to hold the new state before the call, for handlers may query the
// engine from within these events.
void PictureCoreImpl::PublishHistoryChanged(int reason, const ShapeKinds& kinds)
{
    drawerEvents_.HandleUndo(Raised<IDrawerEventHandler::DrawerEventUndo>(__func__, __LINE__));
    PublishFrame(reason);
    PublishShapes(kinds);
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

void PictureCoreImpl::PublishShape(const ShapeInfo& shape, int change)
{
    auto event = Raised<IDrawerEventHandler::DrawerEventShapeItem>(__func__, __LINE__);
    event.shape = shape;
    event.change = change;
    drawerEvents_.HandleChangeShapeItem(event);
}

// Reports the failure as one of saving an image, whatever the error is. The file name is added
// only when it is known.
void PictureCoreImpl::PublishThrow(std::exception_ptr error, const std::string& fileName)
{
    ParamListString params;
    if (!fileName.empty())
        params[IStatisticsEventHandler::KEY_FILE_NAME] = fileName;
    PublishFailure(error, IStatisticsEventHandler::NAME_SAVING_IMAGE, params);
}

// The event carries a boost::exception_ptr, and the way from a std::exception_ptr is to throw the
// error again and capture it in the handler. `error` must not be null, as rethrowing a null
// pointer is undefined.
void PictureCoreImpl::PublishFailure(std::exception_ptr error, const std::string& name, const ParamListString& params)
{
    boost::exception_ptr copy;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        copy = boost::current_exception();
    }
    coreEvents_.Throw(ICoreEventHandler::ThrowEvent(copy, name, params));
}

// An empty name means that the caller wants nothing tracked.
void PictureCoreImpl::Track(const StatisticSettings& statistics)
{
    if (!statistics.name.empty())
        TrackEventString(statistics.name, statistics.params);
}

// --- IPictureCore

void PictureCoreImpl::SetColorspaceSettings(const Proc::SettingsColorspaceConverter& settings)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    runner_.SetWorkingFormats(settings.GetPixFmts(), settings.IsBestMatch());
}

void PictureCoreImpl::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    runner_.SetProgressController(controller);
}

boost::intrusive_ptr<PictureUtil::ISerializer> PictureCoreImpl::GetSerializer() const
{
    return PictureUtil::SerializerProperty::Create(const_cast<Core::Property&>(documentState_));
}

void PictureCoreImpl::SetLocale(const std::string& locale)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    locale_ = locale;
}

void PictureCoreImpl::RegisterCoreEventHandler(ICoreEventHandler* handler)
{
    coreEvents_.RegisterEventHandler(handler);
}

void PictureCoreImpl::UnregisterCoreEventHandler(ICoreEventHandler* handler)
{
    coreEvents_.UnregisterEventHandler(handler);
}

void PictureCoreImpl::RegisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    drawerEvents_.RegisterEventHandler(handler);
}

void PictureCoreImpl::UnregisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    drawerEvents_.UnregisterEventHandler(handler);
}

// --- states and frames

SettingsCore PictureCoreImpl::GetEffectsSettings(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A move or resize of the cut-out stands on the cut-out's settings: its background among them.
    SettingsCore settings = history_[CutoutEntryAt(history_.IndexOf(position))].settings;
    // `settings` is a copy, so the document's present file name is put in without touching what
    // the history recorded.
    settings.GeneralSettings().SetFileName(ioPath(documentFile_));
    return settings;
}

Conf::FrameInfo PictureCoreImpl::GetImageFrameInfo(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // While a run has a preview, the current position reports the size of what is on show, which
    // GetCurrentImage hands out as well.
    if (position == POSITION_CURRENT && run_.open && run_.preview)
        return run_.preview->GetFrameInfo();
    const std::size_t index = history_.IndexOf(position);
    // An evicted state is not read back for its size.
    const boost::intrusive_ptr<Proc::IDataVideo> frame = history_.InMemory(index);
    return frame ? frame->GetFrameInfo() : history_[index].settings.GetGeneralSettings().GetFrameInfo();
}

// Layer -1 asks for the raw mask of the current state, null when it has none. Other layers get the
// open run's preview or the current frame, with the mask drawn in when the flag asks for it. Only
// the pointers are collected under the lock; drawing the mask over a large photo would otherwise
// hold up other callers.
boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetCurrentImage(const FrameRequest& request) const
{
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    ShownMask shown;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const boost::intrusive_ptr<Proc::IDataVideo>& mask = history_.Current().mask;
        frame = request.layer == -1
                    ? mask
                    : (run_.open && run_.preview ? run_.preview : history_.FrameAt(history_.Position()));
        if (request.layer != -1 && (request.flags & FrameRequest::FLAG_WITH_MASK) != 0)
            shown = ShownMaskAt(history_.Position());
    }
    if (frame && shown.mask)
        return ShowMask(frame, shown);
    // A view: a caller that writes gets its own pixels, never the history's.
    return frame ? frame->Clone(Proc::IDataVideo::CLONE_VIEW) : nullptr;
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::ShowMask(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                                 const ShownMask& shown) const
{
    // The working formats are read where they lie, in one pass into the shown frame; any other
    // goes through BGRA.
    const PixFmtDescription* own = PixFmtDescription::Find(frame->GetPixFmt());
    const boost::intrusive_ptr<Proc::IDataVideo> source =
        own && ShowsMask(*own) ? frame : runner_.ToFormat(frame->Clone(Proc::IDataVideo::CLONE_VIEW), PIX_FMT_BGRA);
    const PixFmtDescription& d = *PixFmtDescription::Find(source->GetPixFmt());
    const cv::Mat pixels = PlaneView(*source, CV_8UC(d.GetBytesPerPixel(0)));
    cv::Mat mask = PlaneView(*shown.mask);
    if (mask.size() != pixels.size()) {
        cv::Mat scaled;
        // Nearest neighbour keeps the mask's values as they are. Interpolating would invent values
        // between two marks that stand for neither of them.
        cv::resize(mask, scaled, pixels.size(), 0.0, 0.0, cv::INTER_NEAREST);
        mask = scaled;
    }
    const Conf::FrameInfo& info = source->GetFrameInfo();
    // The mask is drawn into a new frame, because `source` can be the history's own frame, which
    // must stay unchanged.
    const boost::intrusive_ptr<Proc::IDataVideo> result = runner_.CreateFrameToOverwrite(
        source->GetPixFmt(), Conf::FrameInfo(info.width, info.height, info.aspectNum, info.aspectDen));
    cv::Mat shownPixels = WritableView(*result, pixels.type());
    // The qualifier is needed: inside the class, plain ShowMask finds the member function and
    // hides the one of the namespace.
    Internal::ShowMask(pixels, mask, d, shown.look, shownPixels);
    return runner_.ToFormat(result, frame->GetPixFmt());
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetOriginalImage() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return history_.FrameAt(0)->Clone(Proc::IDataVideo::CLONE_VIEW);
}

// Finds the lowest alpha value of the frame. A null frame, an unknown format or one without alpha
// gives the default statistics, with hasAlpha unset.
IPictureCoreDrawer::AlphaStatistics
PictureCoreImpl::GetAlphaStatistics(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    AlphaStatistics statistics;
    const PixFmtDescription* description = frame ? PixFmtDescription::Find(frame->GetPixFmt()) : nullptr;
    if (!description || !description->HasAlpha())
        return statistics;
    statistics.hasAlpha = true;
    const PixFmtDescription::Component alpha = description->GetAlpha();
    const Proc::PlaneReadOnly plane = frame->GetConstPlane(static_cast<std::uint8_t>(alpha.plane));
    // x below is a byte offset in the row. With alpha at byte 3 of 4-byte pixels, it visits 3, 7,
    // 11 and so on; in a planar format the alpha plane is read byte by byte.
    const int step = description->IsPlanar() ? 1 : description->GetBytesPerPixel(alpha.plane);
    // Nothing lies below 0, so the scan stops after the first row in which a fully transparent
    // pixel turns up.
    for (std::uint32_t y = 0; y < plane.GetHeight() && statistics.minAlpha > 0; ++y) {
        const std::uint8_t* row = plane.GetOffsetPtr(0, y);
        for (std::uint32_t x = std::uint32_t(alpha.offset); x < plane.GetWidth(); x += std::uint32_t(step))
            statistics.minAlpha = std::min(statistics.minAlpha, row[x]);
    }
    return statistics;
}

int PictureCoreImpl::GetHistoryPosition() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(history_.Position());
}

// Entry 0 is the opened image and does not count as a step: three states give 2, and a newly
// opened image gives 0.
int PictureCoreImpl::GetHistoryCount() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(history_.Size()) - 1;
}

bool PictureCoreImpl::CanReset() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return history_.Position() > 0;
}

// --- previews

void PictureCoreImpl::RenderPreview(boost::intrusive_ptr<Proc::IDataVideo>& out, const EffectsSettings& settings,
                                    const Conf::FrameInfo& size, const PreviewParams& params, int position) const
{
    boost::intrusive_ptr<Proc::IDataVideo> base;
    std::uint64_t stateId = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const std::size_t index = history_.IndexOf(position);
        base = history_.FrameAt(index);
        // The cached copy is recognised by state id, because a history position can hold another
        // state after an edit.
        stateId = history_[index].id;
    }
    // A width or height of 0 is raised to 1, so that the target is never an empty image.
    const QSize target(int(std::max(1u, size.width)), int(std::max(1u, size.height)));
    // Filling by cropping goes before stretching when both are asked for. A 4000x2000 photo for a
    // 200x200 preview becomes 400x200 when cropped to fill, 200x200 when stretched and 200x100
    // otherwise.
    const Qt::AspectRatioMode aspect = params.cropPolicy == PreviewParams::CROP_FILL    ? Qt::KeepAspectRatioByExpanding
                                       : params.fitPolicy == PreviewParams::FIT_STRETCH ? Qt::IgnoreAspectRatio
                                                                                        : Qt::KeepAspectRatio;
    // Effects run on the small image: previews stay fast whatever the photo's size.
    QImage scaled;
    {
        std::lock_guard<std::mutex> lock(previewMutex_);
        if (previewBase_.stateId == stateId && previewBase_.size == target && previewBase_.aspect == int(aspect))
            scaled = previewBase_.scaled;
    }
    // Scaling runs without the preview lock. Two threads that both miss the cache scale the photo
    // twice, and the later one's copy stays; the results are the same.
    if (scaled.isNull()) {
        scaled = runner_.FrameToImage(base).scaled(target, aspect, Qt::SmoothTransformation);
        std::lock_guard<std::mutex> lock(previewMutex_);
        previewBase_ = {stateId, target, int(aspect), scaled};
    }
    auto small = runner_.ImageToFrame(scaled);
    const QImage rendered = runner_.FrameToImage(runner_.Run(settings.EffectsConst(), small));

    QImage result(target, QImage::Format_ARGB32);
    const Color& background = params.background;
    result.fill(QColor(background.r, background.g, background.b, background.a));
    QPainter painter(&result);
    // Centres the picture; an offset may be negative, and the painter then cuts off what sticks
    // out. At 200x200, a 200x100 picture starts at y 50 with background above and below, and a
    // 400x200 one starts at x -100.
    painter.drawImage((target.width() - rendered.width()) / 2, (target.height() - rendered.height()) / 2, rendered);
    painter.end();
    out = runner_.ImageToFrame(result, PIX_FMT_BGRA);
}

// Renders the open run at a reduced size. Answers null when no run is open, when the run does not
// cover the whole image, when its kind has no job, or when something the job needs cannot be
// reduced; callers have to handle that.
boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::RenderRunPreview(const EffectsSettings& settings,
                                                                         const Conf::FrameInfo& size)
{
    std::optional<RunJob> job;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!run_.open || !run_.stroke->IsWholeImage())
            return {};
        job = PrepareRunJob(settings);
        if (!job || !(job->input = run_.stroke->Reduced(job->input, size)))
            return {};
        // The masks have to match the reduced input, so one that cannot be reduced gives up the
        // preview. A mask that is not there stays null.
        for (boost::intrusive_ptr<Proc::IDataVideo>* mask : {&job->renderMask, &job->mixMask}) {
            if (*mask && !(*mask = run_.stroke->Reduced(*mask, size)))
                return {};
        }
        // A blender on another state's frame blends from that state: what runs before it is
        // not seen. Scaled down with the chain's result of the last full render, it blends as
        // one on the run's input; a chain not rendered yet would run on the full frame.
        EffectSettingsConstList effects = job->entry.EffectsConst();
        // Searches from the last effect backwards, since the last blender on another state's frame
        // hides whatever ran before it. The first one found is handled and ends the loop.
        for (std::size_t i = effects.size(); i-- > 0;) {
            const auto* blender =
                effects[i] ? dynamic_cast<const SettingsEffectMaskBlender*>(&effects[i]->GetSettings()) : nullptr;
            const unsigned int index =
                blender ? blender->GetBackgroundFrameIndex() : EffectsSettings::FRAME_INDEX_CURRENT;
            if (index == EffectsSettings::FRAME_INDEX_CURRENT)
                continue;
            // The index comes from the settings and may point past the history's end, so it is
            // checked before the frame is fetched.
            if (index >= history_.Size())
                return {};
            const boost::intrusive_ptr<const Proc::IDataVideo> state = history_.FrameAt(index);
            const boost::intrusive_ptr<const Proc::IDataVideo> known =
                blendRunner_.KnownBackground(blender->GetBackgroundEffects(), state);
            const boost::intrusive_ptr<Proc::IDataVideo> input = run_.stroke->Reduced(state, size);
            const boost::intrusive_ptr<Proc::IDataVideo> background =
                known ? run_.stroke->Reduced(known, size) : nullptr;
            if (!input || !background)
                return {};
            // Works on a copy, for the settings in the run's entry are shared and const. The copy
            // blends from the current input with the reduced background, in place of the full-size
            // state.
            SettingsEffectMaskBlender reduced(*blender);
            reduced.SetBackgroundFrameIndex(EffectsSettings::FRAME_INDEX_CURRENT);
            reduced.SetBackgroundFrame(background);
            // Drops what comes before the blender, which then stands first, and keeps what follows
            // it. With the blender at index 2 of four effects, effects 0 and 1 go, and the list
            // becomes the reduced blender and effect 3.
            effects.erase(effects.begin(), effects.begin() + std::ptrdiff_t(i));
            effects.front() = IEffectSettings::CreateEffectSettings(reduced);
            job->entry.SetEffectsConst(effects);
            job->input = input;
            break;
        }
    }
    // Outside the lock, as UpdateSettings renders.
    return RenderRunJob(std::move(*job)).frame;
}

// --- tools and scene

int PictureCoreImpl::GetToolId() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return toolId_;
}

void PictureCoreImpl::SetToolId(int toolId)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Setting the same tool again raises no event, which also stops a handler that sets the
        // tool from its own event from going round in circles.
        if (toolId_ == toolId)
            return;
        toolId_ = toolId;
    }
    PublishToolId(toolId);
}

void PictureCoreImpl::PublishToolId(int toolId)
{
    auto event = Raised<IDrawerEventHandler::DrawerEventToolIdChange>(__func__, __LINE__);
    event.toolId = toolId;
    drawerEvents_.HandleToolIdChange(event);
}

void PictureCoreImpl::SetDrawable(IDrawable* drawable)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    drawable_ = drawable;
}

IDrawable* PictureCoreImpl::GetDrawable() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return drawable_;
}

// False from the moment a painting run opens until it ends, for the canvas then has to show the
// run's preview.
bool PictureCoreImpl::CanRenderLiveCanvas() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return !run_.open;
}

IDebug* PictureCoreImpl::GetDebug() const
{
    // IDebug is a private base, so this conversion compiles only inside the class; callers have to
    // come through here.
    return const_cast<PictureCoreImpl*>(this);
}

// --- tracker

void PictureCoreImpl::TrackEventString(const std::string& name, const ParamListString& params)
{
    if (!statisticsHandler_)
        return;
    // The caller's parameters are copied first and the general ones added after, so its own values
    // stay. The handler is called without the engine's lock, which GetParameters takes and
    // releases.
    ParamListString all = params;
    FillParameters(all);
    statisticsHandler_->TrackEventString(name, all);
}

void PictureCoreImpl::TrackOnceEventString(const std::string& name, const ParamListString& params)
{
    if (!statisticsHandler_)
        return;
    ParamListString all = params;
    FillParameters(all);
    statisticsHandler_->TrackOnceEventString(name, all);
}

ParamListString PictureCoreImpl::GetParameters() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Describes the current state's frame, not the opened image: after a resize from 4000 to 800
    // pixels the width reported is 800.
    const Conf::FrameInfo& info = history_.FrameAt(history_.Position())->GetFrameInfo();
    return {{IStatisticsEventHandler::KEY_WIDTH, std::to_string(info.width)},
            {IStatisticsEventHandler::KEY_HEIGHT, std::to_string(info.height)},
            {IStatisticsEventHandler::KEY_FILE_EXTENSION, Suffix(filePath_)}};
}

void PictureCoreImpl::FillParameters(ParamListString& params) const
{
    // insert leaves a key that is already there alone: a width given by the caller is kept, and
    // only missing parameters are filled in.
    for (auto& parameter : GetParameters())
        params.insert(parameter);
}

// --- debug

Core::Property PictureCoreImpl::GetDebugInfo() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Core::Property info("PictureCore");
    info.SetChild("file", filePath_.utf8string());
    info.SetChild("session", sessionId_);
    info.SetChild("position", std::int64_t(history_.Position()));
    // As in GetHistoryCount, the opened image is not counted.
    info.SetChild("entries", std::int64_t(history_.Size()) - 1);
    info.SetChild("painting", run_.open ? "true" : "false");
    info.SetChild("locale", locale_);
    return info;
}

} // namespace Internal

IPictureCore::Initializer::Initializer() = default;
IPictureCore::Initializer::Initializer(const Initializer&) = default;
IPictureCore::Initializer& IPictureCore::Initializer::operator=(const Initializer&) = default;
IPictureCore::Initializer::~Initializer() = default;

// The constructor opens the document, so failures to open surface here. Running out of memory is
// turned into the library's own MemoryException with the path in its description, which is empty
// for a frame from memory; other exceptions pass through unchanged.
boost::intrusive_ptr<IPictureCore> IPictureCore::Create(const Initializer& initializer)
{
    try {
        return new Internal::PictureCoreImpl(initializer);
    } catch (const std::bad_alloc&) {
        throw Core::MemoryException() << TagDescription("Not enough memory to open " + initializer.path.utf8string());
    }
}

} // namespace Zantro::PictureCore
