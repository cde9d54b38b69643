/*
 * Shows the folder watcher's files as a row of thumbnails and turns clicks, arrows and menu
 * choices into requests to open or delete a file. The watcher owns the list and the current index;
 * its callbacks fill the model and move the highlight, while user actions leave as signals
 * registered with ObjectsConnector. The view does not move the highlight for a click: it puts the
 * old selection back and waits for OnFileIndexChanged. SetupLayout must run before the band shows
 * anything, because the model is created there and list and index callbacks are ignored until
 * then.
 */
#include "FileWatcherView.h"

#include "FileDeletion.h"
#include "ModelFilePreview.h"

#include <VarnelUI/Engine/Application/FileWatcher/FileWatcherFactory.h>
#include <VarnelUI/Engine/Application/FileWatcher/IFileWatcher.h>

#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceController.h>
#include <ZQtUtil/ObjectsConnector.h>
#include <ZQtUtil/SystemUtils.h>

#include <QBoxLayout>
#include <QCursor>
#include <QDrag>
#include <QEvent>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

namespace Zantro::Varnel {

namespace {

// Paints only the thumbnail, centred in its cell, in the look of its state.
class HoverFixItemDelegate : public QStyledItemDelegate
{
public:
    // The model is kept beside the delegate because the icon size is a property of the whole
    // model, read through an empty index, not of one row.
    HoverFixItemDelegate(QObject* parent, ModelFilePreview* model) : QStyledItemDelegate(parent), model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = model->data(QModelIndex(), ModelFilePreview::IconSizeRole).toSize();
        const QRect& r = option.rect;
        // Half the cell minus half the icon on each axis: in a cell 100 wide starting at 0, an
        // icon 80 wide begins at 0 + 50 - 40 = 10.
        const QPoint corner(r.left() + r.width() / 2 - size.width() / 2, r.top() + r.height() / 2 - size.height() / 2);
        const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        QIcon::Mode mode;
        // The order sets the priority: a selected thumbnail keeps its selected look under the
        // mouse. A disabled item matches none of the three and is left to the base class.
        if (option.state & QStyle::State_Selected)
            mode = QIcon::Selected;
        else if (option.state & QStyle::State_MouseOver)
            mode = QIcon::Active;
        else if (option.state & QStyle::State_Enabled)
            mode = QIcon::Normal;
        else
            return QStyledItemDelegate::paint(painter, option, index);
        painter->drawPixmap(corner, icon.pixmap(size, mode, QIcon::Off));
    }

private:
    ModelFilePreview* model;
};

// The band's list: a click opens a thumbnail's file (see FileWatcherView), a drag carries it,
// whichever thumbnail the highlight is on.
class BandList : public QListView
{
public:
    explicit BandList(QWidget* parent) : QListView(parent)
    {
        // The band is a drag source and takes no drops; copying is the one action offered, so a
        // drop elsewhere does not ask for the file to be moved away.
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setDefaultDropAction(Qt::CopyAction);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Noted before the base class handles the press, because that handling changes the
        // selection and the view's handler then reverts it.
        pressed = indexAt(event->pos());
        QListView::mousePressEvent(event);
    }

    // Replaces the base version, which drags the selected items. Here the selection is back on the
    // open image by the time a drag starts, so the base version would carry the wrong file.
    void startDrag(Qt::DropActions) override
    {
        // The press hit no thumbnail, or the model dropped that row between the press and the
        // drag.
        if (!pressed.isValid())
            return;
        // The caller owns the returned data until setMimeData hands it to the drag object.
        QMimeData* mime = model()->mimeData({pressed});
        if (!mime)
            return;
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(pressed.data(Qt::DecorationRole).value<QIcon>().pixmap(iconSize(), QIcon::Active));
        // Blocks until the drop or cancel; Qt disposes of the drag object afterwards, so it is not
        // deleted here.
        drag->exec(Qt::CopyAction, Qt::CopyAction);
    }

private:
    // Persistent, so that it follows its row through model changes and turns invalid when the row
    // goes, where a plain index could point at another file.
    QPersistentModelIndex pressed;
};

} // namespace

