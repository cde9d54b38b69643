/*
 * Turns one queued request into up to three pictures: a preview of the requested size, a small
 * frame for the memory cache and a colour-converted copy of that frame for the preview source. A
 * task enters through AddRequest, waits in the task queue and is dropped by PopTask when its
 * requester is no longer registered; otherwise Process loads the image and renders from it. The
 * result travels through the forwarder to the handler, while the converted copy goes straight into
 * the shared pending list. Each of the two shared containers has its own mutex.
 */
#include "PreviewRequestManagerInternal.h"

#include "PreviewRendering.h"

#include <ConfIface/ImplNames.h>
#include <ConfIface/PixFmtDescription.h>
#include <Paramstore/SettingsColorspaceConverter.h>
#include <Paramstore/SettingsResizer.h>
#include <PictureCore/IImageMetadata.h>
#include <PictureCore/MetadataSettings.h>
#include <PictureLoader/PictureLoader.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/FunctorExecutionForwarder.h>

#include <glog/logging.h>

#include <QImage>

#include <string>

namespace Zantro::Varnel {

namespace {

boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateEffect(const std::string& classId)
{
    return Core::ServiceHub::Instance().GetEffectFactory()->CreateEffect(classId, ImplNames::DEFAULT, nullptr);
}

// Large photos are decoded only as large as the preview box needs, and, when the result is
// cached, as the cache copy needs.
QSize DecodeSize(const ThreadWorkerParameter& task)
{
    // An uncached pass adds no minimum, so the box alone decides; the other passes ask for at
    // least CACHE_FRAME_SIDE on both sides. A negative width or height is raised to 0 or more
    // here.
    const int side = task.stage == PreviewStage::Uncached ? 0 : static_cast<int>(CACHE_FRAME_SIDE);
    return QSize(std::max(task.width, side), std::max(task.height, side));
}

// Status and frame are set separately: a Thumbnail status can come without a frame, so code that
// needs pixels has to test the frame.
struct LoadedPreview
{
    PreviewStatus status = PreviewStatus::Failed;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
};

} // namespace

struct PreviewRequestManagerInternal::Impl
{
    explicit Impl(PreviewSharedState& sharedState, ResultHandler handler)
        : shared(sharedState), onResult(std::move(handler)),
          previewResizer(CreateEffect(Proc::SettingsResizer::CLASS_ID)),
          cacheResizer(CreateEffect(Proc::SettingsResizer::CLASS_ID)),
          converter(CreateEffect(Proc::SettingsColorspaceConverter::CLASS_ID))
    {}

    LoadedPreview LoadForPreview(const ThreadWorkerParameter& task) const;
    void MakePreview(const ThreadWorkerParameter& task, const LoadedPreview& loaded, ThreadWorkerResult& result);

