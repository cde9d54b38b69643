#pragma once

#include "PreviewTaskQueue.h"

#include <VarnelUtil/Utils/ThreadWorker.h>

#include <PictureUtilInt/IPreviewSimpleSource.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Zantro::PictureUtil {
class IPreviewRequester;
}

namespace Zantro::Varnel {

// What a preview worker shares with its manager; the manager owns it.
struct PreviewSharedState
{
    // Requester id to requester, one outstanding request each.
    std::map<std::uint64_t, PictureUtil::IPreviewRequester*> requests;
    std::mutex requestsMutex;
    // Colour-converted small frames waiting for the preview source.
    std::vector<PictureUtil::PreviewItem> pending;
    std::mutex pendingMutex;
};

// One thread of the preview pool: loads each task's image (the embedded thumbnail first where
// allowed), renders a preview of exactly the requested size and makes the copies for the
// manager's cache and preview source. Results reach the GUI thread through a forwarder that
// drops them once the worker is gone.
class PreviewRequestManagerInternal : public PictureUtil::ThreadWorker<ThreadWorkerParameter, ThreadWorkerResult>
{
public:
    using ResultHandler = std::function<void(const ThreadWorkerResult&)>;

    // On the GUI thread; starts the thread.
    PreviewRequestManagerInternal(int index, PreviewSharedState& shared, ResultHandler onResult);
    ~PreviewRequestManagerInternal() override;

    void AddRequest(std::uint64_t id, const QString& key, const ioPath& path, int width, int height,
                    PreviewStage stage);

protected:
    void PushTask(TaskPtr& task) override;
    void PopTask(TaskPtr& task) override;
    void ClearTasks() override;
    bool HasTasks() const override;
    ThreadWorkerResult Process(const ThreadWorkerParameter& task) override;
    void OnResult(const ThreadWorkerResult& result) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