struct FileWatcherView::Impl
{
    std::shared_ptr<IFileWatcher> watcher;
    QListView* previewView = nullptr;
    QToolButton* prevButton = nullptr;
    QToolButton* nextButton = nullptr;
    ModelFilePreview* model = nullptr;
    // The live link from the selection model to selectionHandler; unset until the end of
    // SetupLayout, and replaced on each run of RunWithoutSelectionHandler.
    QMetaObject::Connection selectionConnection;
    // Kept so that the same handler can be connected again after a pause. It must be filled before
    // RunWithoutSelectionHandler runs, or an empty function would be connected.
    std::function<void(const QItemSelection&, const QItemSelection&)> selectionHandler;

    // Selection changes the band makes itself must not open files.
    void RunWithoutSelectionHandler(const std::function<void()>& action)
    {
        // Disconnecting this one link leaves the list's own link to the selection model working,
        // so the list still repaints. When called from inside the handler, the new connection is
        // not invoked for the signal already being delivered.
        QObject::disconnect(selectionConnection);
        action();
        selectionConnection = QObject::connect(previewView->selectionModel(), &QItemSelectionModel::selectionChanged,
                                               previewView, selectionHandler);
    }
};

FileWatcherView::FileWatcherView(QWidget* parent) : QFrame(parent), d(std::make_unique<Impl>())
{
    // Registers the type under the name spelt in the signals, which a queued connection needs in
    // order to copy the file list of openFileAfterError.
    qRegisterMetaType<std::vector<std::string>>("std::vector<std::string>");
    d->watcher = FileWatcherFactory().GetFileWatcher();
    d->previewView = new BandList(this);
    d->previewView->setObjectName(QStringLiteral("previewView"));
    d->prevButton = new QToolButton(this);
    d->prevButton->setObjectName(QStringLiteral("prevButton"));
    d->nextButton = new QToolButton(this);
    d->nextButton->setObjectName(QStringLiteral("nextButton"));

    // Comes after the buttons are made, because SetNavigationEnabled uses them without a null
    // check.
    d->watcher->AddCallback(this);

    using Util::ObjectsConnector;
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::OPEN_FILE, this, &FileWatcherView::openFile,
                                      false);
    ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::GET_WORKSPACE_CONTROLLER, this,
                                      &FileWatcherView::getWorkspaceController, false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::FOLDER_EMPTY, this, &FileWatcherView::folderEmpty,
                                      false);
    ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::OPEN_FILE_AFTER_ERROR, this,
                                      &FileWatcherView::openFileAfterError, false);
}

FileWatcherView::~FileWatcherView()
{
    // The watcher is shared and may outlive this widget, so it must not keep a pointer to it.
    d->watcher->RemoveCallback(this);
}

