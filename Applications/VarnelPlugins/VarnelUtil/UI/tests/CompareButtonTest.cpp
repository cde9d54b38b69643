/*
 * Drives two CompareButton widgets, one for the overlay and one side by side, against a fake paint
 * tool and checks the active mode, the button states and the order of the signals. The fixture
 * puts a plain brush button into the tool's exclusive group first, so a comparison starts from
 * BRUSH and has to return to it. Both compare buttons write their signals to one shared log. Key B
 * goes straight to the static functions of SpecialHotkeyHelper instead of through Qt's event
 * delivery.
 */
#include <VarnelUtil/UI/CompareButton.h>
#include <VarnelUtil/UI/SpecialHotkeyHelper.h>

#include <Interfaces/IPaintTool.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/PaintTools.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zantro::Varnel {
namespace {

using Signals = std::vector<std::string>;

// Paint modes in an exclusive button group, as the workspace's paint tool keeps them.
class FakePaintTool : public IPaintTool
{
public:
    FakePaintTool() { group.setExclusive(true); }

    void AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode) override
    {
        button->setCheckable(true);
        group.addButton(button);
        buttons[mode] = button;
        // Only a button that turns on writes the mode. The off signal of the button it replaces is
        // ignored, so the order in which the group emits the two does not matter.
        QObject::connect(button, &QAbstractButton::toggled, [this, mode](bool on) {
            if (on)
                active = mode;
        });
    }
    void AddControlWithSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource) override {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&,
                                              PainterConfigurator) override
    {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource,
                                              PainterConfigurator) override
    {}
    void ActivateMode(const std::string& mode) override
    {
        if (buttons.count(mode))
            buttons[mode]->setChecked(true);
        // Set here as well, because no toggled signal comes when the mode has no button or its
        // button is already checked.
        active = mode;
    }
    // With a start position of 0, rfind can match only at the beginning, so this refuses every
    // mode whose name starts with ORIGINAL.
    bool IsModeRestorable(const std::string& mode) const override { return mode.rfind("ORIGINAL", 0) != 0; }
    const std::string& GetActiveMode() const override { return active; }
    // The fake keeps no history: a caller that wants the mode from before a comparison has to read
    // it before it activates its own.
    const std::string& GetPreviousMode() const override { return active; }
    const std::string& GetRestorableMode() const override { return active; }
    void OnScaleChanged(double) override {}
    QAbstractButton* GetActiveButton() const override { return group.checkedButton(); }
    void UpdatePainterSettings() override {}

    QButtonGroup group;
    std::map<std::string, QPointer<QAbstractButton>> buttons;
    std::string active = "BRUSH";
};

struct Registrator : IPaintToolsRegistrator
{};

class CompareButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tool->AddControlToGroup(&brush, "BRUSH");
        brush.setChecked(true);
        overlay = new CompareButton(&window);
        sideBySide = new CompareButton(&window);
        sideBySide->setCheckable(true);
        overlay->Initialize(Overlay, tool, registrator);
        sideBySide->Initialize(SideBySide, tool, registrator);
        // Connected after Initialize, so nothing emitted during it gets into the log.
        for (CompareButton* button : {overlay, sideBySide}) {
            QObject::connect(button, &CompareButton::compareIsActivated, [this](bool on, CompareType type) {
                log.push_back(std::string(type == Overlay ? "overlay " : "side ") + (on ? "on" : "off"));
            });
            QObject::connect(button, &CompareButton::dragTipsEnabled,
                             [this](bool on) { log.push_back(on ? "tips on" : "tips off"); });
        }
        // A child widget is visible only once its window is shown, and a hidden overlay button
        // ignores the key.
        window.show();
    }
    // Deleted while the tool, the registrator and the log still exist; the window, which goes
    // last, would otherwise delete it after them.
    void TearDown() override { delete overlay; }

    static void KeyB(QEvent::Type type)
    {
        QKeyEvent event(type, Qt::Key_B, Qt::NoModifier, "b");
        if (type == QEvent::KeyPress)
            SpecialHotkeyHelper::HandlePressEvent(&event);
        else
            SpecialHotkeyHelper::HandleReleaseEvent(&event);
    }

    QWidget window;
    // Declared after the window, so it is destroyed first and leaves the window's child list; in
    // the other order the window would delete a member.
    QToolButton brush{&window};
    std::shared_ptr<FakePaintTool> tool = std::make_shared<FakePaintTool>();
    std::shared_ptr<Registrator> registrator = std::make_shared<Registrator>();
    CompareButton* overlay = nullptr;
    CompareButton* sideBySide = nullptr;
    Signals log;
};

TEST_F(CompareButtonTest, HoldingTheKeyShowsTheOriginalAndRestoresTheMode)
{
    KeyB(QEvent::KeyPress);
    EXPECT_EQ(tool->active, PaintTools::ORIGINAL_IMAGE);
    EXPECT_TRUE(overlay->isDown());
    EXPECT_FALSE(sideBySide->isEnabled()) << "the side-by-side button waits while the overlay runs";
    KeyB(QEvent::KeyRelease);
    EXPECT_EQ(tool->active, "BRUSH");
    EXPECT_TRUE(sideBySide->isEnabled());
    // The list pins the order: the tips go off before the comparison starts and come back after it
    // has ended, and one release reports the overlay off twice.
    EXPECT_EQ(log, (Signals{"tips off", "overlay on", "overlay off", "overlay off", "tips on"}));
}

TEST_F(CompareButtonTest, SideBySideEndsWhenTheUserPicksAnotherMode)
{
    sideBySide->click();
    EXPECT_EQ(tool->active, PaintTools::ORIGINAL_SIDE_BY_SIDE);
    EXPECT_TRUE(sideBySide->isChecked());
    brush.click();
    EXPECT_FALSE(sideBySide->isChecked());
    EXPECT_EQ(tool->active, "BRUSH");

    sideBySide->click();
    // The second click ends the comparison, where a checked button of an exclusive group would
    // normally stay checked.
    sideBySide->click();
    EXPECT_FALSE(sideBySide->isChecked());
    EXPECT_EQ(tool->active, "BRUSH");
}

TEST_F(CompareButtonTest, AHiddenOverlayButtonIgnoresTheKeyAndANewImageEndsTheComparison)
{
    overlay->hide();
    KeyB(QEvent::KeyPress);
    KeyB(QEvent::KeyRelease);
    EXPECT_EQ(tool->active, "BRUSH");
    EXPECT_TRUE(log.empty());

    overlay->show();
    KeyB(QEvent::KeyPress);
    // An empty controller handed over while the key is still down has to end the comparison.
    overlay->SetWorkspaceController({});
    EXPECT_FALSE(overlay->isDown());
    EXPECT_EQ(tool->active, "BRUSH");
    // The late release must do no harm, and it keeps a pressed key from being carried into another
    // test.
    KeyB(QEvent::KeyRelease);
}

TEST_F(CompareButtonTest, ExpiredPaintToolIsRefused)
{
    CompareButton button;
    // A default-made weak_ptr locks to null, just like one whose tool has been destroyed.
    EXPECT_THROW(button.Initialize(SideBySide, std::weak_ptr<IPaintTool>(), registrator), std::invalid_argument);
}

} // namespace
} // namespace Zantro::Varnel
