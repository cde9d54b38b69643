#pragma once

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

#include <vector>

namespace Zantro::Varnel {

// A list of groups, each an ordered list of items, as a two-level item model with one column:
// top-level rows are the groups, the rows under a group its items. The derived model fills
// `groups` and answers data.
//
// An index names its row by position: a group row's internal id is 0, an item row's is its
// group's position + 1. Indexes therefore survive growing vectors; a derived model that inserts
// or removes rows announces it with Qt's begin/end calls so persistent indexes follow.
template <class GroupData, class Item>
class GroupedSequentalModel : public QAbstractItemModel
{
public:
    struct GroupInfo
    {
        std::vector<Item> items;
        GroupData info;
    };

    explicit GroupedSequentalModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}
    ~GroupedSequentalModel() override = default;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        if (parent.isValid()) {
            if (parent.column() != 0 || parent.internalId() != 0)
                return {};
            const auto group = std::size_t(parent.row());
            if (group >= groups.size() || std::size_t(row) >= groups[group].items.size())
                return {};
            return createIndex(row, column, quintptr(group + 1));
        }
        if (std::size_t(row) >= groups.size())
            return {};
        return createIndex(row, column, quintptr(0));
    }

    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid() || child.internalId() == 0)
            return {};
        const auto group = std::size_t(child.internalId() - 1);
        if (group >= groups.size())
            return {};
        return createIndex(int(group), 0, quintptr(0));
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        if (!parent.isValid())
            return int(groups.size());
        if (parent.internalId() != 0 || std::size_t(parent.row()) >= groups.size())
            return 0;
        return int(groups[std::size_t(parent.row())].items.size());
    }

    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }

protected:
    // A valid index whose parent is not: a group row.
    bool IsGroupElement(const QModelIndex& index) const { return index.isValid() && !parent(index).isValid(); }
    // A valid index under a group row: an item row.
    bool IsSingleElement(const QModelIndex& index) const
    {
        if (!index.isValid())
            return false;
        const QModelIndex group = parent(index);
        return group.isValid() && !parent(group).isValid();
    }

    // The row of that very item object (by identity), or an invalid index.
    QPersistentModelIndex indexForItem(const Item& item) const
    {
        if (!item)
            return {};
        for (int group = 0; group < int(groups.size()); ++group) {
            const std::vector<Item>& items = groups[std::size_t(group)].items;
            if (items.empty())
                continue;
            const QModelIndex groupRow = index(group, 0);
            for (int row = 0; row < int(items.size()); ++row) {
                if (&*items[std::size_t(row)] == &*item)
                    return QPersistentModelIndex(index(row, 0, groupRow));
            }
        }
        return {};
    }

    std::vector<GroupInfo> groups;
};

} // namespace Zantro::Varnel