void FileWatcherView::SetupLayout(bool vertical)
{
    // The style sheet's values for the properties below arrive with polishing.
    ensurePolished();
    auto* box = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    box->setContentsMargins(0, marginTop, 0, 0);
    box->setSpacing(0);
    Retranslate();
    box->addWidget(d->prevButton);
    box->addWidget(d->previewView);
    box->addWidget(d->nextButton);

    d->model = new ModelFilePreview(this);
    QListView* list = d->previewView;
    list->setViewMode(QListView::IconMode);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(QSize(previewWidth, previewHeight));
    list->setGridSize(QSize(gridWidth, gridHeight));
    list->setFrameShape(QFrame::NoFrame);
    list->setResizeMode(QListView::Adjust);
    // No wrapping and a left-to-right flow keep the thumbnails in a single row, also when
    // `vertical` stacks the arrows above and below it.
    list->setWrapping(false);
    list->setFlow(QListView::LeftToRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the viewport repaint as the mouse enters and leaves, which the delegate's hover look
    // depends on.
    list->viewport()->setAttribute(Qt::WA_Hover);
    // One row of cells and the scroll bar: the band never takes height from the canvas.
    list->setFixedHeight(gridHeight + list->horizontalScrollBar()->sizeHint().height());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // An empty index addresses settings of the whole model. They take the values the style sheet
    // gave the properties, hence the polishing at the top.
    d->model->setData({}, QSize(previewWidth, previewHeight), ModelFilePreview::IconSizeRole);
    d->model->setData({}, borderWidth, ModelFilePreview::BorderWidthRole);
    d->model->setData({}, borderColor, ModelFilePreview::BorderColorRole);
    d->model->setData({}, errorPreviewPath, ModelFilePreview::ErrorPreviewPathRole);
    d->model->setData({}, emptyPreviewPath, ModelFilePreview::EmptyPreviewPathRole);
    list->setItemDelegate(new HoverFixItemDelegate(list, d->model));
    list->setModel(d->model);

    // Catches up with what the watcher reported before the model existed. It needs setModel first,
    // since the highlight goes through the list's selection model, and it runs before the handler
    // is connected.
    OnFileListChanged(d->watcher->GetFiles(), d->watcher->GetCurrentIndex());

    connect(d->prevButton, &QAbstractButton::clicked, this, &FileWatcherView::ShowPrevious);
    connect(d->nextButton, &QAbstractButton::clicked, this, &FileWatcherView::ShowNext);
    d->selectionHandler = [this](const QItemSelection& selected, const QItemSelection& deselected) {
        OnSelectionChanged(selected, deselected);
    };
    d->selectionConnection =
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, d->selectionHandler);
    // Opened on the release, so that a press can start a drag instead.
    connect(list, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The row is checked against the watcher's present count, as the watcher may hold a
        // different list by now than the model shows. A click on the open image does nothing.
        const int row = index.row();
        const int count = d->watcher->GetCount();
        if (row < 0 || row >= count || row == d->watcher->GetCurrentIndex())
            return;
        // Sent ahead of openFile, so that the way to go on is announced before the opening can
        // fail. Unlike the arrows, a click passes the current image's own index as the start.
        emit openFileAfterError(d->watcher->GetFiles(), d->watcher->GetCurrentIndex() % count, 1);
        emit openFile(QString::fromStdString(d->watcher->GetFile(row)));
    });

    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The mouse presses of a list arrive at its viewport, so the filter goes there and not on the
    // list.
    list->viewport()->installEventFilter(this);
    connect(list, &QWidget::customContextMenuRequested, this, &FileWatcherView::OnContextMenu);
}

void FileWatcherView::OnWatcherCreated(QObject*) {}

void FileWatcherView::SetNavigationEnabled(bool enabled)
{
    d->prevButton->setEnabled(enabled);
    d->nextButton->setEnabled(enabled);
}

// The band has no delete button; OnContextMenu asks the watcher about the clicked file instead.
void FileWatcherView::SetDeleteEnabled(bool) {}

void FileWatcherView::SetDeleteVisible(bool) {}

// The index argument is not used: the watcher is asked for its current index after the model has
// the new list.
void FileWatcherView::OnFileListChanged(const std::vector<std::string>& files, int)
{
    if (!d->model)
        return;
    // Replacing the list can invalidate the old selection, so the highlight is set again at the
    // end.
    d->model->setData({}, QVariant::fromValue(files), ModelFilePreview::FilePathRole);
    // Without another photo there is nothing to browse: the band takes no room from the canvas.
    const bool shown = files.size() > 1;
    for (QWidget* part : {static_cast<QWidget*>(d->previewView), static_cast<QWidget*>(d->prevButton),
                          static_cast<QWidget*>(d->nextButton)})
        part->setVisible(shown);
    OnFileIndexChanged(d->watcher->GetCurrentIndex());
}

void FileWatcherView::OnFileIndexChanged(int currentIndex)
{
    if (!d->model)
        return;
    QItemSelectionModel* selection = d->previewView->selectionModel();
    // The first call comes from SetupLayout before the handler exists; pausing then would connect
    // an empty function, which throws when called.
    if (d->selectionConnection)
        d->RunWithoutSelectionHandler([selection] { selection->clearSelection(); });
    // Selecting with signals blocked keeps the handler from taking this for a click and undoing
    // it. The former blocking state is put back afterwards.
    const bool blocked = selection->blockSignals(true);
    const QModelIndex index = d->model->index(currentIndex, 0);
    selection->select(index, QItemSelectionModel::Select);
    d->previewView->scrollTo(index, QAbstractItemView::EnsureVisible);
    selection->blockSignals(blocked);
}

void FileWatcherView::ShowNext()
{
    const int count = d->watcher->GetCount();
    if (count <= 1)
        return;
    // The start lies two places on, because openFile asks for the file in between. With 5 files
    // and index 3 it is (5 + 3 + 2) % 5 = 0.
    emit openFileAfterError(d->watcher->GetFiles(), (count + d->watcher->GetCurrentIndex() + 2) % count, 1);
    emit openFile(QString::fromStdString(d->watcher->GetNext()));
}

