#include "PictureCoreImpl.h"

#include "ExivImageMetadata.h"
#include "ImageLoader.h"
#include "ImageWriter.h"

#include <PictureCore/ICoreEventHandler.h>
#include <PictureCore/IDrawable.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/ResizeSettings.h>
#include <PictureCore/SettingsBrush.h>

#include <ConfIface/PixFmtDescription.h>
#include <CoreIface/Logging.h>
#include <CoreIface/MemoryException.h>
#include <FormatHelper/FormatHelper.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <PathTools/PathTools.h>
#include <PictureUtilInt/SerializerProperty.h>
#include <ServiceHub/ServiceHub.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QThread>
#include <QUuid>

#include <boost/exception_ptr.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <cmath>

namespace Zantro::PictureCore {

namespace Internal {

namespace {

using PictureUtil::FormatHelper;

constexpr std::uint64_t DEFAULT_PROCESSING_PIXELS = 120'000'000;
constexpr std::uint64_t DEFAULT_DECODE_PIXELS = 400'000'000;

const std::vector<PixFmt> DEFAULT_WORKING_FORMATS = {PIX_FMT_BGR0, PIX_FMT_BGRA, PIX_FMT_RGB24};

class RunHandle final : public RefCounted<IRefCountable>
{};

std::string Suffix(const ioPath& path)
{
    std::string ext = path.extension();
    return ext.empty() ? ext : ext.substr(1);
}

bool IsProjectFile(const ioPath& path)
{
    return FormatHelper::GetFormatNameForExtension(Suffix(path)) == FormatHelper::FORMAT_PROJECT;
}

template <class Event>
Event Raised(const char* function, int line)
{
    Event event;
    event.file = __FILE__;
    event.function = function;
    event.line = line;
    return event;
}

std::string NewSessionName(const std::function<std::string()>& generator)
{
    if (generator) {
        const std::string name = generator();
        if (!name.empty())
            return name;
    }
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

// One pixel more (grow) or less of a grey mask at its edges: the largest or smallest value of
// each 3 x 3 neighbourhood, in two separable passes.
QImage MorphOnce(const QImage& mask, bool grow)
{
    const int w = mask.width();
    const int h = mask.height();
    auto pick = [grow](uchar a, uchar b) {
        return grow ? std::max(a, b) : std::min(a, b);
    };
    QImage rows(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        const uchar* in = mask.constScanLine(y);
        uchar* out = rows.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = pick(pick(in[std::max(x - 1, 0)], in[x]), in[std::min(x + 1, w - 1)]);
    }
    QImage result(mask.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        const uchar* above = rows.constScanLine(std::max(y - 1, 0));
        const uchar* here = rows.constScanLine(y);
        const uchar* below = rows.constScanLine(std::min(y + 1, h - 1));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < w; ++x)
            out[x] = pick(pick(above[x], here[x]), below[x]);
    }
    return result;
}

} // namespace

PictureCoreImpl::PictureCoreImpl(const Initializer& initializer)
    : statisticsHandler_(initializer.statisticsHandler), sessionNameGenerator_(initializer.sessionNameGenerator),
      processingPixelLimit_(initializer.processingPixelLimit ? initializer.processingPixelLimit
                                                             : DEFAULT_PROCESSING_PIXELS),
      decodePixelLimit_(initializer.decodePixelLimit ? initializer.decodePixelLimit : DEFAULT_DECODE_PIXELS),
      memoryLimit_(initializer.memoryLimit), frameFactory_(Core::ServiceHub::Instance().GetDataVideoFFFactory()),
      runner_(Core::ServiceHub::Instance().GetEffectFactory(), frameFactory_, DEFAULT_WORKING_FORMATS)
{
    Open(initializer);
    VLOG(Core::LOG_LIFECYCLE) << "Picture core for \"" << filePath_.utf8string() << "\" created";
}

PictureCoreImpl::~PictureCoreImpl()
{
    VLOG(Core::LOG_LIFECYCLE) << "Picture core for \"" << filePath_.utf8string() << "\" dead";
}

void PictureCoreImpl::Open(const Initializer& initializer)
{
    sessionId_ = initializer.sessionId.empty() ? NewSessionName(sessionNameGenerator_) : initializer.sessionId;
    sessionFolder_ = initializer.sessionFolder;
    if (sessionFolder_.empty())
        sessionFolder_ =
            ioPath(PictureUtil::GetPrivateTempPath()) / ioPath("PictureCore") / ioPath(sessionId_) / ioPath("");
    else if (!sessionFolder_.utf8string().empty() && sessionFolder_.utf8string().back() != '/')
        sessionFolder_ = sessionFolder_ / ioPath("");
    source_ = initializer.source;

    SessionData session;
    if (!initializer.sessionId.empty() &&
        SessionStore::Read(sessionFolder_, runner_, {processingPixelLimit_, decodePixelLimit_, memoryLimit_},
                           session)) {
        Restore(session);
    } else if (!initializer.path.empty() && IsProjectFile(initializer.path)) {
        SessionStore::ExtractProject(initializer.path, sessionFolder_);
        if (!SessionStore::Read(sessionFolder_, runner_, {processingPixelLimit_, decodePixelLimit_, memoryLimit_},
                                session))
            throw OpenExceptionVarnel() << TagDescription("The project " + initializer.path.utf8string() +
                                                          " holds no session")
                                        << TagFilename(initializer.path.utf8string());
        Restore(session);
        // The document is the project now: saving it again writes the project.
        filePath_ = initializer.path;
        InitSaveSettings(initializer.path);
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
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        loaded.frame ? runner_.ToWorkingFormat(loaded.frame) : runner_.ImageToFrame(loaded.image);
    loaded.image = QImage(); // The frame holds the pixels now; free the decoded copy early.
    filePath_ = path;
    codec_ = loaded.codec;
    reduced_ = loaded.reduced;
    resolution_ = loaded.resolution;
    metadata_.CreateMetadata(path, &codec_);
    InitSaveSettings(path);
    states_.push_back(MakeState(EffectsSettings(), EffectsSettings::FRAME_INDEX_CURRENT, frame));
    position_ = 0;
    savedStateId_ = states_.front().id;
}

void PictureCoreImpl::OpenFrame(const boost::intrusive_ptr<Proc::IDataVideo>& source)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = runner_.ToWorkingFormat(source->Clone(Proc::IDataVideo::CLONE_DEEP));
    const Conf::FrameInfo& info = frame->GetFrameInfo();
    codec_ = InputCodec({}, info.width, info.height, frame->GetPixFmt());
    states_.push_back(MakeState(EffectsSettings(), EffectsSettings::FRAME_INDEX_CURRENT, frame));
    position_ = 0;
    // An image from memory has no file yet: it counts as unsaved.
    savedStateId_ = 0;
}

void PictureCoreImpl::Restore(const SessionData& data)
{
    filePath_ = data.filePath;
    source_ = data.source;
    codec_ = data.codec;
    reduced_ = data.reduced;
    toolId_ = data.toolId;
    states_ = data.states;
    position_ = std::size_t(data.position);
    savedStateId_ = data.savedStateId;
    for (const SessionState& state : states_)
        nextStateId_ = std::max(nextStateId_, state.id + 1);
    shapes_ = data.shapes;
    shapesChanged_ = data.shapesChanged;
    for (const ShapeInfo& shape : shapes_)
        nextShapeId_ = std::max(nextShapeId_, shape->GetId() + 1);
    resolution_ = states_.front().settings.GetPassThroughSettings().GetResolution();
    if (filePath_.exists())
        metadata_.CreateMetadata(filePath_, &codec_);
    InitSaveSettings(states_.front().settings.GetGeneralSettings().GetFileName().empty()
                         ? filePath_
                         : states_.front().settings.GetGeneralSettings().GetFileName());
}

void PictureCoreImpl::InitSaveSettings(const ioPath& fileName)
{
    const std::string ext = Suffix(fileName);
    saveSettings_.SetFileName(fileName.utf8string());
    saveSettings_.SetFileExt(ext);
    saveSettings_.SetCodecID(FormatHelper::GetFormatDescriptionForExtension(ext, false).second.codecId);
    saveSettings_.SetMetadataSettings(metadata_);
}

SessionState PictureCoreImpl::MakeState(const EffectsSettings& settings, unsigned int frameIndex,
                                        boost::intrusive_ptr<Proc::IDataVideo> frame)
{
    SessionState state;
    state.id = nextStateId_++;
    static_cast<EffectsSettings&>(state.settings) = settings;
    state.settings.SetFrameIndex(frameIndex);
    state.settings.SetToolId(toolId_);
    state.settings.GeneralSettings().SetFrameInfo(frame->GetFrameInfo());
    state.settings.GeneralSettings().SetPixFmt(frame->GetPixFmt());
    // A state keeps the resolution of the state it was made from, unless a resize gives its own.
    double resolution = frameIndex < states_.size()
                            ? states_[frameIndex].settings.GetPassThroughSettings().GetResolution()
                            : resolution_;
    for (const auto& effect : settings.EffectsConst()) {
        const auto* resize = dynamic_cast<const ResizeSettings*>(effect.get());
        if (resize && resize->GetResolution() > 0.0)
            resolution = resize->GetResolution();
    }
    state.settings.PassThrough().SetResolution(resolution);
    state.frame = std::move(frame);
    return state;
}

std::size_t PictureCoreImpl::IndexOf(int position) const
{
    if (position == IPictureCoreDrawer::POSITION_CURRENT)
        return position_;
    if (position < 0 || std::size_t(position) >= states_.size())
        throw PictureCoreException() << TagDescription("No history position " + std::to_string(position))
                                     << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_HISTORY);
    return std::size_t(position);
}

void PictureCoreImpl::PushState(std::size_t base, SessionState state)
{
    states_.erase(states_.begin() + std::ptrdiff_t(base) + 1, states_.end());
    states_.push_back(std::move(state));
    position_ = states_.size() - 1;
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
    drawerEvents_.HandleUndo(Raised<IDrawerEventHandler::DrawerEventUndo>(__func__, __LINE__));
    PublishFrame(reason);
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

void PictureCoreImpl::PublishShape(const ShapeInfo& shape, int change)
{
    auto event = Raised<IDrawerEventHandler::DrawerEventShapeItem>(__func__, __LINE__);
    event.shape = shape;
    event.change = change;
    drawerEvents_.HandleChangeShapeItem(event);
}

void PictureCoreImpl::PublishThrow(std::exception_ptr error, const std::string& fileName)
{
    boost::exception_ptr copy;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        copy = boost::current_exception();
    }
    ParamListString params;
    if (!fileName.empty())
        params[IStatisticsEventHandler::KEY_FILE_NAME] = fileName;
    coreEvents_.Throw(ICoreEventHandler::ThrowEvent(copy, IStatisticsEventHandler::NAME_SAVING_IMAGE, params));
}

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
    SettingsCore settings = states_[IndexOf(position)].settings;
    settings.GeneralSettings().SetFileName(ioPath(saveSettings_.GetFileName()));
    return settings;
}

