#pragma once

#include <VarnelBorder/VarnelBorderExport.h>

#include <ConfStore/IParserConfigBase.h>

#include <QAbstractListModel>

#include <memory>

namespace Zantro::Varnel::VarnelBorder {

class BorderPreview;
class IItemModelBorder;

// The border catalogue "Borders-utf8-photo.json" as a list with a thumbnail per row. ConfStore
// hands the document to Deserialize; a second document appends its entries.
class VARNELBORDER_EXPORT ModelBorder : public QAbstractListModel, public ConfStore::IParserConfigBase
{
    Q_OBJECT

public:
    enum Role
    {
        RoleName = Qt::UserRole,
        RoleInfoProvider,
        RoleControlsProvider,
        RoleSize,
        RoleIcon,
    };

    // At most this many entries are read from one document.
    static constexpr std::size_t ITEMS_MAX = 1000;

    // preview is the panel's, not owned; it outlives the model.
    ModelBorder(BorderPreview* preview, QObject* parent = nullptr);
    ~ModelBorder() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // RoleSize sets the thumbnail size of every row, whatever the index; RoleInfoProvider copies
    // the given border into the row's, as a record of no shape (id -1).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Reads the default controls and the entries, one row per entry in file order.
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    // The thumbnail veiled dark blue in the list, in full colour when hovered or selected.
    static QIcon MakeIcon(const QPixmap& pixmap);

private:
    IItemModelBorder* GetItem(int row) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelBorder
