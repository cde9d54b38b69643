/*
 * Fills a combo box with the formats that are not hidden: the preferred ones, a separator, then
 * the rest by name. Each item's text is the bare name, which SelectFormatForExtension searches
 * for, while its extensions and abilities sit in extra roles. FormatDelegate joins name and
 * extensions when it draws the popup. The getters read the current item's roles or look its name
 * up in FormatHelper.
 */
#include "FormatComboBox.h"

#include <VarnelUI/UI/Constants.h>

#include <FormatHelper/FormatHelperQt.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>

namespace Zantro::Varnel {

namespace {

using PictureUtil::FormatHelper;

// Starts after Qt::UserRole, which currentData and findData use by default.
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
        // A name outside the list gets the list's size as its rank: with three preferred formats
        // they rank 0 to 2 and all others 3.
        const auto rank = [&](const std::string& name) {
            return std::size_t(std::find(preferred.begin(), preferred.end(), name) - preferred.begin());
        };
        const std::size_t rankA = rank(a);
        const std::size_t rankB = rank(b);
        if (rankA != rankB)
            return rankA < rankB;
        // Equal ranks below the size mean the same name, so neither comes first; the map needs
        // this to tell equal keys.
        return rankA == preferred.size() && a < b;
    }
};

// Left of an item's text and at both ends of the separator.
constexpr int TEXT_MARGIN = 5;

// Used both for measuring and for drawing, so the popup's width fits what is painted; for example
// "JPEG (jpg;jpeg)".
QString ItemText(const QString& name, const QString& extensions)
{
    return QStringLiteral("%1 (%2)").arg(name, extensions);
}

class FormatDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The item's own text is the name alone: the background is the style's, the text is the name
    // with its extensions, in the palette's colour so that it reads on any theme.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem background(option);
        initStyleOption(&background, index);
        const bool selected = background.state & QStyle::State_Selected;
        // Must follow initStyleOption, which fills in the name; otherwise the style would draw it
        // beneath the text painted below.
        background.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        // The view uses the same painter for its other rows, so the pen is put back afterwards.
        painter->save();
        const QRect rect = option.rect;
        // QComboBox makes its separator row unselectable, which is how it is told from a format
        // here.
        if (index.flags() & Qt::ItemIsSelectable) {
            painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
            const QString text =
                ItemText(index.data(Qt::DisplayRole).toString(), index.data(ExtensionsRole).toString());
            painter->drawText(rect.adjusted(TEXT_MARGIN, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else {
            painter->setPen(option.palette.color(QPalette::Mid));
            const int middle = rect.y() + rect.height() / 2;
            painter->drawLine(rect.left() + TEXT_MARGIN, middle, rect.right() - TEXT_MARGIN, middle);
        }
        painter->restore();
    }
};

} // namespace

FormatComboBox::FormatComboBox(QWidget* parent) : QComboBox(parent)
{
    // The map sorts the formats and keeps only pointers to their records, which must stay valid
    // until the items are filled.
    std::map<std::string, const FormatHelper::FormatRecord*, PreferredOrder> formats;
    for (const auto& [name, record] : FormatHelper::Formats())
        if (!record.hidden)
            formats.emplace(name, &record);

    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (const auto& [name, record] : formats) {
        const QString text = QString::fromStdString(name);
        const QString extensions = PictureUtil::FormatHelperQt::GetSupportedFormatExtensionsForGroup(name, ";");
        // Taken before addItem, the count is the index of the new item.
        const int index = count();
        addItem(text);
        setItemData(index, text, NameRole);
        setItemData(index, extensions, ExtensionsRole);
        setItemData(index, record->supportsTransparency, TransparencyRole);
        setItemData(index, record->supportsMetadata, MetadataRole);
        setItemData(index, !record->options.empty(), OptionsRole);
        widest = std::max(widest, metrics.horizontalAdvance(ItemText(text, extensions)));
    }
    // Relies on each preferred format having an item above; with one fewer, the separator would
    // land a row too low, among the others.
    insertSeparator(int(VarnelUI::Constants::SAVE_FORMATS.size()));
    setItemDelegate(new FormatDelegate(this));
    // The widest text fits whole, beside the view's frame and a scroll bar.
    const int width = widest + 2 * TEXT_MARGIN + 2 * view()->frameWidth() +
                      view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
    // Equal limits fix the popup's width, however narrow the combo box itself is.
    view()->setMinimumWidth(width);
    view()->setMaximumWidth(width);
}

FormatComboBox::~FormatComboBox() = default;

// Empty when nothing is selected.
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

// A suffix the format knows is returned in the caller's spelling: if it lists jpg and jpeg, "JPEG"
// stays "JPEG", while "png" gives the first entry, "jpg".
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

// An empty extension leaves the selection as it is; one that leads to no item selects JPEG.
void FormatComboBox::SelectFormatForExtension(const QString& extension)
{
    if (extension.isEmpty())
        return;
    const QString name = QString::fromStdString(FormatHelper::GetFormatNameForExtension(extension.toStdString()));
    // The search is by item text, so a format that is hidden from the list gives -1 as well.
    int index = name.isEmpty() ? -1 : findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = findData(QString::fromStdString(FormatHelper::FORMAT_JPEG), NameRole);
    setCurrentIndex(index);
}

// With nothing selected the role's value is invalid and reads as false, as in the two methods
// below.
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
