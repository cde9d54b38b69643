/*
 * Offers the installed font families in a grouped list of recent, popular and other fonts, and
 * supplies the sizes of the chosen one. LoadFontsAsync scans the fonts on a worker, and Complete
 * then fills the box on the GUI side. A choice goes through OnFontFamilyChanged, which puts the
 * family at the front of the recent list, and SelectFamily, which finds its neighbours, rebuilds
 * the list and emits updateFontSizes. Search mode makes the box editable for a while, and a
 * validator turns unknown text back into the earlier family. The recent list is loaded in the
 * constructor and saved in the destructor.
 */
#include "FontFamilyCombobox.h"

#include "TextToolConstants.h"

#include <VarnelUtil/Utils/FontsLoader/FontsLoader.h>
#include <VarnelUtil/Utils/StyleProvider.h>

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <ZQtUtil/AsyncService.h>

#include <glog/logging.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace Zantro::Varnel::VarnelText {

namespace {

// Marks the list's first header with true and later headers with false. Separators carry no value
// for it. The delegate reads it as a plain flag, not as an icon.
constexpr int HEADER_ROLE = Qt::DecorationRole;
// Shared by every family box: the pop-ups have one fixed width.
int g_popupWidth = 0;

// Tells three kinds of row apart by their data: enabled rows are families, disabled rows with text
// are headers, and disabled rows without text are separator lines. HeaderRow creates the last two
// kinds and must keep to this scheme.
class FontFamilyDelegate : public QStyledItemDelegate
{
public:
    FontFamilyDelegate(int names, int samples, QObject* parent)
        : QStyledItemDelegate(parent), nameWidth(names), sampleWidth(samples)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect row = option.rect;
        if (index.flags() & Qt::ItemIsEnabled) {
            QStyledItemDelegate::paint(painter, option, index);
            const QString family = index.data(Qt::DisplayRole).toString();
            painter->setFont(QFont(family, painter->font().pointSize()));
            // Samples start in one column behind the widest name. With a name width of 200 and a
            // sample width of 300, the sample's cell runs from 215 to 535, inside the pop-up width
            // of 550 that Complete sets.
            painter->drawText(QRect(row.left() + 5 + nameWidth + 10, row.top(), sampleWidth + 20, row.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, FontSampleText);
        } else {
            painter->save();
            const QVariant text = index.data(Qt::DisplayRole);
            if (!text.isValid()) {
                painter->setPen(QColor(FontSeparatorColor));
                painter->drawLine(row.left(), row.top() + row.height() / 2, row.right(), row.top() + row.height() / 2);
            } else {
                QFont font = painter->font();
                font.setBold(true);
                font.setFamily(FontHeaderFamily);
                font.setPixelSize(12);
                painter->setFont(font);
                painter->setPen(QColor(FontHeaderColor));
                const int offset = index.data(HEADER_ROLE).toBool() ? 12 : 8;
                painter->drawText(QRectF(row.left() + 5, row.top() + offset, row.width(), row.height()),
                                  text.toString(), QTextOption());
            }
            painter->restore();
        }
        painter->restore();
    }

    // The first header is 30 high to fit its larger text offset, and a separator is 11 high. Later
    // headers and families take the standard size. The width of 0 does no harm because the view's
    // width is fixed.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!(index.flags() & Qt::ItemIsEnabled)) {
            if (index.data(HEADER_ROLE).toBool())
                return QSize(0, 30);
            if (!index.data(Qt::DisplayRole).isValid())
                return QSize(0, 11);
        }
        return QStyledItemDelegate::sizeHint(option, index);
    }

private:
    int nameWidth;
    int sampleWidth;
};

// Null text makes a separator: the item is created without display data, which the delegate checks
// for. Clearing the enabled flag keeps the row from being chosen and also tells the delegate that
// it is not a family.
QListWidgetItem* HeaderRow(const QString& text, bool first)
{
    auto* item = text.isNull() ? new QListWidgetItem() : new QListWidgetItem(text);
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    if (!text.isNull())
        item->setData(HEADER_ROLE, first);
    return item;
}

