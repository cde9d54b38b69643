/*
 * Checks what a ToolWidget hands out and how a ToolActivator behaves inside a visible parent. The
 * widget refers to its paint tool weakly: the test holds the owning pointer, and once that is
 * dropped, asking for the tool throws std::logic_error. The activator is a checkable button that
 * stays out of sight.
 */
#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IPaintTool.h>

#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zantro::Varnel {
namespace {

// Fills in the interface with calls that do nothing, since the tests compare only the tool's
// identity.
class PaintToolStub : public IPaintTool
{
public:
    void AddControlToGroup(QPointer<QAbstractButton>, const std::string&) override {}
    void AddControlWithSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource) override {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&,
                                              PainterConfigurator) override
    {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsSource,
                                              PainterConfigurator) override
    {}
    void ActivateMode(const std::string&) override {}
    bool IsModeRestorable(const std::string&) const override { return true; }
    const std::string& GetActiveMode() const override { return mode; }
    const std::string& GetPreviousMode() const override { return mode; }
    const std::string& GetRestorableMode() const override { return mode; }
    void OnScaleChanged(double) override {}
    QAbstractButton* GetActiveButton() const override { return nullptr; }
    void UpdatePainterSettings() override {}

    // Three getters return a reference to this string, so it has to be a member and not a
    // temporary.
    std::string mode;
};

class Panel : public ToolWidget
{
public:
    Panel(PictureCore::IToolsId::Value id, const std::weak_ptr<IPaintTool>& tool) : ToolWidget(id, tool) {}
};

TEST(ToolWidgetTest, AnswersItsIdAndPaintToolWhileThePluginKeepsIt)
{
    auto tool = std::make_shared<PaintToolStub>();
    const auto id = static_cast<PictureCore::IToolsId::Value>(7);
    Panel panel(id, tool);
    Panel copy(panel);
    // The moved-from panel is checked in the loop too: moving must leave its id and tool usable,
    // as a copy would.
    Panel moved(std::move(panel));

    for (const Panel* p : {&panel, &copy, &moved}) {
        EXPECT_EQ(id, p->GetId());
        EXPECT_EQ(tool, p->GetPaintTool());
    }

    // This drops the last owner. Were a panel to hold the tool strongly, it would stay alive and
    // the call below would not throw.
    tool.reset();
    try {
        copy.GetPaintTool();
        FAIL() << "an expired paint tool must throw";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("The PaintTool is not defined.\n"));
    }
}

TEST(ToolWidgetTest, NeverSetPaintToolThrows)
{
    // An empty weak pointer fails the same way as an expired one.
    Panel panel(static_cast<PictureCore::IToolsId::Value>(1), {});
    EXPECT_THROW(panel.GetPaintTool(), std::logic_error);
}

TEST(ToolActivatorTest, IsCheckableAndStaysHidden)
{
    QWidget parent;
    auto* activator = new ToolActivator(&parent);
    EXPECT_TRUE(activator->isCheckable());
    EXPECT_FALSE(activator->isChecked());
    // Showing a parent normally shows its children; the activator must stay hidden through this
    // and through being checked.
    parent.show();
    activator->setChecked(true);
    EXPECT_FALSE(activator->isVisible());
}

} // namespace
} // namespace Zantro::Varnel
