// The denoise panel looks finished in every theme: every button shows a text or a drawn picture, every
// picture loads, every text reads against what it stands on.
#include <PanelLook.h>

#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <PictureCore/IToolsId.h>

#include <gtest/gtest.h>

namespace {

using DenoisePanelLook = Zantro::Varnel::Testing::WorkspaceWindowTest;

TEST_F(DenoisePanelLook, ThePanelLooksFinishedInEveryTheme)
{
    window->resize(1600, 1000);
    window->show();
    Open();
    QWidget* panel = Zantro::Testing::PanelLook::ShowTool(*window, Zantro::PictureCore::IToolsId::DENOISE);
    ASSERT_NE(panel, nullptr);
    const QStringList faults = Zantro::Testing::PanelLook::FaultsInEveryTheme(*panel);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
