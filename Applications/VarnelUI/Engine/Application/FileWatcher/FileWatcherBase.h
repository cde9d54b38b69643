#pragma once

#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcher.h>

#include <functional>

namespace Zantro::Varnel {

// The list, the position and the clients that both watchers share.
class VARNELUI_EXPORT FileWatcherBase : public virtual IFileWatcher
{
public:
    void AddCallback(IFileWatcherCallback* callback) override;
    void RemoveCallback(IFileWatcherCallback* callback) override;
    int GetCount() const override;
    const std::string& GetNext() const override;
    const std::string& GetPrev() const override;
    const std::vector<std::string>& GetFiles() const override;
    const std::string& GetFile(int index) const override;
    int GetCurrentIndex() const override;
    // Stores the controller and re-locates the open image.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

protected:
    // Calls each client in registration order.
    void ForEachCallback(const std::function<void(IFileWatcherCallback&)>& call) const;

    std::vector<std::string> files;
    int currentIndex = 0;
    std::vector<IFileWatcherCallback*> callbacks;
};

} // namespace Zantro::Varnel