Conf::FrameInfo PictureCoreImpl::GetImageFrameInfo(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (position == POSITION_CURRENT && painting_ && preview_)
        return preview_->GetFrameInfo();
    return states_[IndexOf(position)].frame->GetFrameInfo();
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetCurrentImage(const FrameRequest& request) const
{
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    boost::intrusive_ptr<Proc::IDataVideo> selection;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        frame = request.layer == -1 ? selection_ : (painting_ && preview_ ? preview_ : states_[position_].frame);
        if (request.layer != -1 && (request.flags & FrameRequest::FLAG_WITH_MASK) != 0)
            selection = selection_;
    }
    if (frame && selection)
        return DimOutside(frame, selection);
    // A view: a caller that writes gets its own pixels, never the history's.
    return frame ? frame->Clone(Proc::IDataVideo::CLONE_VIEW) : nullptr;
}

boost::intrusive_ptr<Proc::IDataVideo>
PictureCoreImpl::DimOutside(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                            const boost::intrusive_ptr<Proc::IDataVideo>& selection) const
{
    QImage image = runner_.FrameToImage(frame).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage mask = runner_.FrameToImage(selection)
                            .convertToFormat(QImage::Format_Grayscale8)
                            .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage shade(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shade.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(shade.scanLine(y));
        for (int x = 0; x < shade.width(); ++x)
            out[x] = qRgba(0, 0, 0, (255 - in[x]) / 2);
    }
    QPainter painter(&image);
    // Atop keeps the frame's own transparency.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(0, 0, shade);
    painter.end();
    return runner_.ImageToFrame(image, frame->GetPixFmt());
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::GetOriginalImage() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return states_.front().frame->Clone(Proc::IDataVideo::CLONE_VIEW);
}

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
    const int step = description->IsPlanar() ? 1 : description->GetBytesPerPixel(alpha.plane);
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
    return int(position_);
}