// The scan, off the GUI thread: it touches no widget.
void Scan(FontFamilyCombobox::InitData& data)
{
    LoadPathForFonts();
    const QFontDatabase database;
    data.families = FontFamilyCombobox::ShownFamilies(
        database.families(QFontDatabase::Any), [&database](const QString& family) { return database.styles(family); });
    // Families start in group 1, the others, and popular ones are moved to group 0 below. Only the
    // group changes, not the position, so entries keep the order of the family list.
    for (const QString& family : data.families)
        data.entries.push_back({1, family, FamilySizes(family)});
    for (const QString& popular : PopularFontFamilies) {
        auto entry = std::find_if(data.entries.begin(), data.entries.end(),
                                  [&](const FontFamilyCombobox::FontEntry& e) { return e.family == popular; });
        if (entry != data.entries.end())
            entry->group = 0;
    }
    const QFontMetrics names(data.font);
    // Measures the widest name and the widest sample, the sample in the family's own font, because
    // the delegate's columns and the pop-up width are derived from them.
    for (const FontFamilyCombobox::FontEntry& entry : data.entries) {
        data.maxNameWidth = std::max(data.maxNameWidth, names.horizontalAdvance(entry.family));
        const QFontMetrics sample(QFont(entry.family, data.font.pointSize()));
        data.maxSampleWidth = std::max(data.maxSampleWidth, sample.horizontalAdvance(FontSampleText));
    }
}

} // namespace

// Returns an empty set for a family without styles. Otherwise it merges the sizes of the styles,
// keeps 10 to 9999 and adds three large ones: 8, 10, 12 and 72 become 10, 12, 72, 96, 120 and 144.
std::set<int> FamilySizes(const QString& family)
{
    QFontDatabase database;
    std::set<int> result;
    const QStringList styles = database.styles(family);
    if (styles.isEmpty())
        return result;
    for (const QString& style : styles)
        for (int size : database.smoothSizes(family, style))
            if (size >= 10 && size <= 9999)
                result.insert(size);
    result.insert({96, 120, 144});
    return result;
}

FontFamilyCombobox::FontValidator::FontValidator(const QStringList& names, QObject* parent)
    : QValidator(parent), families(names), fallback(names.isEmpty() ? QString() : names.front())
{}

// Unknown text is Intermediate rather than Invalid, because Invalid would make the line edit
// reject the keystrokes of a half-typed name.
QValidator::State FontFamilyCombobox::FontValidator::validate(QString& input, int&) const
{
    return families.contains(input) ? Acceptable : Intermediate;
}

// The line edit calls this when editing ends on text that is not acceptable. The fallback is the
// first family until OnSearchModeChanged sets it to the current one.
void FontFamilyCombobox::FontValidator::fixup(QString& input) const
{
    if (!families.contains(input))
        input = fallback;
}

FontFamilyCombobox::FontFamilyCombobox(QWidget* parent)
    : QComboBox(parent), recent(DefaultRecentFonts.begin(), DefaultRecentFonts.end()),
      service(std::make_unique<Util::AsyncService>())
{
    clearButton = new QToolButton(this);
    clearButton->setObjectName(QStringLiteral("clearBtn"));
    clearButton->hide();
    LoadSettings();
    // Connected before an outside user can connect, so the recent list, the neighbours and the
    // sizes are up to date when other slots for the same signal run.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnFontFamilyChanged(itemText(index)); });
    connect(clearButton.data(), &QToolButton::clicked, this, [this] {
        if (isEditable())
            clearEditText();
    });
}

FontFamilyCombobox::~FontFamilyCombobox()
{
    SaveSettings();
    // Waits for a scan still running; its completion is dropped with this box.
    service.reset();
    // The base still holds the list's model while it is destroyed.
    if (listWidget)
        listWidget.release()->deleteLater();
}

// Starts the scan and returns at once. The shared data is kept alive by both lambdas: the worker
// fills it, and the completion reads it afterwards. A failed scan is logged, but Complete and
// onLoaded still run with whatever was gathered.
void FontFamilyCombobox::LoadFontsAsync(std::function<void()> onLoaded)
{
    auto data = std::make_shared<InitData>();
    // The font is read here because the scan must not touch a widget.
    data->font = view()->font();
    service->Post([data](Util::AsyncService::Progress&) { Scan(*data); })
        .Then(this,
              [this, data, onLoaded = std::move(onLoaded)](std::exception_ptr error) {
                  if (error) {
                      try {
                          std::rethrow_exception(error);
                      } catch (const std::exception& e) {
                          LOG(ERROR) << "The font list is incomplete: " << e.what();
                      } catch (...) {
                          LOG(ERROR) << "The font list is incomplete";
                      }
                  }
                  Complete(*data, onLoaded);
              })
        .Start();
}

