#pragma once

#include <VarnelCollage/VarnelCollageExport.h>

#include <ConfStore/IParserConfigBase.h>

#include <QAbstractListModel>
#include <QSize>

#include <memory>

namespace Zantro::Varnel::VarnelCollage {

class IItemModelCollage;
class PreviewCache;

// The layout catalogue "Collages-utf8-photo.json" as a list: ConfStore hands the "VarnelCollage"
// group to Deserialize once; rows are never added or removed afterwards.
class VARNELCOLLAGE_EXPORT ModelCollage : public QAbstractListModel, public ConfStore::IParserConfigBase
{
    Q_OBJECT
public:
    enum Role
    {
        NameRole = Qt::UserRole,
        InfoProviderRole,
        ControlsProviderRole,
        ItemSizeRole,
        PreviewRole,
    };

    static constexpr const char* MODULE = "VarnelCollage";
    static constexpr const char* FILE_NAME = "Collages-utf8-photo.json";

    // previews is the panel's cache, not owned; it must outlive the model.
    ModelCollage(PreviewCache* previews, QObject* parent = nullptr);
    ~ModelCollage() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Reads the default controls and the layouts; a layout without a well-formed description is
    // left out and logged, so a malformed entry never reaches the helpers.
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    IItemModelCollage* GetItem(int row) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
