#pragma once

#include <QAbstractItemModel>
#include <QPersistentModelIndex>

#include <unordered_map>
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

    // The row of that very item object (by identity), or an invalid index. Positions found are
    // remembered; a remembered position is used only after checking that the object still sits
    // there, and a miss looks through all groups again, so changes to `groups` need no notice.
    QPersistentModelIndex indexForItem(const Item& item) const
    {
        if (!item)
            return {};
        const void* object = &*item;
        const auto known = positions_.find(object);
        if (known != positions_.end() && Holds(known->second, object))
            return QPersistentModelIndex(RowOf(known->second));
        positions_.clear();
        for (std::size_t group = 0; group < groups.size(); ++group) {
            const std::vector<Item>& items = groups[group].items;
            for (std::size_t row = 0; row < items.size(); ++row)
                positions_.emplace(static_cast<const void*>(&*items[row]), Position{group, row});
        }
        const auto found = positions_.find(object);
        return found != positions_.end() ? QPersistentModelIndex(RowOf(found->second)) : QPersistentModelIndex();
    }

    std::vector<GroupInfo> groups;

private:
    struct Position
    {
        std::size_t group;
        std::size_t row;
    };

    bool Holds(const Position& position, const void* object) const
    {
        return position.group < groups.size() && position.row < groups[position.group].items.size() &&
               static_cast<const void*>(&*groups[position.group].items[position.row]) == object;
    }
    QModelIndex RowOf(const Position& position) const
    {
        return createIndex(int(position.row), 0, quintptr(position.group + 1));
    }

    mutable std::unordered_map<const void*, Position> positions_;
};

} // namespace Zantro::Varnel