void FontFamilyCombobox::Complete(const InitData& data, const std::function<void()>& onLoaded)
{
    entries = data.entries;
    // Recent families the machine does not have leave the list.
    std::vector<QString> kept;
    for (const QString& name : recent)
        if (std::any_of(entries.begin(), entries.end(), [&](const FontEntry& e) { return e.family == name; }))
            kept.push_back(name);
    recent = kept;
    // With no recent family left, the first family outside the popular group takes the place, so
    // the list has something to select.
    if (recent.empty()) {
        auto other = std::find_if(entries.begin(), entries.end(), [](const FontEntry& e) { return e.group == 1; });
        if (other != entries.end())
            recent.push_back(other->family);
    }
    validator = new FontValidator(data.families, this);
    // The front of the recent list is the family used last. In the rebuilt list it sits in row 1,
    // just below the header, and row 1 is also where an unsuccessful search ends up.
    SelectFamily(recent.empty() ? QString() : recent.front(), true);
    bool ok = false;
    const int visible = StyleProvider::Option(StyleProvider::MaxVisibleFontsItems).toInt(&ok);
    if (ok && visible > 0)
        setMaxVisibleItems(visible);
    setItemDelegate(new FontFamilyDelegate(data.maxNameWidth, data.maxSampleWidth, this));
    g_popupWidth = data.maxNameWidth + data.maxSampleWidth + 50;
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view()->setMinimumWidth(g_popupWidth);
    view()->setMaximumWidth(g_popupWidth);
    if (onLoaded)
        onLoaded();
}

// Builds a new list from recent and entries and keeps the current family selected. Families in the
// recent group are left out of the lower groups, so a name has one row and findText is
// unambiguous. With three recent families, row 0 is the header, rows 1 to 3 the families and row 4
// a separator.
void FontFamilyCombobox::Rebuild()
{
    const QString current = currentText();
    auto list = std::make_unique<QListWidget>();
    const auto isRecent = [this](const QString& family) {
        return std::find(recent.begin(), recent.end(), family) != recent.end();
    };
    list->addItem(HeaderRow(tr(FontGroupNames[0].c_str()), true));
    for (const QString& family : recent)
        list->addItem(family);
    list->addItem(HeaderRow(QString(), false));
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const FontEntry& e) { return e.group == 0 && !isRecent(e.family); })) {
        list->addItem(HeaderRow(tr(FontGroupNames[1].c_str()), false));
        for (const FontEntry& entry : entries)
            if (entry.group == 0 && !isRecent(entry.family))
                list->addItem(entry.family);
        list->addItem(HeaderRow(QString(), false));
    }
    list->addItem(HeaderRow(tr(FontGroupNames[2].c_str()), false));
    for (const FontEntry& entry : entries)
        if (entry.group == 1 && !isRecent(entry.family))
            list->addItem(entry.family);
    {
        // Changing the model resets the current index. Blocked, this is not taken for a choice,
        // which would lead back here through OnFontFamilyChanged.
        const QSignalBlocker blocker(this);
        setModel(list->model());
        const int row = findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Row 0 is a header and -1 means not found; both lead to row 1.
        setCurrentIndex(row < 1 ? 1 : row);
    }
    // The old list's model may still be referenced by a pending paint: deleted later.
    if (listWidget)
        listWidget.release()->deleteLater();
    listWidget = std::move(list);
}

