// The effects tool in the running editor on a real photo: the tab, a preview, an intensity drag,
// the discard prompt, one undo step that gives the photo back byte for byte, redo and saving;
// favourites are on disk as soon as they change.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>

#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/PaintTools.h>

#include <ConfStore/PresetConfig.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QListView>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

namespace Zantro::Varnel::VarnelEffects::Test {

using PictureCore::IPictureCoreDrawer;
using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;
using Model = ModelEffectPreset;

// Stands for the tool selector on the connector.
class Peers : public QObject
{
    Q_OBJECT

public:
    Peers()
    {
        using Connector = Util::ObjectsConnector;
        Connector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this, &Peers::changeTool);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                   &Peers::requestToolChange);
    }

signals:
    void changeTool(int id);
    void requestToolChange(RequestResponse& response);
};

class EffectsToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    EffectsToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void SetUp() override
    {
        imagePath = (Folder() + "/chelsea.png").toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIMAGE_DATA_DIR "/chelsea.png"), QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        emit peers.changeTool(2);
        Settle();
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<QWidget*>("EffectsToolsWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        auto* view = panel->findChild<QListView*>("effectsView");
        ASSERT_NE(view, nullptr);
        model = view->model();
        ASSERT_NE(model, nullptr);
        Settle();
        original = Image();
    }
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()).clone(); }
    static bool Same(const cv::Mat& a, const cv::Mat& b)
    {
        return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
    }
    // The first preset of the list that needs no download and has an intensity control.
    QModelIndex ReadyPresetWithIntensity() const
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            if (index.data(Model::HasIntensityRole).toBool() && !index.data(Model::DownloadableRole).toBool())
                return index;
        }
        return {};
    }
    bool Request(int reason)
    {
        RequestResponse response;
        response.toolId = 3;
        response.reason = reason;
        emit peers.requestToolChange(response);
        Settle();
        return response.allowed;
    }

    Peers peers;
    QWidget* panel = nullptr;
    QAbstractItemModel* model = nullptr;
    boost::intrusive_ptr<IPictureCoreDrawer> drawer;
    cv::Mat original;
};

TEST_F(EffectsToolTest, APresetPreviewsDragsCommitsUndoesAndSaves)
{
    EXPECT_EQ(dynamic_cast<ToolWidget&>(*panel).GetPaintTool()->GetActiveMode(), PaintTools::EMPTY);
    const QModelIndex preset = ReadyPresetWithIntensity();
    ASSERT_TRUE(preset.isValid()) << "the start group lists presets";
    EXPECT_TRUE(Request(0)) << "nothing pending: no prompt";
    EXPECT_TRUE(alerts.empty());

    const int start = drawer->GetHistoryPosition();
    ASSERT_TRUE(model->setData(preset, true, Model::AppliedRole));
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), original); })) << "the preview changes the photo";
    Settle();
    const cv::Mat previewed = Image();

    const int minimum = preset.data(Model::IntensityMinRole).toInt();
    const int value = preset.data(Model::IntensityRole).toInt();
    const int other = value == minimum ? preset.data(Model::IntensityMaxRole).toInt() : minimum;
    ASSERT_TRUE(model->setData(preset, other, Model::IntensityChangeRole));
    model->setData({}, {}, Model::IntensityChangeEndRole);
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), previewed); })) << "the intensity repaints the preview";
    Settle();
    const cv::Mat dragged = Image();

    // Leaving the tab asks; Cancel keeps the tab and the preview, Apply commits and lets it go.
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(Request(0));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(alerts.back().startsWith("Leaving the tab")) << alerts.back().toStdString();
    EXPECT_TRUE(Same(Image(), dragged));
    answers = {QMessageBox::Apply};
    EXPECT_TRUE(Request(2));
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(alerts.back().startsWith("Pasting the image")) << alerts.back().toStdString();
    Settle();
    EXPECT_TRUE(Same(Image(), dragged));
    const int committed = drawer->GetHistoryPosition();
    EXPECT_GT(committed, start);
    EXPECT_TRUE(Request(0)) << "committed: nothing pending";
    EXPECT_EQ(alerts.size(), 2u);

    const QString saved = Folder() + "/effect.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(reread.size(), dragged.size());
    EXPECT_GT(cv::norm(reread.reshape(1), cv::NORM_L1), 0.0);

    while (drawer->GetHistoryPosition() > start) {
        controller->GetUndoEngine()->Undo();
        Settle();
    }
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), original); })) << "undo restores the photo byte for byte";
    while (drawer->GetHistoryPosition() < committed) {
        controller->GetUndoEngine()->Redo();
        Settle();
    }
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), dragged); })) << "redo brings the effect back";
}

TEST_F(EffectsToolTest, ResetFromThePromptTakesThePreviewOut)
{
    const QModelIndex preset = ReadyPresetWithIntensity();
    ASSERT_TRUE(preset.isValid());
    ASSERT_TRUE(model->setData(preset, true, Model::AppliedRole));
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), original); }));
    answers = {QMessageBox::Reset};
    EXPECT_TRUE(Request(0));
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), original); }));
    EXPECT_TRUE(Request(0)) << "nothing pending after the reset";
    EXPECT_EQ(alerts.size(), 1u);
}

// A favourite is on disk at once, not only when the panel goes.
TEST_F(EffectsToolTest, AFavouriteIsStoredWhenItChanges)
{
    const QModelIndex preset = model->index(0, 0);
    const std::string id = preset.data(Model::IdRole).toString().toStdString();
    ASSERT_FALSE(id.empty());
    const QString path = ConfStore::PresetConfig::PresetsInfoPath("Zantro::Varnel::VarnelEffects::EffectsToolsWidget");
    ASSERT_TRUE(model->setData(preset, true, Model::FavouriteRole));
    EXPECT_TRUE(Varnel::Testing::Read(path.toStdString()).contains(id.c_str()));
    ASSERT_TRUE(model->setData(model->index(0, 0), false, Model::FavouriteRole));
    EXPECT_FALSE(Varnel::Testing::Read(path.toStdString()).contains(id.c_str()));
}

} // namespace Zantro::Varnel::VarnelEffects::Test

#include "EffectsToolTest.moc"
