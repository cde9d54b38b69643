// The resize panel looks finished in every theme: every button shows a text or a drawn picture, every
// picture loads, every text reads against what it stands on.
#include <VarnelUI/UI/tests/ToolPanelLookFixture.h>

#include <PictureCore/IToolsId.h>

#include <gtest/gtest.h>

namespace {

using ResizePanelLook = Zantro::Varnel::Testing::ToolPanelLookTest;

TEST_F(ResizePanelLook, ThePanelLooksFinishedInEveryTheme)
{
    const QStringList faults = FaultsOfTool(Zantro::PictureCore::IToolsId::RESIZE);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