// Looks up the family's sizes and announces them. With rebuild set, it first records the
// neighbours and renews the list. The neighbours come from entries, not from the shown list, where
// a choice jumps to the top: with A, B and C, choosing B gives A and C for Up and Down.
void FontFamilyCombobox::SelectFamily(const QString& family, bool rebuild)
{
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const FontEntry& e) { return e.family == family; });
    if (rebuild) {
        previousFamily.clear();
        nextFamily.clear();
        if (entry != entries.end()) {
            if (entry != entries.begin())
                previousFamily = std::prev(entry)->family;
            if (std::next(entry) != entries.end())
                nextFamily = std::next(entry)->family;
        }
        {
            // The family is selected in the old list first, because Rebuild takes the name to keep
            // from currentText().
            const QSignalBlocker blocker(this);
            const int row = findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
            setCurrentIndex(row < 1 ? 1 : row);
        }
        Rebuild();
    }
    // A family missing from entries still gets three sizes to choose from.
    sizes = entry != entries.end() ? entry->sizes : std::set<int>{96, 120, 144};
    emit updateFontSizes();
}

// Moves the family to the front without duplicates and drops the oldest beyond RECENT_COUNT.
// Pushing B onto A, B, C gives B, A, C.
std::vector<QString> FontFamilyCombobox::PushRecent(std::vector<QString> list, const QString& family)
{
    list.erase(std::remove(list.begin(), list.end(), family), list.end());
    list.insert(list.begin(), family);
    if (list.size() > RECENT_COUNT)
        list.resize(RECENT_COUNT);
    return list;
}

void FontFamilyCombobox::OnFontFamilyChanged(const QString& family)
{
    if (family.isEmpty())
        return;
    recent = PushRecent(recent, family);
    SelectFamily(family, true);
}

// Cuts a bracketed suffix at the end of the name, so "Name [Maker]" becomes "Name". Brackets
// elsewhere in the name stay.
QString FontFamilyCombobox::WithoutFoundry(const QString& name)
{
    static const QRegularExpression foundry(QStringLiteral(" \\[[^\\]]*\\]$"));
    return QString(name).remove(foundry);
}

// Merges families that differ only in the bracketed foundry. If "F [a]" and "F [b]" have the same
// styles, a single "F" is shown; if their styles differ, both full names are shown. A lone "F [a]"
// is shown as "F".
QStringList FontFamilyCombobox::ShownFamilies(const QStringList& families,
                                              const std::function<QStringList(const QString&)>& styles)
{
    QStringList shown;
    for (const QString& family : families) {
        const QString plain = WithoutFoundry(family);
        if (plain == family) {
            shown.append(family);
            continue;
        }
        // The plain name is already listed, either as a family of its own or through an earlier
        // twin.
        if (shown.contains(plain))
            continue;
        QStringList twins;
        for (const QString& other : families)
            if (WithoutFoundry(other) == plain)
                twins.append(other);
        const auto styleSet = [&styles](const QString& name) {
            const QStringList list = styles(name);
            return QSet<QString>(list.begin(), list.end());
        };
        const QSet<QString> first = styleSet(twins.front());
        const bool same =
            std::all_of(twins.begin(), twins.end(), [&](const QString& twin) { return styleSet(twin) == first; });
        if (same) {
            shown.append(plain);
        } else if (!shown.contains(family)) {
            for (const QString& twin : twins)
                shown.append(twin);
        }
    }
    return shown;
}

// Selects a family by exact name, then by the name without its foundry. If neither is listed, the
// box keeps its choice.
void FontFamilyCombobox::SetCurrentFamily(const std::string& family)
{
    int row = findText(QString::fromStdString(family), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A record written while the list named the foundry.
    if (row < 0)
        row = findText(WithoutFoundry(QString::fromStdString(family)), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0 || row == currentIndex())
        return;
    setCurrentIndex(row);
    // A caller showing a record blocks this box's signals: the choice's own follow-up (the recent
    // list, the neighbours for Up and Down, the rebuilt list) then runs here.
    if (signalsBlocked())
        OnFontFamilyChanged(currentText());
    // Goes by the text and not by the row, since the rebuild may have moved the family to the top.
    SelectFamily(currentText(), false);
}

const std::set<int>& FontFamilyCombobox::GetFontSizes() const
{
    return sizes;
}

const std::vector<QString>& FontFamilyCombobox::GetRecentFamilies() const
{
    return recent;
}

// An empty name means there is no neighbour on that side. Otherwise the index change counts as a
// normal choice, which also works out the next neighbours.
void FontFamilyCombobox::StepTo(const QString& family)
{
    if (family.isEmpty())
        return;
    const int row = findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0)
        setCurrentIndex(row);
}