    PreviewTaskQueue tasks;
    Util::FunctorExecutionForwarder forwarder;
    Util::ImageUtils imageUtils;
    PreviewSharedState& shared;
    // Forwarded functors refer to this member instead of copying it.
    ResultHandler onResult;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> previewResizer;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> cacheResizer;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter;
};

LoadedPreview PreviewRequestManagerInternal::Impl::LoadForPreview(const ThreadWorkerParameter& task) const
{
    LoadedPreview loaded;
    if (!task.path.exists())
        return loaded;
    PictureCore::MetadataSettings metadataSettings;
    metadataSettings.CreateMetadata(task.path);
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = metadataSettings.GetMetadata();
    // Only the first pass looks for a thumbnail. A file without metadata or without a thumbnail
    // falls through to the whole image in the same pass, so a first pass can also end as
    // WholeImageCached.
    const std::vector<std::uint8_t> thumbnail =
        task.stage == PreviewStage::First && metadata ? metadata->GetThumbnail() : std::vector<std::uint8_t>();
    if (!thumbnail.empty()) {
        // An undecodable thumbnail still counts as the first pass; the whole image follows.
        loaded.status = PreviewStatus::Thumbnail;
        // The requested size is enough here: a frame with this status gets no cache copy, so
        // DecodeSize is not used.
        try {
            loaded.frame =
                PictureUtil::PictureLoader::LoadFrame(thumbnail, metadata.get(), QSize(task.width, task.height));
        } catch (const std::exception& error) {
            VLOG(10) << error.what();
        }
        return loaded;
    }
    try {
        loaded.frame = PictureUtil::PictureLoader::LoadFrame(task.path, DecodeSize(task));
    } catch (const std::exception& error) {
        VLOG(10) << error.what();
    }
    // An exception and an empty frame end alike: the status stays Failed.
    if (loaded.frame)
        loaded.status =
            task.stage == PreviewStage::Uncached ? PreviewStatus::WholeImage : PreviewStatus::WholeImageCached;
    return loaded;
}

void PreviewRequestManagerInternal::Impl::MakePreview(const ThreadWorkerParameter& task, const LoadedPreview& loaded,
                                                      ThreadWorkerResult& result)
{
    if (!loaded.frame)
        return;
    // Negative sides become 0 before the cast; unsigned, -1 would turn into 4294967295.
    const Conf::FrameInfo target(static_cast<std::uint32_t>(std::max(task.width, 0)),
                                 static_cast<std::uint32_t>(std::max(task.height, 0)));
    result.preview = MakePreviewImage(target, loaded.frame, *previewResizer, imageUtils);
    if (loaded.status != PreviewStatus::WholeImageCached)
        return;

    // The effects leave their outcome in the frame pointer they are given, so the resizer works on
    // a clone and loaded.frame still refers to the decoded image.
    boost::intrusive_ptr<Proc::IDataVideo> copy = loaded.frame->Clone(Proc::IDataVideo::CLONE_VIEW);
    cacheResizer->SetSettings(PreviewResizerSettings(CacheFrameInfo(copy->GetFrameInfo())));
    cacheResizer->Process(copy);
    result.cacheFrame = copy;

    // The source gets a converted copy; the cache keeps the resized frame as it is.
    boost::intrusive_ptr<Proc::IDataVideo> converted = copy->Clone(Proc::IDataVideo::CLONE_VIEW);
    const PixFmtDescription* format = PixFmtDescription::Find(converted->GetPixFmt());
    // A format that is not found is treated as one without alpha.
    const PixFmt target420 =
        format && (format->GetFlags() & PixFmtDescription::FLAG_ALPHA) ? PIX_FMT_YUVA420P : PIX_FMT_YUV420P;
    converter->SetSettings(Proc::SettingsColorspaceConverter(target420, true));
    converter->Process(converted);
    // Locked only for the push, after the slow resizing and conversion, so that other users of the
    // list are not held up by them.
    std::lock_guard<std::mutex> lock(shared.pendingMutex);
    shared.pending.push_back({task.key, task.path, converted});
}

PreviewRequestManagerInternal::PreviewRequestManagerInternal(int index, PreviewSharedState& shared,
                                                             ResultHandler onResult)
    : ThreadWorker("Preview requester #" + std::to_string(index)),
      d(std::make_unique<Impl>(shared, std::move(onResult)))
{
    // Last, and in this class's constructor: the thread uses the overrides below, which need d.
    Start(0);
}

PreviewRequestManagerInternal::~PreviewRequestManagerInternal()
{
    // Stopped while d and the overrides still exist; in the base class's destructor both would be
    // gone.
    Stop();
}

void PreviewRequestManagerInternal::AddRequest(std::uint64_t id, const QString& key, const ioPath& path, int width,
                                               int height, PreviewStage stage)
{
    auto task = std::make_unique<ThreadWorkerParameter>();
    task->id = id;
    task->key = key;
    task->path = path;
    task->width = width;
    task->height = height;
    task->stage = stage;
    // The queue orders by this flag, so it is worked out once, before the task is queued.
    task->isRaw = PictureUtil::PictureLoader::IsRawFile(path) ? 1 : 0;
    AddTask(std::move(task));
}

void PreviewRequestManagerInternal::PushTask(TaskPtr& task)
{
    d->tasks.Push(task);
}

// Takes one task at most. A withdrawn requester's task comes out as an empty pointer although
// others may still be queued, so an empty task does not mean an empty queue. A withdrawal after
// the check does not stop the task.
void PreviewRequestManagerInternal::PopTask(TaskPtr& task)
{
    task = d->tasks.Pop();
    if (!task)
        return;
    std::lock_guard<std::mutex> lock(d->shared.requestsMutex);
    if (d->shared.requests.count(task->id) == 0)
        task.reset();
}

void PreviewRequestManagerInternal::ClearTasks()
{
    d->tasks.Clear();
}

bool PreviewRequestManagerInternal::HasTasks() const
{
    return !d->tasks.Empty();
}

ThreadWorkerResult PreviewRequestManagerInternal::Process(const ThreadWorkerParameter& task)
{
    const LoadedPreview loaded = d->LoadForPreview(task);
    ThreadWorkerResult result;
    result.id = task.id;
    result.key = task.key;
    result.path = task.path;
    result.width = task.width;
    result.height = task.height;
    result.status = loaded.status;
    result.isRaw = task.isRaw;
    d->MakePreview(task, loaded, result);
    return result;
}

void PreviewRequestManagerInternal::OnResult(const ThreadWorkerResult& result)
{
    ResultHandler& handler = d->onResult;
    // The functor runs later, so it holds its own copy of the result.
    d->forwarder.Forward([&handler, result] { handler(result); });
}

} // namespace Zantro::Varnel