int PictureCoreImpl::GetHistoryCount() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(states_.size()) - 1;
}

bool PictureCoreImpl::CanReset() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return position_ > 0;
}

// --- history entries

int PictureCoreImpl::FindPackagePosition(const std::string& packageName) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (std::size_t i = position_; i > 0; --i) {
        if (states_[i].settings.GetPackageName() == packageName)
            return int(i) - 1;
    }
    return -1;
}

int PictureCoreImpl::GetNewPackagePosition() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(position_);
}

boost::intrusive_ptr<ISettingsPainter> PictureCoreImpl::GetPaintSettings(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto& painter = states_[IndexOf(position)].settings.GetPaintSettings();
    return painter ? painter->Clone() : nullptr;
}

void PictureCoreImpl::ApplyEffectsSettings(const EffectsSettings& settings, const Options&)
{
    if (settings.IsWaitApply())
        coreEvents_.Wait(true);
    try {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        painting_ = false;
        preview_.reset();
        const unsigned int index = settings.GetFrameIndex();
        const std::size_t base = index == EffectsSettings::FRAME_INDEX_CURRENT || index > position_ ? position_ : index;
        boost::intrusive_ptr<Proc::IDataVideo> result = runner_.Run(settings.EffectsConst(), states_[base].frame);
        PushState(base, MakeState(settings, unsigned(base), result));
    } catch (...) {
        if (settings.IsWaitApply())
            coreEvents_.Wait(false);
        throw;
    }
    if (settings.IsWaitApply())
        coreEvents_.Wait(false);
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
}

