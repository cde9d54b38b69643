/*
 * Supplies the thumbnails for a list of files, making each row's icon when a view asks for its
 * decoration. data passes the request to Impl::Decoration, which answers from the failed set, the
 * finished icons or the open requests, and only then asks for a new preview. The answer comes back
 * through Previewer to OnPreviewAnswered, which files the result under its path and emits
 * layoutChanged, so that the view asks again. setData replaces the list or a style value and drops
 * what no longer fits. All of this is keyed by path, so rows listing the same file share one
 * preview.
 */
#include "ModelFilePreview.h"

#include <VarnelUtil/Workspace/PreviewRequester.h>

#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QIcon>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace Zantro::Varnel {

namespace {

// One outstanding preview request for one file.
class Previewer : public PreviewRequester, public std::enable_shared_from_this<Previewer>
{
public:
    using Callback = std::function<void(const std::string& path, Mode mode)>;

    Previewer(std::string path, QDateTime modified) : path(std::move(path)), modified(std::move(modified)) {}

    void OnPreviewReady(Mode mode, const QPixmap& preview) override
    {
        // The callback may drop the model's reference: both stay alive until it returns.
        const auto self = shared_from_this();
        const Callback call = callback;
        pixmap = preview;
        call(path, mode);
    }

    const std::string path;
    // The file's time when it was asked for: the answer shows the file as it was then.
    const QDateTime modified;
    // Null until an answer brings a picture; Decoration shows it while the request is still open.
    QPixmap pixmap;
    // Does nothing until Decoration sets the real one: an answer during the registering call only
    // stores its pixmap, so layoutChanged is not emitted in the middle of data.
    Callback callback = [](const std::string&, Mode) {
    };
};

QDateTime Modified(const std::string& path)
{
    // A new QFileInfo reads the file's time afresh; a kept one would go on giving its cached
    // value.
    return QFileInfo(QString::fromStdString(path)).lastModified();
}

// The most finished icons kept at once.
constexpr std::size_t KEPT_ICONS = 1000;

// A file's finished preview, kept while the file is unchanged.
struct Shown
{
    QDateTime modified;
    QIcon icon;
};

} // namespace

struct ModelFilePreview::Impl
{
    ModelFilePreview* model = nullptr;
    std::vector<std::string> files;
    QSize iconSize;
    int borderWidth = 0;
    QColor borderColor;
    QString errorPreviewPath;
    QString emptyPreviewPath;
    // The open requests. A FULL or FAILED answer erases the entry, other modes leave it waiting
    // for more.
    std::map<std::string, std::shared_ptr<Previewer>> pending;
    // Paints and layouts ask for every row's icon: a finished one is not made again.
    std::map<std::string, Shown> shown;
    // Files shown with the error picture; Decoration asks nothing for them until Forget or a list
    // without them takes them out.
    std::set<std::string> failed;
    // A file that failed may still be being written: once it changes it is asked for again.
    QFileSystemWatcher failedFiles;

    void Keep(const std::string& path, const QDateTime& modified, const QIcon& icon)
    {
        // Bounded for huge folders scrolled through; emptied, only the rows on screen are asked again.
        if (shown.size() >= KEPT_ICONS && shown.count(path) == 0)
            shown.clear();
        shown[path] = {modified, icon};
    }

    bool Listed(const std::string& path) const { return std::find(files.begin(), files.end(), path) != files.end(); }

    void OnPreviewAnswered(const std::string& path, PictureUtil::IPreviewRequester::Mode mode)
    {
        using Mode = PictureUtil::IPreviewRequester;
        // FULL and FAILED end the request. The icon is filed under the time of the request, not of
        // the answer: if the file was asked for at 10:00 and changed at 10:01, the next Decoration
        // finds the times unequal and asks again.
        if (mode == Mode::FULL || mode == Mode::FAILED) {
            const auto request = pending.find(path);
            if (request != pending.end()) {
                if (mode == Mode::FULL && Listed(path))
                    Keep(path, request->second->modified, MakeIcon(request->second->pixmap));
                // path may refer to the Previewer released here; OnPreviewReady holds its own
                // reference until the call returns.
                pending.erase(request);
            }
        }
        if (mode == Mode::FAILED && Listed(path)) {
            failed.insert(path);
            // A file that does not exist cannot be watched, so it keeps the error picture until a
            // new list leaves it out.
            if (QFileInfo::exists(QString::fromStdString(path)))
                failedFiles.addPath(QString::fromStdString(path));
        }
        emit model->layoutChanged();
    }

    void Unwatch(const std::string& path)
    {
        const QString file = QString::fromStdString(path);
        if (failedFiles.files().contains(file))
            failedFiles.removePath(file);
    }

    void Forget(const std::string& path)
    {
        failed.erase(path);
        Unwatch(path);
    }

