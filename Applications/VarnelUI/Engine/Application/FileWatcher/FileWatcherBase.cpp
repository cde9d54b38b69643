/*
 * Keeps the file list, the current position and the registered clients, and answers queries from
 * them. Adding a client or setting the controller runs the derived class's Update, which notifies
 * clients through ForEachCallback.
 */
#include "FileWatcherBase.h"

#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcherCallback.h>

#include <algorithm>

namespace Zantro::Varnel {

void FileWatcherBase::AddCallback(IFileWatcherCallback* callback)
{
    callbacks.push_back(callback);
    Update(false);
}

void FileWatcherBase::RemoveCallback(IFileWatcherCallback* callback)
{
    // Removes every registration of this client, so one added twice is gone after one call.
    callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), callback), callbacks.end());
}

int FileWatcherBase::GetCount() const
{
    return int(files.size());
}

const std::string& FileWatcherBase::GetNext() const
{
    return files[std::size_t((currentIndex + 1) % GetCount())];
}

const std::string& FileWatcherBase::GetPrev() const
{
    // Adding the count first keeps the dividend from going negative: with 3 files at index 0, (3 +
    // 0 - 1) % 3 gives 2, the last file.
    return files[std::size_t((GetCount() + currentIndex - 1) % GetCount())];
}

const std::vector<std::string>& FileWatcherBase::GetFiles() const
{
    return files;
}

const std::string& FileWatcherBase::GetFile(int index) const
{
    return files[std::size_t(index)];
}

int FileWatcherBase::GetCurrentIndex() const
{
    return currentIndex;
}

void FileWatcherBase::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    // Stored first, because Update looks the controller up.
    IWorkspaceUser::SetWorkspaceController(controller);
    Update(false);
}

void FileWatcherBase::ForEachCallback(const std::function<void(IFileWatcherCallback&)>& call) const
{
    // A copy: a client may not change the registrations during a notification, but a stray one
    // must not invalidate the walk.
    const std::vector<IFileWatcherCallback*> clients = callbacks;
    for (IFileWatcherCallback* callback : clients)
        call(*callback);
}

} // namespace Zantro::Varnel
