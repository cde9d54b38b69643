#include "FormatComboBox.h"

#include <VarnelUI/UI/Constants.h>

#include <FormatHelper/FormatHelperQt.h>

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>

namespace Zantro::Varnel {

namespace {

using PictureUtil::FormatHelper;

enum Role
{
    NameRole = Qt::UserRole + 1,
    ExtensionsRole,
    TransparencyRole,
    MetadataRole,
    OptionsRole,
};

// The preferred formats come first, in their own order; the others follow by name.
struct PreferredOrder
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        const auto& preferred = VarnelUI::Constants::SAVE_FORMATS;
        const auto rank = [&](const std::string& name) {
            return std::size_t(std::find(preferred.begin(), preferred.end(), name) - preferred.begin());
        };
        const std::size_t rankA = rank(a);
        const std::size_t rankB = rank(b);
        if (rankA != rankB)
            return rankA < rankB;
        return rankA == preferred.size() && a < b;
    }
};

QString ItemText(const QString& name, const QString& extensions)
{
    return QStringLiteral("%1 (%2)").arg(name, extensions);
}

class FormatDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        QPen pen = painter->pen();
        pen.setColor(Qt::white);
        painter->setPen(pen);
        const QRect rect = option.rect;
        if (index.flags() & Qt::ItemIsSelectable) {
            const QString text =
                ItemText(index.data(Qt::DisplayRole).toString(), index.data(ExtensionsRole).toString());
            const int width = painter->fontMetrics().horizontalAdvance(text);
            painter->drawText(QRect(rect.x() + 5, rect.y(), width + rect.width(), rect.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            const int middle = rect.y() + rect.height() / 2;
            painter->drawLine(rect.left(), middle, rect.left() + rect.width(), middle);
        }
    }
};

} // namespace

FormatComboBox::FormatComboBox(QWidget* parent) : QComboBox(parent)
{
    std::map<std::string, const FormatHelper::FormatRecord*, PreferredOrder> formats;
    for (const auto& [name, record] : FormatHelper::Formats())
        if (!record.hidden)
            formats.emplace(name, &record);

    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (const auto& [name, record] : formats) {
        const QString text = QString::fromStdString(name);
        const QString extensions = PictureUtil::FormatHelperQt::GetSupportedFormatExtensionsForGroup(name, ";");
        const int index = count();
        addItem(text);
        setItemData(index, text, NameRole);
        setItemData(index, extensions, ExtensionsRole);
        setItemData(index, record->supportsTransparency, TransparencyRole);
        setItemData(index, record->supportsMetadata, MetadataRole);
        setItemData(index, !record->options.empty(), OptionsRole);
        widest = std::max(widest, metrics.horizontalAdvance(ItemText(text, extensions)));
    }
    insertSeparator(int(VarnelUI::Constants::SAVE_FORMATS.size()));
    setItemDelegate(new FormatDelegate(this));
    view()->setMinimumWidth(widest + 10);
    view()->setMaximumWidth(widest + 10);
}

FormatComboBox::~FormatComboBox() = default;

QString FormatComboBox::GetCurrentFormatName() const
{
    return currentData(NameRole).toString();
}

const FormatHelper::FormatDescription& FormatComboBox::GetCurrentFormatDescription() const
{
    return FormatHelper::GetFormatDescription(GetCurrentFormatName().toStdString(), true);
}

std::string FormatComboBox::GetCurrentCodec() const
{
    return GetCurrentFormatDescription().second.codecId;
}

std::string FormatComboBox::GetFormatNameForCodec(const std::string& codec) const
{
    return FormatHelper::GetFormatDescriptionForCodec(codec, true).first;
}

bool FormatComboBox::CodecSupportsTransparency(const std::string& codec) const
{
    return FormatHelper::GetFormatDescriptionForCodec(codec, true).second.supportsTransparency;
}

QString FormatComboBox::GetExtensionForSuffix(const QString& suffix) const
{
    const auto& extensions = GetCurrentFormatDescription().second.extensions;
    const std::string lower = suffix.toLower().toStdString();
    if (std::find(extensions.begin(), extensions.end(), lower) != extensions.end())
        return suffix;
    return extensions.empty() ? QString() : QString::fromStdString(extensions.front());
}

bool FormatComboBox::IsProjectFormat() const
{
    return GetCurrentFormatName().toStdString() == FormatHelper::FORMAT_PROJECT;
}

void FormatComboBox::SelectFormatForExtension(const QString& extension)
{
    if (extension.isEmpty())
        return;
    const QString name = QString::fromStdString(FormatHelper::GetFormatNameForExtension(extension.toStdString()));
    int index = name.isEmpty() ? -1 : findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = findData(QString::fromStdString(FormatHelper::FORMAT_JPEG), NameRole);
    setCurrentIndex(index);
}

bool FormatComboBox::CurrentFormatHasOptions() const
{
    return currentData(OptionsRole).toBool();
}

bool FormatComboBox::CurrentFormatSupportsMetadata() const
{
    return currentData(MetadataRole).toBool();
}

bool FormatComboBox::CurrentFormatSupportsTransparency() const
{
    return currentData(TransparencyRole).toBool();
}

} // namespace Zantro::Varnel