    QIcon MakeIcon(const QPixmap& pixmap) const
    {
        QIcon icon;
        // An empty icon for a null pixmap, such as a picture path that cannot be loaded; there
        // would be nothing to paint on.
        if (pixmap.isNull())
            return icon;
        const auto scaled = [this](const QPixmap& source) {
            // Stretches to exactly iconSize; the sides are not kept in proportion.
            return source.scaled(iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        icon.addPixmap(scaled(pixmap), QIcon::Active, QIcon::Off);

        QPixmap normal = pixmap;
        {
            // The inner scope ends the painter before the pixmap is read again by scaled.
            QPainter painter(&normal);
            // Black over the picture, fading from alpha 71 of 255 at the top, about 28 percent, to
            // 2 at the bottom.
            QLinearGradient shade(0, 0, 0, normal.height());
            shade.setColorAt(0, QColor(0, 0, 0, 71));
            shade.setColorAt(1, QColor(0, 0, 0, 2));
            painter.fillRect(normal.rect(), shade);
        }
        icon.addPixmap(scaled(normal), QIcon::Normal, QIcon::Off);

        QPixmap selected = pixmap;
        {
            QPainter painter(&selected);
            painter.setPen(QPen(QBrush(borderColor), borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawRect(0, 0, iconSize.width() - borderWidth, iconSize.height() - borderWidth);
        }
        icon.addPixmap(scaled(selected), QIcon::Selected, QIcon::Off);
        return icon;
    }

    QIcon Decoration(const std::string& path)
    {
        if (failed.count(path) != 0)
            return MakeIcon(QPixmap(errorPreviewPath));
        const QDateTime modified = Modified(path);
        const auto kept = shown.find(path);
        if (kept != shown.end() && kept->second.modified == modified)
            return kept->second.icon;
        // A changed file keeps its old preview until the new one comes.
        const auto waiting = [&] {
            return kept != shown.end() ? kept->second.icon : MakeIcon(QPixmap(emptyPreviewPath));
        };
        // One request per file at a time: a later paint gets the partial picture, or the
        // placeholder if none has come yet.
        if (const auto request = pending.find(path); request != pending.end())
            return request->second->pixmap.isNull() ? waiting() : MakeIcon(request->second->pixmap);
        auto previewer = std::make_shared<Previewer>(path, modified);
        previewer->RegisterPreviewRequest(QString(), ioPath(path), iconSize.width(), iconSize.height());
        // The manager answers from its cache during the call.
        if (!previewer->pixmap.isNull()) {
            const QIcon icon = MakeIcon(previewer->pixmap);
            Keep(path, modified, icon);
            return icon;
        }
        previewer->callback = [this](const std::string& file, PictureUtil::IPreviewRequester::Mode mode) {
            OnPreviewAnswered(file, mode);
        };
        pending.emplace(path, std::move(previewer));
        return waiting();
    }
};

ModelFilePreview::ModelFilePreview(QObject* parent) : QAbstractListModel(parent), d(std::make_unique<Impl>())
{
    d->model = this;
    // fileChanged also comes when the file is deleted or renamed; either way the error is dropped
    // and the next paint asks anew.
    connect(&d->failedFiles, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        d->Forget(path.toStdString());
        emit layoutChanged();
    });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ModelFilePreview::~ModelFilePreview() = default;

int ModelFilePreview::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(d->files.size());
}

QVariant ModelFilePreview::data(const QModelIndex& index, int role) const
{
    // Answered before the index check, so it can be asked with an invalid index.
    if (role == IconSizeRole)
        return d->iconSize;
    if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= d->files.size())
        return {};
    const std::string& path = d->files[std::size_t(index.row())];
    switch (role) {
    case Qt::DecorationRole:
        return d->Decoration(path);
    case Qt::ToolTipRole:
        return QFileInfo(QString::fromStdString(path)).fileName();
    case FilePathRole:
        return QString::fromStdString(path);
    default:
        return {};
    }
}

Qt::ItemFlags ModelFilePreview::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsDragEnabled : flags;
}

QStringList ModelFilePreview::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData* ModelFilePreview::mimeData(const QModelIndexList& indexes) const
{
    QList<QUrl> urls;
    for (const QModelIndex& index : indexes) {
        const QString path = data(index, FilePathRole).toString();
        if (!path.isEmpty())
            urls << QUrl::fromLocalFile(path);
    }
    // With null the view starts no drag; otherwise the caller owns the result.
    if (urls.isEmpty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

bool ModelFilePreview::setData(const QModelIndex&, const QVariant& value, int role)
{
    switch (role) {
    case FilePathRole: {
        // Views drop their indexes on the reset, so the list may change between begin and end
        // without them reading a row that is gone.
        beginResetModel();
        d->files = value.value<std::vector<std::string>>();
        const std::set<std::string> listed(d->files.begin(), d->files.end());
        std::set<std::string> kept;
        // set_intersection needs both ranges sorted, which the two sets are. With a and b failed
        // and b and c listed, b stays failed and a is no longer watched.
        std::set_intersection(d->failed.begin(), d->failed.end(), listed.begin(), listed.end(),
                              std::inserter(kept, kept.begin()));
        for (const std::string& gone : d->failed)
            if (kept.count(gone) == 0)
                d->Unwatch(gone);
        d->failed = std::move(kept);
        // Requests for files that left the list are withdrawn; the others stay with their file.
        for (auto request = d->pending.begin(); request != d->pending.end();)
            request = listed.count(request->first) ? std::next(request) : d->pending.erase(request);
        for (auto kept = d->shown.begin(); kept != d->shown.end();)
            kept = listed.count(kept->first) ? std::next(kept) : d->shown.erase(kept);
        endResetModel();
        return true;
    }
    case IconSizeRole:
        d->iconSize = value.toSize();
        // The kept icons are of the old look.
        d->shown.clear();
        return true;
    case BorderWidthRole:
        d->borderWidth = value.toInt();
        d->shown.clear();
        return true;
    case BorderColorRole:
        d->borderColor = value.value<QColor>();
        d->shown.clear();
        return true;
    // The kept icons are finished previews only, so a new error or placeholder picture needs no
    // clearing.
    case ErrorPreviewPathRole:
        d->errorPreviewPath = value.toString();
        return true;
    case EmptyPreviewPathRole:
        d->emptyPreviewPath = value.toString();
        return true;
    default:
        return false;
    }
}

} // namespace Zantro::Varnel
