#pragma once

#include <PanelLook.h>

#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

namespace Zantro::Varnel::Testing {

// The editor window with a photo open, to look at one tool's panel as a user meets it.
class ToolPanelLookTest : public WorkspaceWindowTest
{
protected:
    // Every fault of the tool's panel in every installed theme; one line when the panel never
    // appears.
    QStringList FaultsOfTool(int toolId)
    {
        window->resize(1600, 1000);
        window->show();
        Open();
        QWidget* panel = Zantro::Testing::PanelLook::ShowTool(*window, toolId);
        if (!panel)
            return {QStringLiteral("the tool's panel never appears")};
        return Zantro::Testing::PanelLook::FaultsInEveryTheme(*panel);
    }
};

} // namespace Zantro::Varnel::Testing