void FileWatcherView::ShowPrevious()
{
    const int count = d->watcher->GetCount();
    if (count <= 1)
        return;
    // Two places back; adding the count first keeps the remainder from going negative. With 5
    // files and index 1 it is (5 + 1 - 2) % 5 = 4, and the search goes on backwards.
    emit openFileAfterError(d->watcher->GetFiles(), (count + d->watcher->GetCurrentIndex() - 2) % count, -1);
    emit openFile(QString::fromStdString(d->watcher->GetPrev()));
}

// Undoes a selection change made by the user. With A open and B clicked, selected holds B and
// deselected holds A: B is deselected and A selected again. Opening B is left to the clicked
// signal.
void FileWatcherView::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QItemSelectionModel* selection = d->previewView->selectionModel();
    if (selected.isEmpty()) {
        // The band always shows the open image.
        d->RunWithoutSelectionHandler([=] { selection->select(deselected, QItemSelectionModel::Select); });
        return;
    }
    // The highlight stays on the open image until the workspace has opened the other one.
    d->RunWithoutSelectionHandler([=] {
        selection->select(selected, QItemSelectionModel::Deselect);
        selection->select(deselected, QItemSelectionModel::Select);
    });
}

// Installed on the list's viewport alone, so `watched` needs no check. Returning true keeps the
// press from the list; the menu still opens, since its request is a separate event.
bool FileWatcherView::eventFilter(QObject* watched, QEvent* event)
{
    // Only the left button selects; the right one opens the menu and leaves the highlight.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return true;
    return QFrame::eventFilter(watched, event);
}

void FileWatcherView::OnContextMenu(const QPoint& position)
{
    const QModelIndex index = d->previewView->indexAt(position);
    if (!index.isValid())
        return;
    // Copied into both actions below, so they act on the clicked file even if the list changes
    // while the menu is open.
    const QString path = index.data(ModelFilePreview::FilePathRole).toString();
    QMenu menu(this);
    QAction* explore = menu.addAction(tr("Explore"));
    explore->setVisible(Util::CanExploreFiles());
    QAction* remove = menu.addAction(tr("Delete"));
    // Two separate answers from the watcher: the first decides whether the entry appears, the
    // second whether it can be chosen.
    remove->setVisible(d->watcher->CanDeleteFiles(path));
    remove->setEnabled(d->watcher->CanDeleteFile(path));
    connect(explore, &QAction::triggered, this, [path] {
        const QFileInfo file(path);
        Util::ExploreFile(ioPath(file.absolutePath().toStdString()), {ioPath(path.toStdString())});
    });
    connect(remove, &QAction::triggered, this, [this, path] { DeleteFile(path); });
    menu.exec(QCursor::pos());
}

void FileWatcherView::DeleteFile(const QString& path)
{
    std::weak_ptr<IWorkspaceController> weak;
    // A question asked by signal: a receiver fills in the reference before emit returns. If nobody
    // answers, the pointer stays empty and the file is treated as not open.
    emit getWorkspaceController(weak);
    const auto controller = weak.lock();
    const bool isOpen = controller && controller->GetFileName() == path;
    // A file that has already vanished needs neither question nor trash, but the steps below still
    // run for it. A refusal or a failed move ends the method with nothing else changed.
    if (QFileInfo::exists(path)) {
        if (!ConfirmFileDeletion(metaObject()->className(), path, isOpen ? controller.get() : nullptr, this))
            return;
        if (!MoveFileToTrash(path))
            return;
    }
    if (isOpen)
        ForgetStoredSession();
    // The count from before the folder change is noticed: deleting the last file empties the folder.
    if (d->watcher->GetCount() > 1) {
        // Moves on just when the open image was deleted; with another file gone, the open one
        // stays.
        if (isOpen)
            ShowNext();
    } else {
        emit folderEmpty();
    }
}

void FileWatcherView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QFrame::changeEvent(event);
}

void FileWatcherView::Retranslate()
{
    d->prevButton->setToolTip(tr("prevImage"));
    d->nextButton->setToolTip(tr("nextImage"));
}

} // namespace Zantro::Varnel
