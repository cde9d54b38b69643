// The border catalogue read into the list model (merge and priority rules, malformed documents,
// the built-in nine), the thumbnails, the list delegate's buttons and heights, and the plug-in's
// registration.
#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/Models/BorderPreview.h>
#include <VarnelBorder/Models/IItemControlsProvider.h>
#include <VarnelBorder/Models/IItemInfoProvider.h>
#include <VarnelBorder/Models/ModelBorder.h>
#include <VarnelBorder/PhotoPlugin.h>
#include <VarnelBorder/UI/BorderDelegate.h>
#include <VarnelBorder/UI/BorderWidget.h>

#include <VarnelUtil/Workspace/tests/PanelRegistrationCheck.h>

#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <ConfStore/BaseConfig.h>
#include <PictureCore/BorderInfo.h>
#include <PictureUtilInt/SerializerString.h>

#include <QApplication>
#include <QCursor>
#include <QListView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelBorder::Test {
namespace {

using Controls = std::vector<IItemControlsProvider::ControlItem>;

std::vector<std::string> Names(const Controls& controls)
{
    std::vector<std::string> names;
    for (const auto& control : controls)
        names.push_back(control.name);
    return names;
}

// The row must exist, because the provider is dereferenced unchecked. The reference is used after
// the temporary QVariant is gone, so the list has to belong to the model and must not be used once
// the model is destroyed.
const Controls& ControlsOf(const ModelBorder& model, int row)
{
    return model.index(row, 0)
        .data(ModelBorder::RoleControlsProvider)
        .value<IItemControlsProvider::Ptr>()
        ->GetControls();
}

// Gives the record that is applied, not the one the thumbnail is drawn from; GetPreviewInfo()
// answers that one. The row must exist here as well.
const PictureCore::BorderInfo& InfoOf(const ModelBorder& model, int row)
{
    const IItemInfoProvider* provider =
        model.index(row, 0).data(ModelBorder::RoleInfoProvider).value<IItemInfoProvider::Ptr>();
    return provider->GetInfo();
}

const char* const ENTRY = R"({"Info": {"name": "BorderInfo", "data": {"BorderShape": "Rect", "PresetID": "Rect"}}})";

// Builds a catalogue of one entry. `defaults` is the JSON array of controls shared by the list,
// `entrySettings` the JSON object of the entry's own settings.
std::string Document(const std::string& defaults, const std::string& entrySettings)
{
    std::string entry = ENTRY;
    // The last character of ENTRY is the entry's closing brace, so inserting before it makes
    // "settings" a sibling of "Info". An empty string leaves the key out altogether, which differs
    // from an empty object.
    if (!entrySettings.empty())
        entry.insert(entry.size() - 1, ", \"settings\": " + entrySettings);
    return R"({"settings": {"controls": )" + defaults + R"(}, "items": [)" + entry + "]}";
}

class ModelTest : public ::testing::Test
{
protected:
    void Read(const std::string& text) { model.Deserialize(PictureUtil::SerializerString::Create(text)); }

