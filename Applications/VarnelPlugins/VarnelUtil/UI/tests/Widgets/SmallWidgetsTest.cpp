/*
 * Drives the small input widgets with synthetic mouse, key and hover events and checks the signals
 * and states that result. Inner parts such as the check mark, the clear button and the line edit
 * are fetched with findChild, mostly by object name, so those names are part of what the tests
 * rely on. Where focus matters, the window is shown and made active first, since Qt gives keyboard
 * focus to the active window. The spin box tests type through the inner editor and then read back
 * the text, the value or the order of signals.
 */
#include <VarnelUtil/UI/IconButtonNames.h>
#include <VarnelUtil/UI/Widgets/AutoApplySpinBox.h>
#include <VarnelUtil/UI/Widgets/CheckBoxEmu.h>
#include <VarnelUtil/UI/Widgets/ClearableLineEdit.h>
#include <VarnelUtil/UI/Widgets/ClickableLabel.h>
#include <VarnelUtil/UI/Widgets/DoubleSpinBox.h>
#include <VarnelUtil/UI/Widgets/IntSpinBox.h>
#include <VarnelUtil/UI/Widgets/ValidationSpinBox.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

TEST(ClickableLabel, OnlyAPlainLeftClickIsAClick)
{
    ClickableLabel label;
    label.resize(50, 20);
    QSignalSpy clicked(&label, &ClickableLabel::clicked);
    QSignalSpy doubleClicked(&label, &ClickableLabel::doubleClicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&label, Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(&label, Qt::RightButton);
    // A release with no press before it must not count, just as the Ctrl click and the right click
    // above must not; the count stays at 1.
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(doubleClicked.count(), 1);
}

TEST(CheckBoxEmu, TextClicksTheMarkUntilSwitchedOff)
{
    CheckBoxEmu box;
    box.resize(264, 47);
    box.show();
    auto* text = box.findChild<ClickableLabel*>("text");
    ASSERT_NE(text, nullptr);
    QSignalSpy toggled(&box, &CheckBoxEmu::toggled);
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(toggled.count(), 1);
    // With the text switched off the second click changes nothing. Had it still worked, the box
    // would be unchecked and toggled would stand at 2.
    box.SetLabelClickable(false);
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(toggled.count(), 1);
}

TEST(CheckBoxEmu, TextChangesAndHover)
{
    CheckBoxEmu box;
    QSignalSpy changed(&box, &CheckBoxEmu::textChanged);
    box.setText("Keep");
    // Setting the same text again emits nothing, so the count is 1 and not 2.
    box.setText("Keep");
    EXPECT_EQ(changed.count(), 1);

    auto* text = box.findChild<ClickableLabel*>("text");
    auto* mark = box.findChild<QToolButton*>("checkbox");
    // The events go straight to the text label, so the result does not depend on where the real
    // cursor is. Hovering the text must light up the mark beside it.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(text, &enter);
    EXPECT_EQ(mark->property("stateHovered").toString(), "true");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(text, &leave);
    EXPECT_EQ(mark->property("stateHovered").toString(), "false");
}

TEST(ClearableLineEdit, ClearButtonOnlyWhileFocusedAndEmptiesTheField)
{
    QWidget window;
    auto* edit = new ClearableLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    auto* clear = edit->findChild<QToolButton*>("clearBtn");
    ASSERT_NE(clear, nullptr);
    // Before the window is shown isVisible is false for every child, so isHidden is the check that
    // proves the button was hidden explicitly.
    EXPECT_TRUE(clear->isHidden());
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    EXPECT_TRUE(clear->isHidden());
    edit->setFocus();
    EXPECT_TRUE(clear->isVisible());
    edit->setText("abc");
    // The spies start after setText, so they count just the clearing. It reports textChanged but
    // not textEdited.
    QSignalSpy edited(edit, &QLineEdit::textEdited);
    QSignalSpy changed(edit, &QLineEdit::textChanged);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(edited.count(), 0);
    // The click on the clear button must leave the focus in the field, because the button is
    // hidden as soon as the field loses it.
    EXPECT_TRUE(edit->hasFocus());
    other->setFocus();
    EXPECT_TRUE(clear->isHidden());
}

TEST(AutoApplySpinBox, ReturnAppliesTheTypedValueBeforeEditingFinishes)
{
    AutoApplySpinBox<IntSpinBox> box;
    box.setRange(0, 1000);
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    std::vector<std::string> order;
    int appliedValue = -1;
    QObject::connect(&box, &IntSpinBox::apply, [&] {
        order.push_back("apply");
        appliedValue = box.value();
    });
    QObject::connect(&box, &QSpinBox::editingFinished, [&] { order.push_back("finished"); });
    // Selecting the old text makes the typed digits replace it; otherwise 42 would be joined to
    // the 0 already there.
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, "42");
    EXPECT_TRUE(order.empty());
    QTest::keyClick(&box, Qt::Key_Return);
    // The apply handler already reads 42 from value(), so the typed text is interpreted before
    // apply is emitted, and editingFinished comes after both.
    EXPECT_EQ(order, (std::vector<std::string>{"apply", "finished"}));
    EXPECT_EQ(appliedValue, 42);

    AutoApplySpinBox<DoubleSpinBox> real;
    QSignalSpy applied(&real, &DoubleSpinBox::apply);
    QTest::keyClick(&real, Qt::Key_Enter);
    EXPECT_EQ(applied.count(), 1);

    // The plain spin box has the apply signal too, but Return does not emit it; the
    // AutoApplySpinBox wrapper adds that.
    DoubleSpinBox plain;
    QSignalSpy plainApplied(&plain, &DoubleSpinBox::apply);
    QTest::keyClick(&plain, Qt::Key_Return);
    EXPECT_EQ(plainApplied.count(), 0);
}

