/*
 * Walks through a list of files after an open has failed. List, position and direction arrive over
 * the objects connector, and each OpenFile() call then picks the next path and emits it from the
 * event loop. The walk wraps round the list and ends on return to its starting index or through
 * Reset().
 */
#include "AfterErrorOpenController.h"

#include "IObjectsConnectorID.h"

#include <Interfaces/IObjectsConnectorID.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QFile>
#include <QTimer>

namespace Zantro::Varnel {

struct AfterErrorOpenController::State
{
    std::vector<std::string> files;
    // The next path to try; -1 means that no walk is set up.
    int currentIndex = -1;
    int startIndex = -1;
    int step = 1;
    // Tells the first step from the end of a full cycle, since the current and start index are
    // equal in both.
    bool alreadyOpened = false;
};

AfterErrorOpenController::AfterErrorOpenController(QObject* parent) : QObject(parent), d(std::make_unique<State>())
{
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::OPEN_FILE, this,
                                            &AfterErrorOpenController::openFile, false);
    Util::ObjectsConnector::RegisterReceiver(Workspace::IObjectsConnectorID::OPEN_FILE_AFTER_ERROR, this,
                                             &AfterErrorOpenController::OnAddFileToOpen, false);
}

AfterErrorOpenController::~AfterErrorOpenController() = default;

void AfterErrorOpenController::OnAddFileToOpen(const std::vector<std::string>& files, int index, int step)
{
    d->files = files;
    // An index outside the list would make the walk read past it.
    d->currentIndex = files.empty() || index < 0 || index >= int(files.size()) ? -1 : index;
    d->startIndex = d->currentIndex;
    // Zero counts as forward, so the walk cannot stand still.
    d->step = step < 0 ? -1 : 1;
}

bool AfterErrorOpenController::NeedOpenFileAfterError() const
{
    return !d->files.empty() && d->currentIndex != -1;
}

bool AfterErrorOpenController::AlredyOpenedAfterError() const
{
    return d->alreadyOpened;
}

void AfterErrorOpenController::OpenFile()
{
    if (!NeedOpenFileAfterError())
        return;
    if (d->alreadyOpened && d->currentIndex == d->startIndex) {
        Reset();
        return;
    }
    d->alreadyOpened = true;
    std::string path;
    // Skips files that no longer exist, for at most one cycle: with three files and start 1 it
    // looks at 1, 2 and 0.
    do {
        path = GetPathToOpen();
    } while (!QFile::exists(QString::fromStdString(path)) && d->currentIndex != d->startIndex);

    // Posted: this runs inside the error handling of the previous open.
    const QString toOpen = QString::fromStdString(path);
    QTimer::singleShot(0, this, [this, toOpen]() { emit openFile(toOpen); });
}

void AfterErrorOpenController::Reset()
{
    // Swapping with an empty vector also gives the memory back, which clear() need not do.
    std::vector<std::string>().swap(d->files);
    d->currentIndex = -1;
    d->step = 1;
    d->alreadyOpened = false;
}

void AfterErrorOpenController::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    // Detaching the controller leaves the walk as it is.
    if (!controller.expired())
        Reset();
}

// Needs a non-empty list and a valid index, which OpenFile() checks first.
std::string AfterErrorOpenController::GetPathToOpen()
{
    const int size = int(d->files.size());
    std::string path = d->files[size_t(d->currentIndex)];
    // Adding the size keeps the sum from going negative: with 3 files, index 0 and step -1, (-1 +
    // 3 + 0) % 3 is 2.
    d->currentIndex = (d->step + size + d->currentIndex) % size;
    return path;
}

} // namespace Zantro::Varnel
