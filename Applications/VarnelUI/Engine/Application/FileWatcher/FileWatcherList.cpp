/*
 * Builds the list from two messages of the inter-process link, one replacing it and one adding a
 * single file. Both handlers set listChanged and call Update, which finds the open image and tells
 * the clients about a new list or a new position.
 */
#include "FileWatcherList.h"

#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcherCallback.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>
#include <VarnelUtil/Utils/PathUtils.h>

#include <Interfaces/IWorkspaceController.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QStringList>

#include <algorithm>

namespace Zantro::Varnel {

namespace {

// Received paths and the controller's path all pass through here, so that plain string comparison
// can match them.
std::string PlatformForm(const QString& path)
{
    return GetPlatformFileName(path.toStdString());
}

} // namespace

FileWatcherList::FileWatcherList()
{
    Util::ObjectsConnector::RegisterReceiver(IPC::IObjectsConnectorID::SEND_FILE_LIST, this,
                                             &FileWatcherList::OnFileListReceived, false);
    Util::ObjectsConnector::RegisterReceiver(IPC::IObjectsConnectorID::SEND_FILE, this, &FileWatcherList::OnSendFile,
                                             false);
}

FileWatcherList::~FileWatcherList() = default;

void FileWatcherList::Update(bool)
{
    ForEachCallback([](IFileWatcherCallback& callback) {
        callback.SetDeleteEnabled(false);
        callback.SetDeleteVisible(false);
    });
    if (files.empty())
        return;
    const bool navigation = files.size() > 1;
    ForEachCallback([navigation](IFileWatcherCallback& callback) { callback.SetNavigationEnabled(navigation); });
    const auto controller = GetWorkspaceController(false);
    // Without a controller, or with an open image that is not listed, listChanged stays set; a
    // later Update that finds the image announces the list then.
    if (!controller)
        return;
    const auto found = std::find(files.begin(), files.end(), PlatformForm(controller->GetOriginalFileName()));
    if (found == files.end())
        return;
    const int index = int(found - files.begin());
    // A new list is announced even if the index is unchanged, and that call carries the index, so
    // no separate index call follows.
    if (listChanged) {
        listChanged = false;
        currentIndex = index;
        ForEachCallback([this](IFileWatcherCallback& callback) { callback.OnFileListChanged(files, currentIndex); });
    } else if (index != currentIndex) {
        currentIndex = index;
        ForEachCallback([this](IFileWatcherCallback& callback) { callback.OnFileIndexChanged(currentIndex); });
    }
}

bool FileWatcherList::NotifyFileSaved(const QString&)
{
    return true;
}

bool FileWatcherList::CanDeleteFiles(const QString&) const
{
    return false;
}

bool FileWatcherList::CanDeleteFile(const QString&) const
{
    return false;
}

void FileWatcherList::OnFileListReceived(const QStringList& list)
{
    std::vector<std::string> received;
    received.reserve(std::size_t(list.size()));
    for (const QString& path : list)
        received.push_back(PlatformForm(path));
    // Compared after conversion, so a resent identical list causes no notification.
    if (received == files)
        return;
    files = std::move(received);
    listChanged = true;
    Update(false);
}

void FileWatcherList::OnSendFile(const QString& reference, const QString& added)
{
    const std::string file = PlatformForm(added);
    // A file already listed keeps its place, even if the reference differs.
    if (std::find(files.begin(), files.end(), file) != files.end())
        return;
    const auto at = std::find(files.begin(), files.end(), PlatformForm(reference));
    // Inserts right after the reference: with a, b, c and reference b, x gives a, b, x, c. An
    // unknown reference puts the file at the end.
    files.insert(at == files.end() ? files.end() : std::next(at), file);
    listChanged = true;
    Update(false);
}

} // namespace Zantro::Varnel