    // Declared before the model, which is given its address: members are built in this order and
    // destroyed in reverse, so the preview outlives the model.
    BorderPreview preview;
    ModelBorder model{&preview};
};

TEST_F(ModelTest, EntriesMergeTheirControlsIntoTheDefaultsAndOrderThemByPriority)
{
    // Control a carries a title and a minimum so that the check after the loop can tell a replaced
    // control from a merged one.
    const std::string abc =
        R"([{"name": "a", "title": "A", "min": {"ui": 3, "core": 0.3}}, {"name": "b"}, {"name": "c"}])";
    // Controls named in "priority" come first, in that order, and the others keep their places
    // behind them: "b  a" turns a, b, c into b, a, c, and the empty word between the two blanks
    // matches nothing. Hiding a fills its slot with the last control, so a, b, c becomes c, b and
    // not b, c.
    const struct
    {
        const char* name;
        std::string defaults;
        std::string settings;
        std::vector<std::string> order;
    } cases[] = {
        {"no settings", abc, "", {"a", "b", "c"}},
        {"priority b then a, two blanks between", abc, R"({"priority": "b  a"})", {"b", "a", "c"}},
        {"priority naming nothing there", R"([{"name": "a"}, {"name": "b"}])", R"({"priority": "zz"})", {"a", "b"}},
        {"empty priority", abc, R"({"priority": ""})", {"a", "b", "c"}},
        {"a hidden entry control swaps the last one in",
         abc,
         R"({"controls": [{"name": "a", "visible": false}]})",
         {"c", "b"}},
        {"a hidden default is no default", R"([{"name": "a", "visible": false}, {"name": "b"}])", "", {"b"}},
        {"a new control is appended", abc, R"({"controls": [{"name": "d"}]})", {"a", "b", "c", "d"}},
        {"a hidden unknown control changes nothing",
         abc,
         R"({"controls": [{"name": "d", "visible": false}]})",
         {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBorder fresh(&preview);
        fresh.Deserialize(PictureUtil::SerializerString::Create(Document(c.defaults, c.settings)));
        ASSERT_EQ(fresh.rowCount(), 1);
        EXPECT_EQ(Names(ControlsOf(fresh, 0)), c.order);
    }
    // Replacing a default resets what the entry leaves out to the control defaults.
    Read(Document(abc, R"({"controls": [{"name": "a", "line": {"after": true}}]})"));
    // The entry names only a and its line, so the title "A" and the minimum 3 / 0.3 of the default
    // are gone rather than inherited. The replacement keeps the slot of the control it replaces,
    // which is why it is still in front.
    const auto& a = ControlsOf(model, 0).front();
    EXPECT_EQ(a.title, "");
    EXPECT_EQ(a.uiMin, 0);
    EXPECT_EQ(a.coreMin, 0.0);
    EXPECT_EQ(a.uiMax, 100);
    EXPECT_EQ(a.coreMax, 1.0);
    EXPECT_EQ(a.lineFlags, int(IItemControlsProvider::LineAfter));
}

TEST_F(ModelTest, MalformedDocumentsGiveAUsableList)
{
    // Builds 3000 entries and 5000 controls, enough to reach both limits checked below: ITEMS_MAX
    // rows in the list and 64 controls in a row. The comma goes before each element except the
    // first, since JSON allows none at the end.
    const std::string huge = [] {
        std::string items;
        for (int i = 0; i < 3000; ++i)
            items += std::string(i ? "," : "") + ENTRY;
        std::string controls;
        for (int i = 0; i < 5000; ++i)
            controls += std::string(i ? "," : "") + "{\"name\": \"slider" + std::to_string(i) + "\"}";
        return R"({"settings": {"controls": [)" + controls + R"(]}, "items": [)" + items + "]}";
    }();
    // `rows` is how many entries survive. Unknown values inside a description still give a row,
    // while a description that is no object ends the reading: in the case with three entries the
    // one before it stays and the one after it is never reached.
    const struct
    {
        const char* name;
        std::string text;
        int rows;
    } cases[] = {
        {"the config wrapper kept", R"({"config": {"items": [)" + std::string(ENTRY) + "]}}", 0},
        {"no items", R"({"settings": {}})", 0},
        {"an entry without a border", R"({"items": [{"PreviewInfo": {}}, )" + std::string(ENTRY) + "]}", 2},
        {"an unknown border shape", R"({"items": [{"Info": {"name": "BorderInfo", "data": {"BorderShape": "Star"}}}]})",
         1},
        {"type 99, a negative width and a radius past any range",
         R"({"items": [{"Info": {"name": "BorderInfo", "data": {"renderingType": 99, "Width": -4, "Radius": 1e308}}}]})",
         1},
        {"wrong types", R"({"settings": {"controls": 5}, "items": [{"Info": 7}, {"Info": {"name": 3, "data": []}}]})",
         0},
        // The engine refuses a description that is no object: reading stops there.
        {"a description of the wrong type", R"({"items": [)" + std::string(ENTRY) + R"(, {"Info": 7}, )" + ENTRY + "]}",
         1},
        // NaN is no JSON: the document is refused whole.
        {"not JSON", R"({"items": [{"Info": {"name": "BorderInfo", "data": {"Width": NaN}}}]})", 0},
        {"huge arrays", huge, int(ModelBorder::ITEMS_MAX)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBorder fresh(&preview);
        // An invalid index sets the size for the whole list and not for one row. It is set ahead
        // of the read, so rows that survive a failed read have a thumbnail size too.
        fresh.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
        try {
            fresh.Deserialize(PictureUtil::SerializerString::Create(c.text));
        } catch (const std::exception& error) {
            // The reader's own exception is ConfStore's to report; what was read stays usable.
            SUCCEED() << error.what();
        }
        // Checked after a throw as well: a failed read must leave exactly the rows that were
        // finished before it.
        ASSERT_EQ(fresh.rowCount(), c.rows);
        // At most three rows are examined, since each one draws a thumbnail and the huge list has
        // ITEMS_MAX of them. The minimum also covers the cases that leave no row.
        for (int row = 0; row < std::min(fresh.rowCount(), 3); ++row) {
            const PictureCore::BorderInfo& info = InfoOf(fresh, row);
            // The styles run from 0 to 8, so the 99 in the table has to be brought into that range
            // before a painter is chosen by it, and the width of -4 must not come through
            // negative.
            EXPECT_GE(info.renderingType, 0);
            EXPECT_LE(info.renderingType, 8);
            EXPECT_GE(info.width, 0.0);
            EXPECT_FALSE(fresh.index(row, 0).data(ModelBorder::RoleIcon).value<QIcon>().isNull());
            EXPECT_LE(ControlsOf(fresh, row).size(), std::size_t(64));
        }
    }
}

TEST_F(ModelTest, AnEntryWithoutADescriptionKeepsItsRowWithTheDefaultBorderAndItsControls)
{
    Read(R"({"settings": {"controls": [{"name": "sliderWidth"}]},
             "items": [{"settings": {"controls": [{"name": "color"}]}}, )" +
         std::string(ENTRY) + "]}");
    ASSERT_EQ(model.rowCount(), 2);
    // The expected values come from a default-constructed record, so the test follows PictureCore
    // if its defaults change.
    const PictureCore::BorderInfo defaults;
    const IItemInfoProvider* entry =
        model.index(0, 0).data(ModelBorder::RoleInfoProvider).value<IItemInfoProvider::Ptr>();
    for (const PictureCore::BorderInfo* info : {&entry->GetInfo(), &entry->GetPreviewInfo()}) {
        EXPECT_EQ(info->name, "");
        EXPECT_EQ(info->renderingType, defaults.renderingType);
        EXPECT_EQ(info->width, defaults.width);
        EXPECT_EQ(info->color, defaults.color);
        EXPECT_EQ(info->GetToolId(), 24);
    }
    // The missing description does not cost the entry its settings: its color is appended behind
    // the default sliderWidth, as for a complete entry.
    EXPECT_EQ(Names(ControlsOf(model, 0)), (std::vector<std::string>{"sliderWidth", "color"}));
    EXPECT_EQ(model.index(1, 0).data(ModelBorder::RoleName).toString(), QStringLiteral("Rect"));
}

TEST_F(ModelTest, TheBuiltInCatalogueListsNineBordersWithTheirControls)
{
    ASSERT_TRUE(ConfStore::BaseConfig().Parse(model, MODULE_GROUP, CATALOGUE_FILE, true));
    model.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
    ASSERT_EQ(model.rowCount(), 9);
    // The order of the list is independent of the style numbers: the first row is style 2 and the
    // third is style 0. Both columns are checked because the name and the style are read from
    // separate roles.
    const std::vector<std::pair<std::string, int>> rows = {
        {"BorderSimple", 2}, {"BorderDouble", 1}, {"Border2D", 0},   {"PostageStamp", 5},     {"Polaroid", 4},
        {"Corner", 3},       {"Rect", 6},         {"RectDouble", 7}, {"RectDoubleCrossed", 8}};
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(model.index(row, 0).data(ModelBorder::RoleName).toString().toStdString(), rows[row].first);
        EXPECT_EQ(InfoOf(model, row).renderingType, rows[row].second) << rows[row].first;
        EXPECT_EQ(InfoOf(model, row).GetToolId(), 24);
    }
    // The thumbnail shows the stamp in the grey it is applied in.
    const IItemInfoProvider* stamp =
        model.index(3, 0).data(ModelBorder::RoleInfoProvider).value<IItemInfoProvider::Ptr>();
    EXPECT_EQ(stamp->GetPreviewInfo().color, stamp->GetInfo().color);
    std::vector<std::string> titles;
    for (const auto& control : ControlsOf(model, 4))
        titles.push_back(control.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Width", "Rounding", "Bottom height", "Color"}));
    EXPECT_EQ(ControlsOf(model, 4).back().lineFlags, int(IItemControlsProvider::LineBefore));
    // The color keeps the second place it took from the defaults although the entry brings its
    // own. Its line flag does not survive, because the control is replaced and not merged.
    EXPECT_EQ(Names(ControlsOf(model, 1)),
              (std::vector<std::string>{"sliderWidth", "color", "sliderWidthExtra", "colorOutline", "sliderRadius"}));
    EXPECT_EQ(ControlsOf(model, 1)[1].lineFlags, 0) << "the entry's colour replaces the default whole";
    // The two minimums are one bound on two scales: with the default maximums of 100 and 1.0,
    // position 1 of the slider is 1 / 100 = 0.01 in the record.
    EXPECT_EQ(ControlsOf(model, 0).front().uiMin, 1);
    EXPECT_DOUBLE_EQ(ControlsOf(model, 0).front().coreMin, 0.01);

    // Thumbnails: a border drawn inside keeps the row's width and grows by the half pixels only.
    EXPECT_EQ(model.index(6, 0).data(ModelBorder::RoleSize).toSize(), QSize(210, 141));
    const QIcon icon = model.index(0, 0).data(ModelBorder::RoleIcon).value<QIcon>();
    const QImage normal = icon.pixmap(THUMBNAIL_SIZE, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(THUMBNAIL_SIZE, QIcon::Disabled).toImage();
    const QImage active = icon.pixmap(THUMBNAIL_SIZE, QIcon::Active).toImage();
    EXPECT_EQ(active, icon.pixmap(THUMBNAIL_SIZE, QIcon::Selected).toImage());
    // The first row is a frame drawn outside the picture, so its centre samples the picture and
    // not the border. The three states differ there in brightness: disabled is darkest, then
    // normal, then active, which selected shares.
    const QPoint middle(105, 70);
    EXPECT_LT(qGray(normal.pixel(middle)), qGray(active.pixel(middle)));
    EXPECT_LT(qGray(disabled.pixel(middle)), qGray(normal.pixel(middle)));

    // Out of range rows answer nothing; a size set on no row still applies.
    EXPECT_FALSE(model.index(-1, 0).data(ModelBorder::RoleName).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0).sibling(9, 0), ModelBorder::RoleName).isValid());
    EXPECT_TRUE(model.setData({}, QSize(100, 50), ModelBorder::RoleSize));
    EXPECT_EQ(model.index(6, 0).data(ModelBorder::RoleSize).toSize().width(), 100);
}

// Runs the delegate in a real, visible list over the built-in catalogue, since it reads the view's
// selection, current row and layout, which a bare style option does not carry.
class DelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ConfStore::BaseConfig().Parse(model, MODULE_GROUP, CATALOGUE_FILE, true));
        model.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(240, 800);
        view.show();
        // Lets the view lay out its rows; the tests take their click positions from visualRect(),
        // which depends on that layout.
        QApplication::processEvents();
    }
    // A press and a release, with the cursor where the event is, as the delegate reads it.
    void Click(const QModelIndex& index, const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        QCursor::setPos(view.viewport()->mapToGlobal(at));
        QStyleOptionViewItem option;
        option.rect = view.visualRect(index);
        option.state = QStyle::State_Enabled;
        QMouseEvent press(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
        // Qt reports the buttons still held after the event, so a release carries the button as
        // its cause and none as its state.
        QMouseEvent release(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
        // Right and middle buttons must be reported as handled, so that the view does not act on
        // them itself. For the left button either answer passes. The call stands first in the
        // condition, so the event is sent in both cases.
        EXPECT_TRUE(Base().editorEvent(&press, &model, option, index) || button == Qt::LeftButton);
        EXPECT_TRUE(Base().editorEvent(&release, &model, option, index) || button == Qt::LeftButton);
    }

    // Qt's view calls the delegate through its base, where editorEvent is public.
    QAbstractItemDelegate& Base() { return delegate; }

    BorderPreview preview;
    ModelBorder model{&preview};
    QListView view;
    // Declared after the view, its parent, so that it is destroyed first and leaves the view's
    // list of children. The other way round the view would delete a member of this fixture.
    BorderDelegate delegate{&view};
};

TEST_F(DelegateTest, EachRowNamesItsBorderBesideTheThumbnail)
{
    view.resize(600, 400);
    const QModelIndex first = model.index(0, 0);
    const QRect row = view.visualRect(first);
    const int thumbnail = first.data(ModelBorder::RoleSize).toSize().width();
    const QImage shown = view.viewport()->grab().toImage();
    // Beside the thumbnail, ink where the row's background would be.
    int inked = 0;
    // Each pixel is compared with one near the right end of the same scan line, outside the
    // Settings button. A background that changes from top to bottom therefore does not count as
    // ink.
    for (int y = row.top(); y < row.top() + first.data(ModelBorder::RoleSize).toSize().height(); ++y)
        for (int x = row.left() + thumbnail + 16; x < row.left() + thumbnail + 120; ++x)
            inked += shown.pixel(x, y) != shown.pixel(row.right() - 2, y);
    // The drawn title is the translated "Simple", not the name "BorderSimple" that the model gives
    // for this row. The threshold of 20 pixels keeps a few stray ones from passing as text.
    EXPECT_GT(inked, 20) << "the name \"" << BorderDelegate::tr("Simple").toStdString() << "\" is drawn";
}

// The rows are 335 px wide in the panel of the editor window at its smallest. In the languages of
// the longest words each name stands whole in its room, wrapped at its spaces; a word that could
// still not fit is cut short and the whole name is the tip over it.
TEST_F(DelegateTest, EveryNameFitsItsRoomInEveryLanguageOrShowsWholeInItsTip)
{
    // Without a scroll bar the width of the rows depends on the view's width alone and not on how
    // tall the rows turn out.
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view's frame is added back so that the viewport, and with it each row, is 335 wide: a
    // frame that takes 2 pixels in all gives a view of 337.
    view.resize(335 + view.width() - view.viewport()->width(), 800);
    QApplication::processEvents();
    ASSERT_EQ(view.visualRect(model.index(0, 0)).width(), 335);
    for (const char* locale : {"en_US", "de_DE", "ru_RU"}) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        // Both %1 are replaced by the one argument, so de_DE loads /de_DE/Varnel_de_DE.qm below
        // LOCALES_DIR. The catalogue has to be installed before the titles are asked for, as they
        // are translated at that moment.
        ASSERT_TRUE(catalogue.load(QStringLiteral(LOCALES_DIR "/%1/Varnel_%1.qm").arg(locale)));
        QCoreApplication::installTranslator(&catalogue);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.rect = view.visualRect(index);
            const BorderDelegate::ShownTitle shown = delegate.TitleShown(option, index);
            SCOPED_TRACE(shown.text.toStdString());
            ASSERT_FALSE(shown.text.isEmpty());
            // Measured in the font the delegate reports for this title, since measuring in the
            // view's font could pass a title that is drawn differently.
            const QFontMetrics metrics(shown.font);
            // Word wrapping breaks at spaces only, so a single long word would run out of the room
            // while the height still looked right. Widths are therefore checked word by word and
            // the height for the wrapped whole.
            for (const QString& word : shown.text.split(' '))
                EXPECT_LE(metrics.horizontalAdvance(word), shown.room.width()) << word.toStdString();
            EXPECT_LE(metrics.boundingRect(shown.room, Qt::TextWordWrap, shown.text).height(), shown.room.height());
            EXPECT_FALSE(shown.room.intersects(BorderDelegate::SettingsButtonRect(option.rect)));
            EXPECT_FALSE(shown.text.contains(QChar(0x2026))) << "the words of the catalogues fit whole";
        }
        // Taken out before the next language and before the part below, which expects the
        // untranslated source texts.
        QCoreApplication::removeTranslator(&catalogue);
    }
    // A name that cannot fit: cut short, and whole in the tip over it.
    view.resize(view.width() - 120, 800);
    QApplication::processEvents();
    const QModelIndex stamp = model.index(3, 0);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(stamp);
    const QString whole = BorderDelegate::tr("Postage stamp");
    // The rows are now 335 - 120 = 215 wide, too narrow for this title beside its thumbnail, so
    // the text shown has to differ from the whole one.
    EXPECT_NE(delegate.TitleShown(option, stamp).text, whole);
    const QPoint over = delegate.TitleRect(option, stamp).center();
    QCursor::setPos(view.viewport()->mapToGlobal(over));
    QHelpEvent help(QEvent::ToolTip, over, view.viewport()->mapToGlobal(over));
    EXPECT_TRUE(Base().helpEvent(&help, &view, option, stamp));
    EXPECT_EQ(QToolTip::text(), whole);
}

TEST_F(DelegateTest, ButtonRectanglesHitTestsAndRowHeights)
{
    const QRect row(0, 0, 210, 178);
    // Apply spans x from 0 to 101 and Cancel from 101 to 202, so the two share one column of
    // pixels. Both start 33 above the bottom of the row, which is 178 high. The clicks below aim
    // at the centres, away from that shared column.
    EXPECT_EQ(BorderDelegate::SettingsButtonRect(row), QRect(167, 12, 25, 25));
    EXPECT_EQ(BorderDelegate::ApplyButtonRect(row), QRect(0, 145, 102, 26));
    EXPECT_EQ(BorderDelegate::CancelButtonRect(row), QRect(101, 145, 102, 26));

    QSignalSpy clicked(&delegate, &BorderDelegate::itemClicked);
    QSignalSpy settings(&delegate, &BorderDelegate::settingsClicked);
    QSignalSpy applied(&delegate, &BorderDelegate::applyClicked);
    QSignalSpy canceled(&delegate, &BorderDelegate::cancelClicked);
    const QModelIndex first = model.index(0, 0);
    const QRect r = view.visualRect(first);
    // Right and middle buttons do nothing; a plain click picks the row.
    Click(first, r.center(), Qt::RightButton);
    Click(first, r.center(), Qt::MiddleButton);
    EXPECT_EQ(clicked.count(), 0);
    Click(first, r.center());
    EXPECT_EQ(clicked.count(), 1);
    // The hit test ignores selection: Apply and Cancel of an unselected row answer.
    Click(first, BorderDelegate::ApplyButtonRect(r).center());
    Click(first, BorderDelegate::CancelButtonRect(r).center());
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(canceled.count(), 1);
    // Settings on a row that is not current picks it first; on the current row only opens.
    view.setCurrentIndex(model.index(1, 0));
    Click(first, BorderDelegate::SettingsButtonRect(r).center());
    // The count stood at 1 after the plain click, so 2 means that Apply and Cancel picked no row
    // and that Settings picked this one exactly once.
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(settings.count(), 1);
    view.setCurrentIndex(first);
    Click(first, BorderDelegate::SettingsButtonRect(r).center());
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(settings.count(), 2);

    // Heights: unselected rows 12 taller but the last, the selected one 38.
    QStyleOptionViewItem option;
    // The option passed to sizeHint() stays at its defaults throughout; the delegate learns of the
    // selection from the view. Clearing the selection model also drops the current row.
    view.selectionModel()->clear();
    const int thumbnail = model.index(0, 0).data(ModelBorder::RoleSize).toSize().height();
    EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)).height(), thumbnail + 12);
    const QModelIndex last = model.index(8, 0);
    EXPECT_EQ(delegate.sizeHint(option, last).height(), last.data(ModelBorder::RoleSize).toSize().height());
    view.selectionModel()->select(first, QItemSelectionModel::Select);
    // The 38 replaces the 12 of an unselected row and is not added to it. It makes the room for
    // the Apply and Cancel buttons under the thumbnail.
    EXPECT_EQ(delegate.sizeHint(option, first).height(), thumbnail + 38);

    // Keys never reach the list.
    view.setCurrentIndex(first);
    // Left to itself a QListView would move the current row down by one on this key.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&view, &down);
    EXPECT_EQ(view.currentIndex(), first);
}

TEST_F(DelegateTest, APressOnOneRowAndAReleaseOnAnotherPicksTheReleaseRow)
{
    QSignalSpy clicked(&delegate, &BorderDelegate::itemClicked);
    const QModelIndex a = model.index(0, 0);
    const QModelIndex b = model.index(1, 0);
    QStyleOptionViewItem option;
    option.state = QStyle::State_Enabled;
    option.rect = view.visualRect(a);
    QMouseEvent press(QEvent::MouseButtonPress, option.rect.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Click() sends both events to one row, so the two are sent by hand here. The pressed row is
    // not remembered: the signal carries the index that came with the release.
    Base().editorEvent(&press, &model, option, a);
    option.rect = view.visualRect(b);
    QMouseEvent release(QEvent::MouseButtonRelease, option.rect.center(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    Base().editorEvent(&release, &model, option, b);
    // A fatal check, because the next line takes the first argument of the first emission and
    // needs one to exist.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.front().front().value<QModelIndex>(), b);
}

TEST_F(DelegateTest, EveryThumbnailRequestDrawsTheRowAnewAtTheCurrentSize)
{
    // A thumbnail drawn anew is a new icon with the same pixels.
    const auto icon = [this](int row) {
        return model.index(row, 0).data(ModelBorder::RoleIcon).value<QIcon>();
    };
    const auto pixels = [](const QIcon& shown, const QSize& size) {
        return shown.pixmap(size, QIcon::Active).toImage();
    };
    for (int row = 0; row < model.rowCount(); ++row) {
        const QIcon first = icon(row);
        const QIcon second = icon(row);
        // Different cache keys prove that the second icon was built anew and not handed out from a
        // store; the equal pixels prove that drawing gives the same result each time.
        EXPECT_NE(first.cacheKey(), second.cacheKey()) << row;
        EXPECT_EQ(pixels(first, THUMBNAIL_SIZE), pixels(second, THUMBNAIL_SIZE)) << row;
        // value(0) gives an invalid size for an empty list instead of asserting. Only the width is
        // compared for all the rows; the full size is checked below on a border that lies inside
        // the picture.
        EXPECT_EQ(first.availableSizes(QIcon::Active).value(0).width(), THUMBNAIL_SIZE.width()) << row;
    }
    // Grabbed before the size changes, as the reference for the comparison at the end: once the
    // size is set back, nothing of the 100x50 drawing may remain in the view.
    const QImage shown = view.viewport()->grab().toImage();
    // A new size is drawn at once, and so is the way back.
    model.setData({}, QSize(100, 50), ModelBorder::RoleSize);
    EXPECT_EQ(icon(6).availableSizes(QIcon::Active), QList<QSize>{QSize(100, 50)}) << "drawn inside the picture";
    model.setData({}, THUMBNAIL_SIZE, ModelBorder::RoleSize);
    EXPECT_EQ(icon(6).availableSizes(QIcon::Active), QList<QSize>{THUMBNAIL_SIZE});
    EXPECT_EQ(view.viewport()->grab().toImage(), shown);
    EXPECT_TRUE(model.index(0, 0).sibling(9, 0).data(ModelBorder::RoleIcon).isNull());
}

TEST(RegistrationTest, TheCreatorRegistersTheCachedBorderModeAndOnePanelItem)
{
    // Derived only to reach the registrator's static tables; no object of it is made.
    struct Registry : IPaintToolsRegistrator
    {
        static const PaintMode* Find(const std::string& name)
        {
            const auto found = s_paintModes.find(name);
            return found == s_paintModes.end() ? nullptr : &found->second;
        }
        static bool Cached(const std::string& name) { return s_cachedPaintModes.count(name) != 0; }
    };
    // Creating the plug-in is what registers the border mode. The second call shows that
    // registering the same name again is accepted and that each caller gets a plug-in of its own.
    const auto first = CreatePhotoPlugin({}, {});
    const auto second = CreatePhotoPlugin({}, {});
    EXPECT_NE(first.get(), second.get());
    const auto* mode = Registry::Find(PaintTools::BORDER);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->toolId, 24);
    EXPECT_TRUE(mode->drawingToolFactory);
    EXPECT_TRUE(mode->painterFactory);
    EXPECT_TRUE(Registry::Cached(PaintTools::BORDER));
    const auto& items = first->GetPluginItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().toolId, 24);
    EXPECT_EQ(items.front().name, QStringLiteral("border"));
    // Each call makes a new panel without a parent.
    std::unique_ptr<QWidget> a(items.front().widgetFactory());
    std::unique_ptr<QWidget> b(items.front().widgetFactory());
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(std::string(a->metaObject()->className()), "Zantro::Varnel::VarnelBorder::BorderWidget");
}

TEST(RegistrationTest, ThePanelHearsTheEngineOfTheImageItWasGivenLastAndNoneOnceGone)
{
    // The panel is built on an empty weak pointer, so it has to work without a paint tool behind
    // it.
    Varnel::Test::ExpectListensToOneControllerAtATime(std::make_unique<BorderWidget>(std::weak_ptr<IPaintTool>()));
}

TEST(RegistrationTest, TheNinePaintersAreRegisteredAtLoad)
{
    for (int type = 0; type <= 8; ++type) {
        PictureCore::BorderInfo info(24);
        info.renderingType = type;
        // Has to be above zero: with no width the outside styles would have no margins either, and
        // the comparison below would fail for them. At 1.0 they reach at least 200 / 10 = 20 out
        // on the left and top.
        info.width = 1.0;
        const auto painter = BorderPainter::Create(nullptr, info);
        const BorderPainter::Margins m = painter->GetMargins(QRectF(0, 0, 300, 200));
        // Every style but the inside ones reaches out of the picture.
        EXPECT_EQ(painter->IsInside(), m.left == 0 && m.top == 0) << type;
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelBorder::Test
