// The auto-restore panel looks finished in every theme: every button shows a text or a drawn picture, every
// picture loads, every text reads against what it stands on.
#include <VarnelUI/UI/tests/ToolPanelLookFixture.h>

#include <PictureCore/IToolsId.h>

#include <gtest/gtest.h>

namespace {

using AutoRestorerPanelLook = Zantro::Varnel::Testing::ToolPanelLookTest;

TEST_F(AutoRestorerPanelLook, ThePanelLooksFinishedInEveryTheme)
{
    const QStringList faults = FaultsOfTool(Zantro::PictureCore::IToolsId::AUTO_RESTORER);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
