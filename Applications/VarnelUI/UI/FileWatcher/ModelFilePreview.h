#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <QAbstractListModel>

#include <memory>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::vector<std::string>)

namespace Zantro::Varnel {

// The thumbnails of the file band: one row per listed file, its preview asked from the workspace's
// preview manager the first time the band paints it. A placeholder shows while the preview is
// made and an error image when it cannot be; each preview becomes an icon with three looks:
// normal (darkened from the top), active (hovered, plain) and selected (framed). Requests are kept
// by file, so an answer that arrives after the list changed lands on its own file.
class VARNELUI_EXPORT ModelFilePreview : public QAbstractListModel
{
public:
    enum Role
    {
        // data: the row's full path; setData: the whole list as std::vector<std::string>.
        FilePathRole = Qt::UserRole,
        IconSizeRole,
        // Write-only style values, set once before the model is shown.
        BorderWidthRole,
        BorderColorRole,
        ErrorPreviewPathRole,
        EmptyPreviewPathRole
    };

    explicit ModelFilePreview(QObject* parent = nullptr);
    ~ModelFilePreview() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The roles from FilePathRole on ignore the index.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // A thumbnail is dragged as its file, which a collage cell or the canvas takes.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel
