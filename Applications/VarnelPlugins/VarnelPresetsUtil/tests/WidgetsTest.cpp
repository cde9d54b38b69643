/*
 * Drives the intensity slider, the preset name dialog and the collapsible tool box as live
 * widgets, then checks their state, signals and model writes. The slider tests bind to a one-row
 * model that logs writes, so order and number of commands can be compared. The dialog tests share
 * a fixture that diverts alert boxes into a string list, which lets a refused name be checked
 * without a user closing a box. The tool box tests attach signal spies at a chosen moment, so what
 * is counted depends on where the spy is created. Pages must be in a shown box before their
 * visibility means anything.
 */
#include <VarnelPresetsUtil/EffectPresets/PresetRole.h>
#include <VarnelPresetsUtil/IntensitySettings/IntensitySettingType.h>
#include <VarnelPresetsUtil/Widgets/CustomToolBox.h>
#include <VarnelPresetsUtil/Widgets/CustomToolBoxButton.h>
#include <VarnelPresetsUtil/Widgets/IntensityWidget.h>
#include <VarnelPresetsUtil/Widgets/NewPresetDialog.h>

#include <ZQtUtil/AlertBox.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelPresets::Test {
namespace {

// A preset row whose commands are recorded instead of carried out.
class RecordingModel : public QStandardItemModel
{
public:
    // Fills the row through the item itself, which bypasses the overridden setData of the model,
    // so preparing the row leaves the command list empty.
    RecordingModel(int minimum, int maximum, int value)
    {
        auto* item = new QStandardItem;
        item->setData(minimum, IntensityMinRole);
        item->setData(maximum, IntensityMaxRole);
        item->setData(value, IntensityRole);
        appendRow(item);
    }
    // Logs the role and value before forwarding, so a write is recorded even if the base model
    // rejects it. Forwarding keeps the row's data up to date for the widget under test.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        commands.emplace_back(role, value);
        return QStandardItemModel::setData(index, value, role);
    }
    std::vector<std::pair<int, QVariant>> commands;
};

TEST(IntensityWidget, ReadsItsRowAndSendsEveryStepAndTheEndOfAGesture)
{
    RecordingModel model(-50, 50, 10);
    IntensityWidget widget;
    widget.setValue(3);
    EXPECT_TRUE(model.commands.empty()) << "an unbound widget sends nothing";

    widget.SetPersistentIndex(model.index(0, 0));
    EXPECT_TRUE(model.commands.empty()) << "binding sends nothing back";
    EXPECT_EQ(widget.minimum(), -50);
    EXPECT_EQ(widget.maximum(), 50);
    EXPECT_EQ(widget.value(), 10);
    // A range that reaches below zero, here -50 to 50, is filled from the centre; the 0 to 100 row
    // further down is filled from its start.
    EXPECT_EQ(widget.property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), ClickSlider::SLIDER_FILL_CENTER);
    EXPECT_EQ(widget.toolTip(), "Intensity: 10");

    // One drag with two steps gives the writes 11 and 12. Releasing the slider and finishing the
    // wheel then add one tune command apiece, which makes the four expected entries, with the tune
    // commands last.
    widget.setSliderDown(true);
    widget.setValue(11);
    widget.setValue(12);
    widget.setSliderDown(false);
    emit widget.wheelFinished();
    ASSERT_EQ(model.commands.size(), 4u);
    EXPECT_EQ(model.commands[0].first, IntensityRole);
    EXPECT_EQ(model.commands[1].second.toInt(), 12);
    for (int i : {2, 3}) {
        EXPECT_EQ(model.commands[std::size_t(i)].first, TuneRole);
        EXPECT_EQ(model.commands[std::size_t(i)].second.value<TuneSettingType>(), TuneSettingType::IntensityTune);
    }
    EXPECT_EQ(widget.toolTip(), "Intensity: 12");

    RecordingModel positive(0, 100, 40);
    IntensityWidget fromStart;
    fromStart.SetPersistentIndex(positive.index(0, 0));
    EXPECT_EQ(fromStart.property(ClickSlider::SLIDER_FILL_TYPE_TAG).toString(), ClickSlider::SLIDER_FILL_START_TO_END);
}

class NewPresetDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The responder captures the fixture, so TearDown has to clear it before the fixture is
        // destroyed. Returning Ok answers the box at once.
        Util::AlertBox::SetResponder([this](Util::AlertBox& box) {
            alerts.push_back(box.text());
            return QMessageBox::Ok;
        });
    }
    void TearDown() override { Util::AlertBox::SetResponder({}); }

    // Finds the field by its object name. The result is null if the dialog renames it, and the
    // tests use the pointer unchecked.
    static QLineEdit* Edit(NewPresetDialog& dialog) { return dialog.findChild<QLineEdit*>("lineEdit"); }
    static QToolButton* Save(NewPresetDialog& dialog) { return dialog.findChild<QToolButton*>("saveButton"); }

    QStringList alerts;
};

TEST_F(NewPresetDialogTest, SaveNeedsANewNonEmptyName)
{
    struct Case
    {
        NewPresetDialog::Mode mode;
        QString initial;
        QString typed;
        bool enabled;
    } cases[] = {
        {NewPresetDialog::Create, {}, "", false},           {NewPresetDialog::Create, {}, "   ", false},
        {NewPresetDialog::Create, {}, "New", true},         {NewPresetDialog::Rename, "Soft", "Soft", false},
        {NewPresetDialog::Rename, "Soft", " Soft ", false}, {NewPresetDialog::Rename, "Soft", "Soft2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        NewPresetDialog dialog({}, c.mode);
        // A null initial name means SetName is not called at all, which is how the Create cases
        // start; the Rename cases begin with the old name filled in.
        if (!c.initial.isNull())
            dialog.SetName(c.initial);
        // Save starts disabled in both modes: an empty field has no name, and a prefilled "Soft"
        // has not changed yet.
        EXPECT_FALSE(Save(dialog)->isEnabled());
        Edit(dialog)->setText(c.typed);
        EXPECT_EQ(Save(dialog)->isEnabled(), c.enabled);
        dialog.show();
        // Return must obey the same rule as the button. With " Soft " the trimmed text equals the
        // old name, so the key leaves the result at its initial Rejected.
        QTest::keyClick(Edit(dialog), Qt::Key_Return);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.enabled);
    }
    NewPresetDialog create({}, NewPresetDialog::Create);
    EXPECT_EQ(create.findChild<QLabel*>("captionLabel")->text(), "Create new preset");
    NewPresetDialog rename({}, NewPresetDialog::Rename);
    EXPECT_EQ(rename.findChild<QLabel*>("captionLabel")->text(), "Rename preset");
    EXPECT_EQ(rename.objectName(), "NewPresetDialog");
}

TEST_F(NewPresetDialogTest, TheNameFieldKeepsTheHeightTheThemeGivesIt)
{
    // The themes' text fields: padding and a border around a larger font.
    const QString before = qApp->styleSheet();
    // The style sheet belongs to the application and would leak into later tests, so the old one
    // is put back after the inner block has destroyed the dialog.
    qApp->setStyleSheet("QWidget { font-size: 15px; } QLineEdit { padding: 3px 6px; border: 1px solid gray; }");
    {
        NewPresetDialog dialog({}, NewPresetDialog::Create);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* edit = Edit(dialog);
        EXPECT_GE(edit->height(), edit->sizeHint().height());
        // The 6 is the vertical padding, 3px above plus 3px below; the text line must still fit
        // inside it.
        EXPECT_GE(edit->height(), edit->fontMetrics().height() + 6);
    }
    qApp->setStyleSheet(before);
}

TEST_F(NewPresetDialogTest, ANameInUseIsRefusedWithAnAlert)
{
    // Names are compared trimmed but case-sensitively: "  Warm " collides with "Warm", while
    // "warm" is a new name.
    struct Case
    {
        QString typed;
        bool accepted;
    } cases[] = {{"Warm", false}, {"  Warm ", false}, {"warm", true}, {"  New one  ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        alerts.clear();
        NewPresetDialog dialog({"Soft", "Warm"}, NewPresetDialog::Create);
        dialog.show();
        Edit(dialog)->setText(c.typed);
        Save(dialog)->click();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << "a refused name keeps the dialog open";
        if (c.accepted)
            EXPECT_TRUE(alerts.isEmpty());
        else
            EXPECT_EQ(alerts, QStringList{"Name \"Warm\" already exists, choose another one."});
        EXPECT_EQ(dialog.GetName(), c.typed.trimmed());
    }

    NewPresetDialog dialog({}, NewPresetDialog::Create);
    dialog.show();
    // Typing goes through key events because the length limit is tested as the user meets it: 51
    // keystrokes leave 50 characters.
    QTest::keyClicks(Edit(dialog), QString(51, 'x'));
    EXPECT_EQ(dialog.GetName().size(), 50) << "a 51st character cannot be typed";
}

// The header of page index.
CustomToolBoxButton* Header(const CustomToolBox& box, int index)
{
    // Matches on the button's own index, as the order of the found children need not be the page
    // order after an insertion.
    for (auto* button : box.findChildren<CustomToolBoxButton*>())
        if (button->index() == index)
            return button;
    return nullptr;
}

struct Pages
{
    // Shows the box after filling it, because isVisible is false for a page whose ancestors are
    // hidden, and Open relies on it.
    explicit Pages(int count)
    {
        for (int i = 0; i < count; ++i)
            box.addItem(new QLabel(QString::number(i)), QString("Page %1").arg(i));
        box.show();
    }
    bool Open(int index) const { return box.widget(index)->isVisible(); }

    CustomToolBox box;
};

TEST(CustomToolBox, OpensAndClosesItsPages)
{
    CustomToolBox box;
    // The spies exist before the first addItem, so they catch the signals of the first page
    // opening by itself.
    QSignalSpy current(&box, &CustomToolBox::currentChanged);
    QSignalSpy expanded(&box, &CustomToolBox::expandedChanged);
    EXPECT_EQ(box.getSpacing(), 0);
    EXPECT_EQ(box.addItem(nullptr, "none"), -1);
    box.addItem(new QLabel("a"), "A");
    box.addItem(new QLabel("b"), "B");
    box.show();
    // The refused null widget and the closed second page change nothing here, so the single signal
    // belongs to page A.
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].toInt(), 0);
    EXPECT_EQ(expanded[0], (QList<QVariant>{0, true}));
    EXPECT_TRUE(box.widget(0)->isVisible());
    EXPECT_FALSE(box.widget(1)->isVisible()) << "later pages start closed";

    // Default mode: a header toggles its page; pages open side by side.
    Header(box, 0)->click();
    // The second click reopens what the first one closed, giving entries 1 and 2 of the spy; entry
    // 0 came from adding the page.
    Header(box, 0)->click();
    Header(box, 1)->click();
    EXPECT_EQ(expanded[1], (QList<QVariant>{0, false}));
    EXPECT_EQ(expanded[2], (QList<QVariant>{0, true}));
    EXPECT_TRUE(box.widget(0)->isVisible() && box.widget(1)->isVisible());
    const int emitted = expanded.count();
    box.setCurrentIndex(1, true);
    EXPECT_EQ(expanded.count(), emitted) << "opening an open page emits nothing";

    // Compatible mode: opening one page closes the open one; its header keeps it open.
    box.SetCompat(true);
    box.setCurrentIndex(0, false);
    // Repeating the call must not toggle page 0 shut. Both pages were open before, so this also
    // shows page 1 being closed.
    box.setCurrentIndex(0, false);
    EXPECT_TRUE(box.widget(0)->isVisible());
    EXPECT_FALSE(box.widget(1)->isVisible());
    EXPECT_FALSE(Header(box, 1)->isSelected());
    Header(box, 0)->click();
    EXPECT_TRUE(box.widget(0)->isVisible()) << "clicking the open page keeps it open";

    box.setSpacing(4);
    EXPECT_EQ(box.getSpacing(), 4);
}

TEST(CustomToolBox, RemovingAndInsertingMoveTheCurrentPage)
{
    Pages three(3);
    // Page 0 was opened on being added, so it is closed first; the removal of page 2 then has to
    // open it again.
    three.box.setCurrentIndex(0, false);
    three.box.setCurrentIndex(2, true);
    QSignalSpy current(&three.box, &CustomToolBox::currentChanged);
    three.box.removeItem(2);
    EXPECT_EQ(three.box.count(), 2);
    EXPECT_EQ(three.box.currentIndex(), 0) << "the first remaining page is opened";
    EXPECT_TRUE(three.Open(0));
    three.box.removeItem(1);
    three.box.removeItem(0);
    EXPECT_EQ(current.last()[0].toInt(), -1);

    Pages two(2);
    auto* front = new QLabel("front");
    // Inserting in front shifts the old pages up by one: "Page 0" moves from index 0 to 1 and
    // stays open, although no page counts as current.
    EXPECT_EQ(two.box.insertItem(0, front, "Front"), 0);
    EXPECT_EQ(two.box.currentIndex(), -1) << "the box forgets its current page";
    EXPECT_TRUE(two.Open(1)) << "which stays open";
    EXPECT_EQ(two.box.indexOf(front), 0);
    EXPECT_EQ(two.box.itemText(1), "Page 0");

    // A page widget destroyed from outside takes its page along.
    delete two.box.widget(0);
    EXPECT_EQ(two.box.count(), 2);
    EXPECT_EQ(two.box.itemText(0), "Page 0");
}

TEST(CustomToolBox, DisablingTheCurrentPageOpensTheNearestEnabledOne)
{
    Pages five(5);
    five.box.setCurrentIndex(2, true);
    // Page 3 is disabled first, so when page 2 follows, only page 1 is left at distance one. Index
    // 7 lies outside the five pages and reads as disabled.
    five.box.setItemEnabled(3, false);
    five.box.setItemEnabled(2, false);
    EXPECT_EQ(five.box.currentIndex(), 1);
    EXPECT_FALSE(five.box.isItemEnabled(2));
    EXPECT_FALSE(five.box.isItemEnabled(7));
}

TEST(CustomToolBox, TitleWidgetsFollowTheirPageAndForeignWidgetsAreRefused)
{
    Pages two(2);
    auto* switchA = new QToolButton;
    auto* switchB = new QToolButton;
    two.box.addWidgetTitleButton(switchA, 0);
    two.box.addWidgetTitleButton(switchB, 1);
    EXPECT_TRUE(switchA->isEnabled());
    EXPECT_FALSE(switchB->isEnabled());
    two.box.setCurrentIndex(1, true);
    EXPECT_TRUE(switchB->isEnabled());
    // In the default mode this call closes page 0 and disables its title widget, whereas in
    // compatible mode the same arguments open the page.
    two.box.setCurrentIndex(0, false);
    EXPECT_FALSE(switchA->isEnabled());

    // The message handler is a plain function pointer, so its lambda cannot capture; a static
    // string is reachable without a capture. The previous handler returns right after the one call
    // being watched.
    static QString warning;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { warning = message; });
    QLabel foreign;
    QSignalSpy current(&two.box, &CustomToolBox::currentChanged);
    two.box.setCurrentWidget(&foreign);
    qInstallMessageHandler(previous);
    EXPECT_EQ(warning, "CustomToolBox::setCurrentWidget: widget not contained in tool box");
    EXPECT_EQ(current.count(), 0);
}

} // namespace
} // namespace Zantro::Varnel::VarnelPresets::Test
