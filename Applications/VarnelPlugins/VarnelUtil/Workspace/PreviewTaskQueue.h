#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <CoreIface/IoPath.h>
#include <ProcIface/IDataVideo.h>

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace Zantro::Varnel {

// The pass a preview task asks for.
enum class PreviewStage : std::int32_t
{
    First = 0,          // an embedded thumbnail may be used
    Uncached = 1,       // the whole image, for a requester that already has a cached preview
    AfterThumbnail = 2, // the whole image, after a first pass that gave a thumbnail
};

// What a preview was made from.
enum class PreviewStatus : std::int32_t
{
    Thumbnail = 0,        // the embedded thumbnail (or the thumbnail gave no frame)
    WholeImage = 1,       // the whole image, not to be cached
    WholeImageCached = 2, // the whole image, to be cached
    Failed = 3,           // loading the image failed
};

// One preview task of a worker.
struct ThreadWorkerParameter
{
    std::uint64_t id = 0;
    QString key;
    ioPath path;
    std::int32_t width = 0;
    std::int32_t height = 0;
    PreviewStage stage = PreviewStage::First;
    // 1 for camera raw files, which wait behind the others.
    std::int32_t isRaw = 0;
};

struct ThreadWorkerResult
{
    std::uint64_t id = 0;
    QString key;
    ioPath path;
    std::int32_t width = 0;
    std::int32_t height = 0;
    PreviewStatus status = PreviewStatus::Thumbnail;
    std::int32_t isRaw = 0;
    // Made on the worker thread, so an image; the manager turns it into a pixmap on the GUI thread.
    QImage preview;
    // The small copy for the memory cache, only with WholeImageCached.
    boost::intrusive_ptr<Proc::IDataVideo> cacheFrame;
};

// The task order of a preview worker: the newest task is served first, and a raw task goes in
// front of the other tasks, so every queued non-raw task is served before it.
class VARNELUTIL_EXPORT PreviewTaskQueue
{
public:
    using TaskPtr = std::unique_ptr<ThreadWorkerParameter>;

    PreviewTaskQueue();
    ~PreviewTaskQueue();

    // Takes the task out of task.
    void Push(TaskPtr& task);
    // The next task to serve, or empty.
    TaskPtr Pop();
    bool Empty() const;
    void Clear();

private:
    std::vector<TaskPtr> tasks;
};

} // namespace Zantro::Varnel
