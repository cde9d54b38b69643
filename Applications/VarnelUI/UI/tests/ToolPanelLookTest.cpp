// Every tool panel looks finished in every theme: every button shows a text or a drawn picture,
// every picture loads, every text reads against what it stands on.
#include <VarnelUI/UI/tests/ToolPanelLookFixture.h>

#include <PictureCore/IToolsId.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Zantro::PictureCore::IToolsId;

struct Tool
{
    const char* name;
    int id;
};

void PrintTo(const Tool& tool, std::ostream* out)
{
    *out << tool.name;
}

const Tool TOOLS[] = {
    {"Adjust", IToolsId::ADJUST},
    {"AutoRestorer", IToolsId::AUTO_RESTORER},
    {"BackgroundRemove", IToolsId::BACKGROUND_REMOVE},
    {"Border", IToolsId::BORDER},
    {"Collage", IToolsId::COLLAGE},
    {"CopyPaste", IToolsId::COPY_PASTE},
    {"Crop", IToolsId::CROP},
    {"Denoise", IToolsId::DENOISE},
    {"Effects", IToolsId::EFFECTS},
    {"ObjectRemove", IToolsId::OBJECT_REMOVE},
    {"Resize", IToolsId::RESIZE},
    {"Retouch", IToolsId::RETOUCH},
    {"Rotate", IToolsId::ROTATE},
    {"Text", IToolsId::TEXT},
};

class ToolPanelLook : public Zantro::Varnel::Testing::ToolPanelLookTest, public ::testing::WithParamInterface<Tool>
{};

TEST_P(ToolPanelLook, ThePanelLooksFinishedInEveryTheme)
{
    const QStringList faults = FaultsOfTool(GetParam().id);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolPanelLook, ::testing::ValuesIn(TOOLS),
                         [](const ::testing::TestParamInfo<Tool>& info) { return std::string(info.param.name); });

} // namespace