void PictureCoreImpl::ApplyEffect(const boost::intrusive_ptr<const IEffectSettings>& effect, const Options& options)
{
    if (!effect || effect->GetSettings().IsEmpty()) {
        EndPaint(IPictureCoreDrawerPainter::MAX_POS, IPictureCoreDrawerPainter::MAX_POS, 0);
        return;
    }
    EffectsSettings settings(effect);
    settings.SetPackageName(VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE);
    ApplyEffectsSettings(settings, options);
}

void PictureCoreImpl::ProcessFrame(std::vector<ShapeInfo>& shapes,
                                   std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
                                   const SettingsCore& settings, int) const
{
    const EffectSettingsConstList effects = settings.EffectsConst();
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> results;
    results.reserve(frames.size());
    // All or nothing: a failing effect leaves the caller's frames as they were.
    for (const auto& frame : frames)
        results.push_back(frame ? runner_.Run(effects, frame) : frame);
    frames.swap(results);
    shapes.clear();
}

// --- previews

void PictureCoreImpl::RenderPreview(boost::intrusive_ptr<Proc::IDataVideo>& out, const EffectsSettings& settings,
                                    const Conf::FrameInfo& size, const PreviewParams& params, int position) const
{
    boost::intrusive_ptr<Proc::IDataVideo> base;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        base = states_[IndexOf(position)].frame;
    }
    const QSize target(int(std::max(1u, size.width)), int(std::max(1u, size.height)));
    const QImage source = runner_.FrameToImage(base);
    const Qt::AspectRatioMode aspect = params.cropPolicy == PreviewParams::CROP_FILL    ? Qt::KeepAspectRatioByExpanding
                                       : params.fitPolicy == PreviewParams::FIT_STRETCH ? Qt::IgnoreAspectRatio
                                                                                        : Qt::KeepAspectRatio;
    // Effects run on the small image: previews stay fast whatever the photo's size.
    const QImage scaled = source.scaled(target, aspect, Qt::SmoothTransformation);
    auto small = runner_.ImageToFrame(scaled);
    const QImage rendered = runner_.FrameToImage(runner_.Run(settings.EffectsConst(), small));

    QImage result(target, QImage::Format_ARGB32);
    const Color& background = params.background;
    result.fill(QColor(background.r, background.g, background.b, background.a));
    QPainter painter(&result);
    painter.drawImage((target.width() - rendered.width()) / 2, (target.height() - rendered.height()) / 2, rendered);
    painter.end();
    out = runner_.ImageToFrame(result, PIX_FMT_BGRA);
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
        if (toolId_ == toolId)
            return;
        toolId_ = toolId;
    }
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

bool PictureCoreImpl::CanRenderLiveCanvas() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return !painting_;
}

IDebug* PictureCoreImpl::GetDebug() const
{
    return const_cast<PictureCoreImpl*>(this);
}

// --- painting runs

void PictureCoreImpl::SetPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    painter_ = painter ? painter->Clone() : nullptr;
    paintMask_ = mask;
}

boost::intrusive_ptr<ISettingsPainter> PictureCoreImpl::GetPainter() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painter_;
}

boost::intrusive_ptr<IRefCountable> PictureCoreImpl::BeginPaint(int, int)
{
    bool hadPreview = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        hadPreview = painting_ && preview_;
        painting_ = true;
        runBase_ = position_;
        runSettings_ = EffectsSettings();
        preview_.reset();
    }
    if (hadPreview)
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
    return new RunHandle();
}

