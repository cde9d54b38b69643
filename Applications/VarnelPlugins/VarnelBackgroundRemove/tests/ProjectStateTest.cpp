// The panel's node goes with the picture into a saved project: the cat cut out over a colour,
// saved as a project and opened again in a new window, brings back the chosen colour and the
// selection snapshot.
#include "ToolTestSupport.h"

#include <PictureUtilInt/ISerializable.h>
#include <PictureUtilInt/SerializerString.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

const std::string NODE = "EraseBackgroundToolsWidget";

// The panel's node in a picture's serializer, as a JSON object.
QJsonObject StoredNode(const PictureUtil::ISerializer& root)
{
    const PictureUtil::ConstSerializerPtr node = root.GetChild(NODE);
    if (!node)
        return {};
    std::string text;
    {
        const PictureUtil::SerializerPtr copy = PictureUtil::SerializerString::Create(text);
        copy->CreateCollection("node")->AddCopy(*node);
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object()["node"].toArray().first().toObject();
}

// What the panel itself holds, in the form it writes.
QJsonObject PanelNode(QWidget* panel)
{
    auto* state = dynamic_cast<PictureUtil::ISerializable*>(panel);
    EXPECT_NE(state, nullptr);
    std::string text;
    {
        const PictureUtil::SerializerPtr root = PictureUtil::SerializerString::Create(text);
        state->Serialize(root);
    }
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object()[QString::fromStdString(NODE)].toObject();
}

using ProjectStateTest = ToolTest;

TEST_F(ProjectStateTest, AReopenedProjectBringsBackTheChosenColourAndTheSelection)
{
    ReachTheBackgroundStep();
    Child("toolButtonColor1")->click();
    ASSERT_TRUE(WaitUntil([this] { return Image().at<cv::Vec4b>(20, 20) == cv::Vec4b(255, 255, 255, 255); }));
    Settle();
    const QJsonObject stored = StoredNode(*controller->GetSerializeEngine());
    ASSERT_EQ(stored["isColorChosen"], "true") << QJsonDocument(stored).toJson().toStdString();
    ASSERT_TRUE(stored.contains("selectStepSettings")) << "adjusting the edges took a snapshot";

    const QString project = Folder() + "/cat.zpp";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(project)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);

    // A new window with nothing of the old one, on the project.
    drawer.reset();
    panel = nullptr;
    window.reset();
    controller.reset();
    Core::ModuleLoader::Instance().SetModulesFolder(TEST_MODULES_DIR);
    window = std::make_unique<WorkspaceWindow>();
    Core::ModuleLoader::Instance().SetModulesFolder("");
    window->resize(1200, 900);
    window->show();
    imagePath = project.toStdString();
    Open();
    VarnelAdjust::Test::ToolSelector selector;
    emit selector.changeTool(8);
    ASSERT_TRUE(
        WaitUntil([this] { return (panel = window->findChild<QWidget*>("EraseBackgroundToolsWidget")) != nullptr; }));
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    Settle();

    drawer = controller->GetVarnelDrawer();
    EXPECT_EQ(StoredNode(*controller->GetSerializeEngine()), stored);
    // The engine keeps values as text, the panel writes numbers.
    const QJsonObject restored = PanelNode(panel);
    EXPECT_TRUE(restored["isColorChosen"].toBool());
    EXPECT_EQ(restored["color"].toDouble(), double(0xFFFFFFFFu)) << "opaque white";
    EXPECT_EQ(restored["color"].toDouble(), stored["color"].toString().toDouble());
    EXPECT_EQ(restored["selectStepSettings"].toObject()["index"].toInt(-1),
              stored["selectStepSettings"].toObject()["index"].toString().toInt());
    EXPECT_TRUE(Child("toolButtonColor1")->isChecked()) << "the white background is the chosen one";
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