// What a screen reader says for a button.
QString SpokenName(QAbstractButton& button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST(IconButtonNames, AnIconOrGlyphButtonIsNamedByItsTipAndFollowsIt)
{
    IconButtonNames::Install();
    IconButtonNames::Install();
    EXPECT_EQ(qApp->findChildren<IconButtonNames*>().size(), 1) << "one filter however often installed";
    QWidget panel;
    auto* glyph = new QToolButton(&panel);
    // A single character counts as a glyph, so the tip names this button although it has a text.
    glyph->setText("L");
    glyph->setToolTip("Align left");
    auto* pictured = new QToolButton(&panel);
    pictured->setIcon(QIcon(QPixmap(16, 16)));
    // Markup in a rich-text tip must not be spoken: the name is the bare words.
    pictured->setToolTip("<qt>Rotate <b>left</b></qt>");
    auto* worded = new QToolButton(&panel);
    worded->setText("Apply");
    worded->setToolTip("Apply the crop");
    auto* named = new QToolButton(&panel);
    named->setText("+");
    named->setAccessibleName("Zoom in");
    named->setToolTip("Bigger");
    panel.show();
    QApplication::processEvents();

    EXPECT_EQ(SpokenName(*glyph), "Align left");
    EXPECT_EQ(SpokenName(*pictured), "Rotate left");
    EXPECT_EQ(SpokenName(*worded), "Apply") << "a word says itself";
    EXPECT_EQ(SpokenName(*named), "Zoom in") << "a name given in code stays";
    glyph->setToolTip("Links ausrichten");
    EXPECT_EQ(SpokenName(*glyph), "Links ausrichten") << "a translated tip renames it";
}

// A plain QSpinBox with the range 0 to 20 refuses the second digit of 40 and is left with 4. Here
// the number is taken as typed and brought down to the maximum, 20.
TEST(ValidationSpinBox, ANumberTypedPastTheMaximumIsTheMaximum)
{
    const struct Case
    {
        int minimum, maximum;
        const char* suffix;
        const char* typed;
        int value;
    } cases[] = {
        {0, 20, "", "40", 20},
        {0, 20, "", "19", 19},
        {0, 20, "", "205", 20},
        {-50, 50, " %", "99", 50},
    };
    for (const Case& c : cases) {
        ValidationSpinBox box;
        box.setRange(c.minimum, c.maximum);
        box.setSuffix(QString::fromLatin1(c.suffix));
        box.setValue(c.minimum);
        box.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.value(), c.value) << c.typed;
    }
}

TEST(ValidationSpinBox, RefusesMeaninglessKeys)
{
    ValidationSpinBox box;
    box.setRange(-100, 100);
    box.setValue(0);
    box.findChild<QLineEdit*>()->end(false);
    // The cursor stands behind the 0, so another 0 would give 00, which means nothing more than 0.
    QTest::keyClick(&box, Qt::Key_0);
    EXPECT_EQ(box.text(), "0");
    QTest::keyClick(&box, Qt::Key_Plus);
    EXPECT_EQ(box.text(), "0");

    box.findChild<QLineEdit*>()->clear();
    // In an empty field a minus is a valid start, since the range reaches below zero.
    QTest::keyClick(&box, Qt::Key_Minus);
    EXPECT_EQ(box.text(), "-");

    ValidationSpinBox positive;
    positive.setRange(1, 100);
    positive.findChild<QLineEdit*>()->clear();
    // No number from 1 to 100 starts with 0, so the key is refused, while the range from 0 below
    // accepts it.
    QTest::keyClick(&positive, Qt::Key_0);
    EXPECT_TRUE(positive.text().isEmpty());

    ValidationSpinBox fromZero;
    fromZero.setRange(0, 100);
    fromZero.findChild<QLineEdit*>()->clear();
    QTest::keyClick(&fromZero, Qt::Key_0);
    EXPECT_EQ(fromZero.text(), "0");
}

} // namespace
} // namespace Zantro::Varnel