boost::intrusive_ptr<IRefCountable> PictureCoreImpl::Paint(int, int)
{
    // The whole-image painter has no strokes: every point paints the whole image.
    return new RunHandle();
}

void PictureCoreImpl::UpdateSettings(const EffectsSettings& settings, bool wait)
{
    if (!IsPainting())
        BeginPaint(MAX_POS, MAX_POS);
    if (wait)
        coreEvents_.Wait(true);
    boost::intrusive_ptr<Proc::IDataVideo> preview;
    try {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        runSettings_ = settings;
        preview_ = runner_.Run(runSettings_.EffectsConst(), states_[runBase_].frame);
        preview = preview_->Clone(Proc::IDataVideo::CLONE_VIEW);
    } catch (...) {
        if (wait)
            coreEvents_.Wait(false);
        throw;
    }
    if (wait)
        coreEvents_.Wait(false);
    auto event = Raised<IDrawerEventHandler::DrawerEventFrameTemporary>(__func__, __LINE__);
    event.frame = preview;
    drawerEvents_.HandleFrameTemporary(event);
    PublishFrame(IDrawerEventHandler::FRAME_REASON_PAINT);
}

void PictureCoreImpl::EndPaint(int, int, int)
{
    StatisticSettings statistics;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!painting_)
            return;
        painting_ = false;
        if (!preview_ || runSettings_.IsEmpty()) {
            preview_.reset();
            return;
        }
        SessionState state = MakeState(runSettings_, unsigned(runBase_), preview_);
        state.settings.SetPaintSettings(painter_);
        if (painter_)
            statistics = painter_->GetStatisticSettings();
        preview_.reset();
        PushState(runBase_, std::move(state));
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_APPLY);
    Track(statistics);
}

void PictureCoreImpl::CancelPaint(int)
{
    bool hadPreview = false;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        hadPreview = painting_ && preview_;
        painting_ = false;
        preview_.reset();
    }
    if (hadPreview)
        PublishFrame(IDrawerEventHandler::FRAME_REASON_CANVAS_RESET);
}

bool PictureCoreImpl::IsPainting() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return painting_;
}

void PictureCoreImpl::SetBrushSettings(const SettingsBrush& brush)
{
    boost::intrusive_ptr<const SettingsBrush> copy(new SettingsBrush(brush));
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    brush_ = std::move(copy);
}

boost::intrusive_ptr<const SettingsBrush> PictureCoreImpl::GetBrushSettings() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return brush_;
}

// --- shapes

void PictureCoreImpl::ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle)
{
    if (shape.IsEmpty())
        return;
    ShapeInfo stored = shape;
    int change = IDrawerEventHandler::SHAPE_CHANGE_ADDED;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = std::find_if(shapes_.begin(), shapes_.end(), [&](const ShapeInfo& s) {
            return stored->GetId() != -1 && s->GetId() == stored->GetId();
        });
        if (it != shapes_.end()) {
            *it = stored;
            change = IDrawerEventHandler::SHAPE_CHANGE_UPDATED;
        } else {
            if (stored->GetId() == -1)
                stored->SetId(nextShapeId_++);
            nextShapeId_ = std::max(nextShapeId_, stored->GetId() + 1);
            shapes_.push_back(stored);
        }
        shapesChanged_ = true;
    }
    handle = new RunHandle();
    PublishShape(stored, change);
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

void PictureCoreImpl::AddShapes(const std::vector<ShapeInfo>& shapes)
{
    std::vector<ShapeInfo> added;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        for (const ShapeInfo& shape : shapes) {
            if (shape.IsEmpty())
                continue;
            ShapeInfo stored = shape;
            stored->SetId(nextShapeId_++);
            shapes_.push_back(stored);
            added.push_back(stored);
        }
        shapesChanged_ = shapesChanged_ || !added.empty();
    }
    for (const ShapeInfo& shape : added)
        PublishShape(shape, IDrawerEventHandler::SHAPE_CHANGE_ADDED);
    if (!added.empty())
        drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

void PictureCoreImpl::UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>& handle)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto it = std::find_if(shapes_.begin(), shapes_.end(),
                               [&](const ShapeInfo& s) { return !shape.IsEmpty() && s->GetId() == shape->GetId(); });
        if (it == shapes_.end())
            throw PictureCoreException() << TagDescription("No shape to update")
                                         << TagPictureCoreErrorCode(PICTURE_CORE_ERROR_UNKNOWN);
        *it = shape;
        shapesChanged_ = true;
    }
    handle = new RunHandle();
    PublishShape(shape, IDrawerEventHandler::SHAPE_CHANGE_UPDATED);
}

