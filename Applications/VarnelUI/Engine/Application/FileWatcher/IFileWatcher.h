#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <Interfaces/IWorkspaceUser.h>

#include <string>
#include <vector>

class QString;

namespace Zantro::Varnel {

class IFileWatcherCallback;

// The ordered list of image files that belong with the open image, the position of the open image
// in it and what may be done with them. Paths are UTF-8. GUI thread only.
class VARNELUI_EXPORT IFileWatcher : public virtual IWorkspaceUser
{
public:
    // Registers a client (not owned) and brings it up to date at once.
    virtual void AddCallback(IFileWatcherCallback* callback) = 0;
    virtual void RemoveCallback(IFileWatcherCallback* callback) = 0;
    // Re-locates the open image; with force the list is read again.
    virtual void Update(bool force) = 0;
    // A file was saved; true when the watcher has dealt with it.
    virtual bool NotifyFileSaved(const QString& path) = 0;
    virtual int GetCount() const = 0;
    // The neighbours of the open image, wrapping around; the list must not be empty.
    virtual const std::string& GetNext() const = 0;
    virtual const std::string& GetPrev() const = 0;
    virtual const std::vector<std::string>& GetFiles() const = 0;
    // index must be valid.
    virtual const std::string& GetFile(int index) const = 0;
    virtual int GetCurrentIndex() const = 0;
    // Whether deleting is offered for this list at all, and for this file.
    virtual bool CanDeleteFiles(const QString& path) const = 0;
    virtual bool CanDeleteFile(const QString& path) const = 0;
};

} // namespace Zantro::Varnel