bool FontFamilyCombobox::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Escape leaves the search and still reaches the combo box, which hands it on to the panel.
        if (key == Qt::Key_Escape) {
            if (isEditable())
                emit exitSearchMode();
            break;
        }
        // Up and Down are handled here, ahead of QComboBox, which would walk the shown rows. They
        // are consumed even at either end of the family list.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            StepTo(key == Qt::Key_Up ? previousFamily : nextFamily);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (isEditable())
            emit exitSearchMode();
        break;
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (delta != 0) {
            // Turning the wheel forward gives a positive delta and goes to the previous family.
            // The event counts as handled, so the base class does not step a second time.
            StepTo(delta > 0 ? previousFamily : nextFamily);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QComboBox::event(e);
}

// The group titles come from tr(), so the list has to be rebuilt in the new language. Before the
// first load there is no list to rebuild.
void FontFamilyCombobox::changeEvent(QEvent* e)
{
    QComboBox::changeEvent(e);
    if (e->type() == QEvent::LanguageChange && listWidget)
        Rebuild();
}

void FontFamilyCombobox::OnSearchModeChanged(bool on)
{
    // Turning editing on creates a new line edit, so its style, validator and connection are set
    // up again below for each search.
    setEditable(on);
    if (!on) {
        clearButton->hide();
        setFocusPolicy(Qt::WheelFocus);
        return;
    }
    QLineEdit* edit = lineEdit();
    edit->setStyleSheet(QStringLiteral("QLineEdit{}"));
    if (validator) {
        // Taken before the text is cleared at the end. If the search ends on an unknown name,
        // fixup brings back the family that was current when it began.
        validator->fallback = currentText();
        edit->setValidator(validator);
    }
    connect(edit, &QLineEdit::editingFinished, this, &FontFamilyCombobox::OnExitSearchMode, Qt::UniqueConnection);
    clearButton->show();
    clearButton->move(width() - clearButton->width(), height() - clearButton->height());
    QCompleter* completer = this->completer();
    if (completer) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->popup()->setObjectName(QStringLiteral("fontFamilyCompleter"));
        QScrollBar* bar = completer->popup()->verticalScrollBar();
        bar->setObjectName(QStringLiteral("fontFamilyCompleterScrollBar"));
        // The bar got its object name after it was created. Polishing it again lets style sheet
        // rules for that name take effect.
        style()->unpolish(bar);
        style()->polish(bar);
        completer->popup()->setItemDelegate(itemDelegate());
        completer->popup()->setMinimumWidth(g_popupWidth);
        completer->popup()->setMaximumWidth(g_popupWidth);
    }
    clearEditText();
    setFocus(Qt::OtherFocusReason);
}

// The end of editing and the loss of focus can both report the same exit. Once the first report
// has made the box non-editable, the check stops the second.
void FontFamilyCombobox::OnExitSearchMode()
{
    if (isEditable())
        emit exitSearchMode();
}

std::string FontFamilyCombobox::Key() const
{
    return PictureUtil::Settings::Name(LastUsedFontsKey, IRestorable::VALUE, className(this));
}

// Without a settings manager or a stored value, the default recent families stay. Stored families
// that are no longer installed are removed later, in Complete.
void FontFamilyCombobox::LoadSettings()
{
    if (!settingsManager)
        return;
    const QString stored = QString::fromStdString(settingsManager->GetString(Key(), std::string()));
    if (stored.isEmpty())
        return;
    const QStringList names = stored.split(';', Qt::KeepEmptyParts, Qt::CaseSensitive);
    recent.assign(names.begin(), names.end());
    if (recent.empty())
        recent.assign(DefaultRecentFonts.begin(), DefaultRecentFonts.end());
}

// Names are joined with semicolons, most recent first, so B and A are stored as "B;A".
// LoadSettings splits at the same character, so the order survives.
void FontFamilyCombobox::SaveSettings() const
{
    if (!settingsManager)
        return;
    QStringList names;
    for (const QString& name : recent)
        names << name;
    settingsManager->SetString(Key(), names.join(';').toStdString());
}

} // namespace Zantro::Varnel::VarnelText