void PictureCoreImpl::RemoveShapes(int typeMask)
{
    std::vector<ShapeInfo> removed;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto matches = [typeMask](const ShapeInfo& s) {
            return (s->GetType() & typeMask) != 0;
        };
        std::copy_if(shapes_.begin(), shapes_.end(), std::back_inserter(removed), matches);
        shapes_.erase(std::remove_if(shapes_.begin(), shapes_.end(), matches), shapes_.end());
        shapesChanged_ = shapesChanged_ || !removed.empty();
    }
    for (const ShapeInfo& shape : removed)
        PublishShape(shape, IDrawerEventHandler::SHAPE_CHANGE_REMOVED);
    if (!removed.empty())
        drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
}

int PictureCoreImpl::CountShapes(int typeMask) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return int(std::count_if(shapes_.begin(), shapes_.end(),
                             [typeMask](const ShapeInfo& s) { return (s->GetType() & typeMask) != 0; }));
}

std::vector<ShapeInfo> PictureCoreImpl::ListShapes(int maxCount) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::size_t count = std::min(shapes_.size(), std::size_t(std::max(0, maxCount)));
    return std::vector<ShapeInfo>(shapes_.begin(), shapes_.begin() + std::ptrdiff_t(count));
}

ShapeInfo PictureCoreImpl::GetShape(int shapeId, int) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (const ShapeInfo& shape : shapes_) {
        if (shape->GetId() == shapeId)
            return shape;
    }
    return {};
}

// --- selection

boost::intrusive_ptr<const Proc::IDataVideo> PictureCoreImpl::GetSelectionMask(int position) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    IndexOf(position);
    return selection_;
}

void PictureCoreImpl::ChangeSelectionSize(int steps)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (!selection_ || steps == 0)
            return;
        QImage mask = runner_.FrameToImage(selection_).convertToFormat(QImage::Format_Grayscale8);
        // More passes than the mask is wide change nothing further.
        const long long count = steps < 0 ? -static_cast<long long>(steps) : steps;
        const long long passes = std::min<long long>(count, std::max(mask.width(), mask.height()));
        for (long long i = 0; i < passes; ++i)
            mask = MorphOnce(mask, steps > 0);
        // A new mask, not a changed one: masks handed out stay as they were.
        selection_ = runner_.ImageToFrame(mask, PIX_FMT_GRAY8);
    }
    PublishFrame(IDrawerEventHandler::FRAME_REASON_NONE);
}

// --- undo

bool PictureCoreImpl::CanUndo() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return position_ > 0;
}

bool PictureCoreImpl::CanRedo() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return position_ + 1 < states_.size();
}

void PictureCoreImpl::Undo()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        painting_ = false;
        preview_.reset();
        if (position_ == 0)
            return;
        --position_;
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_UNDO);
}

void PictureCoreImpl::Redo()
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        painting_ = false;
        preview_.reset();
        if (position_ + 1 >= states_.size())
            return;
        ++position_;
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_REDO);
}

void PictureCoreImpl::Reset(const ResetSettings& settings)
{
    bool toolChanged = false;
    int toolId = -1;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        painting_ = false;
        preview_.reset();
        const unsigned int position = settings.GetPosition();
        const std::size_t target =
            position == ResetSettings::RESET_ALL ? 0 : std::min<std::size_t>(position, position_);
        states_.erase(states_.begin() + std::ptrdiff_t(target) + 1, states_.end());
        position_ = target;
        if (!settings.GetToolId().IsPreserveToolIdOnUndo() && settings.GetToolId().GetValue() != toolId_ &&
            position == ResetSettings::RESET_ALL) {
            toolId_ = settings.GetToolId().GetValue();
            toolId = toolId_;
            toolChanged = true;
        }
    }
    PublishHistoryChanged(IDrawerEventHandler::FRAME_REASON_HISTORY_RESET);
    if (toolChanged) {
        auto event = Raised<IDrawerEventHandler::DrawerEventToolIdChange>(__func__, __LINE__);
        event.toolId = toolId;
        drawerEvents_.HandleToolIdChange(event);
    }
}

std::uint64_t PictureCoreImpl::GetMemorySize() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::uint64_t bytes = 0;
    for (const SessionState& state : states_)
        bytes += EffectRunner::FrameBytes(*state.frame);
    if (preview_)
        bytes += EffectRunner::FrameBytes(*preview_);
    if (selection_)
        bytes += EffectRunner::FrameBytes(*selection_);
    return bytes;
}

// --- input and output

SettingsSave PictureCoreImpl::GetSaveSettings(bool current) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (current) {
        SettingsSave settings = saveSettings_;
        settings.SetMetadataSettings(metadata_);
        return settings;
    }
    SettingsSave defaults;
    defaults.SetFileName(saveSettings_.GetFileName());
    defaults.SetFileExt(saveSettings_.GetFileExt());
    defaults.SetCodecID(saveSettings_.GetCodecID());
    defaults.SetMetadataSettings(metadata_);
    return defaults;
}

QImage PictureCoreImpl::RenderForSave()
{
    IDrawable* drawable = GetDrawable();
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    if (drawable) {
        // The scene paints with Qt's widgets classes: it renders on the GUI thread only.
        QCoreApplication* application = QCoreApplication::instance();
        if (!application || QThread::currentThread() == application->thread())
            frame = drawable->Render({});
        else
            QMetaObject::invokeMethod(
                application, [&] { frame = drawable->Render({}); }, Qt::BlockingQueuedConnection);
    }
    if (!frame)
        frame = GetCurrentImage({});
    return runner_.FrameToImage(frame);
}

IPictureCoreIO::SaveResult PictureCoreImpl::Save(const SettingsSave& requested)
{
    if (!requested.IsEncodeMode())
        return SaveProject(requested);
    if (requested.IsWaitMode())
        coreEvents_.Wait(true);
    SettingsSave settings = requested;
    std::string fileName = settings.GetFileName();
    try {
        if (settings.IsForceSuffix() && Suffix(ioPath(fileName)) != settings.GetFileExt())
            fileName = ioPath(fileName).replace_extension("." + settings.GetFileExt()).utf8string();
        QImage image = RenderForSave();
        bool edited = false;
        std::uint64_t stateId = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            edited = position_ > 0 || !shapes_.empty() || source_ != IMAGE_SOURCE_FILE;
            stateId = states_[position_].id;
            const double resolution = states_[position_].settings.GetPassThroughSettings().GetResolution();
            if (resolution > 0.0) {
                image.setDotsPerMeterX(int(std::lround(resolution / 0.0254)));
                image.setDotsPerMeterY(int(std::lround(resolution / 0.0254)));
            }
        }
        auto metadata = settings.GetMetadataSettings().GetMetadata();
        WriteRequest request;
        request.target = ioPath(fileName);
        request.extension = settings.GetFileExt().empty() ? Suffix(request.target) : settings.GetFileExt();
        request.formatSettings = settings.GetFormatSettings();
        request.metadata = dynamic_cast<const ExivImageMetadata*>(metadata.get());
        request.edited = edited;
        WriteImageFile(image, request);
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            saveSettings_.SetFileName(fileName);
            saveSettings_.SetFileExt(request.extension);
            saveSettings_.SetCodecID(settings.GetCodecID());
            saveSettings_.SetFormatSettings(settings.GetFormatSettings());
            savedStateId_ = stateId;
            shapesChanged_ = false;
        }
    } catch (...) {
        LOG(ERROR) << "Saving " << fileName << " failed: " << boost::current_exception_diagnostic_information();
        if (requested.IsWaitMode())
            coreEvents_.Wait(false);
        PublishThrow(std::current_exception(), fileName);
        coreEvents_.Saved({fileName, SAVE_RESULT_FAILED});
        return SAVE_RESULT_FAILED;
    }
    if (requested.IsWaitMode())
        coreEvents_.Wait(false);
    coreEvents_.Saved({fileName, SAVE_RESULT_SUCCESS});
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
    return SAVE_RESULT_SUCCESS;
}

IPictureCoreIO::SaveResult PictureCoreImpl::SaveProject(const SettingsSave& settings)
{
    if (settings.IsWaitMode())
        coreEvents_.Wait(true);
    SaveResult result = SAVE_RESULT_SUCCESS;
    try {
        SaveSession();
        std::lock_guard<std::mutex> lock(sessionMutex_);
        SessionStore::WriteProject(sessionFolder_, ioPath(settings.GetFileName()));
    } catch (...) {
        LOG(ERROR) << "Saving the project " << settings.GetFileName()
                   << " failed: " << boost::current_exception_diagnostic_information();
        PublishThrow(std::current_exception(), settings.GetFileName());
        result = SAVE_RESULT_FAILED;
    }
    if (settings.IsWaitMode())
        coreEvents_.Wait(false);
    coreEvents_.Saved({settings.GetFileName(), result});
    return result;
}

SessionData PictureCoreImpl::MakeSessionData() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    SessionData data;
    data.sessionId = sessionId_;
    data.filePath = filePath_;
    data.source = source_;
    data.codec = codec_;
    data.reduced = reduced_;
    data.toolId = toolId_;
    data.position = int(position_);
    data.savedStateId = savedStateId_;
    data.states = states_;
    data.shapes = shapes_;
    data.shapesChanged = shapesChanged_;
    for (SessionState& state : data.states)
        state.settings.GeneralSettings().SetFileName(ioPath(saveSettings_.GetFileName()));
    return data;
}

void PictureCoreImpl::SaveSession()
{
    // The frames are shared, never changed: the files are written without holding the engine.
    const SessionData data = MakeSessionData();
    std::lock_guard<std::mutex> lock(sessionMutex_);
    SessionStore::Write(sessionFolder_, runner_, data);
}

void PictureCoreImpl::LoadSelection(const ioPath& path)
{
    boost::intrusive_ptr<Proc::IDataVideo> selection = ReadSelection(path);
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        selection_ = selection;
    }
    PublishFrame(IDrawerEventHandler::FRAME_REASON_NONE);
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::ReadSelection(const ioPath& path) const
{
    QImageReader reader(QString::fromStdString(path.utf8string()));
    QImage image;
    if (!reader.read(&image))
        throw IOExceptionVarnel() << TagDescription("Cannot read the selection " + path.utf8string() + ": " +
                                                    reader.errorString().toStdString())
                                  << TagFilename(path.utf8string());
    return runner_.ImageToFrame(image.convertToFormat(QImage::Format_Grayscale8), PIX_FMT_GRAY8);
}

void PictureCoreImpl::SaveSelection(const ioPath& path, const boost::intrusive_ptr<Proc::IDataVideo>& given) const
{
    boost::intrusive_ptr<Proc::IDataVideo> selection = given;
    if (!selection) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        selection = selection_;
    }
    if (!selection)
        throw IOExceptionVarnel() << TagDescription("There is no selection to save");
    const QImage image = runner_.FrameToImage(selection).convertToFormat(QImage::Format_Grayscale8);
    QSaveFile file(QString::fromStdString(path.utf8string()));
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "png").write(image) || !file.commit())
        throw IOExceptionVarnel() << TagDescription("Cannot write the selection " + path.utf8string())
                                  << TagFilename(path.utf8string());
}

bool PictureCoreImpl::IsDocumentUnchanged() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return !painting_ && !shapesChanged_ && states_[position_].id == savedStateId_;
}

bool PictureCoreImpl::FinishOpen()
{
    try {
        SaveSession();
        return true;
    } catch (...) {
        LOG(WARNING) << "The opened image was not recorded in its session: "
                     << boost::current_exception_diagnostic_information();
        return false;
    }
}

// --- tracker

void PictureCoreImpl::TrackEventString(const std::string& name, const ParamListString& params)
{
    if (!statisticsHandler_)
        return;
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
    const Conf::FrameInfo& info = states_[position_].frame->GetFrameInfo();
    return {{IStatisticsEventHandler::KEY_WIDTH, std::to_string(info.width)},
            {IStatisticsEventHandler::KEY_HEIGHT, std::to_string(info.height)},
            {IStatisticsEventHandler::KEY_FILE_EXTENSION, Suffix(filePath_)}};
}

void PictureCoreImpl::FillParameters(ParamListString& params) const
{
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
    info.SetChild("position", std::int64_t(position_));
    info.SetChild("entries", std::int64_t(states_.size()) - 1);
    info.SetChild("painting", painting_ ? "true" : "false");
    return info;
}

} // namespace Internal

IPictureCore::Initializer::Initializer() = default;
IPictureCore::Initializer::Initializer(const Initializer&) = default;
IPictureCore::Initializer& IPictureCore::Initializer::operator=(const Initializer&) = default;
IPictureCore::Initializer::~Initializer() = default;

boost::intrusive_ptr<IPictureCore> IPictureCore::Create(const Initializer& initializer)
{
    try {
        return new Internal::PictureCoreImpl(initializer);
    } catch (const std::bad_alloc&) {
        throw Core::MemoryException() << TagDescription("Not enough memory to open " + initializer.path.utf8string());
    }
}

} // namespace Zantro::PictureCore
