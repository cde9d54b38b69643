// The effects tool in the running editor on a real photo: the tab, a preview, an intensity drag,
// the discard prompt, one undo step that gives the photo back byte for byte, redo and saving;
// favourites are on disk as soon as they change; a texture preset fetches its pack.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelEffects/ModelEffectPreset/Item/IDownloadable.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPreset.h>
#include <VarnelEffects/ModelEffectPreset/ModelEffectPresetGroup.h>
#include <VarnelEffects/UI/EffectPresetWidget.h>
#include <VarnelEffects/UI/GroupCombobox.h>

#include <VarnelUtil/DownloadingUtil/DownloadableButton.h>
#include <VarnelUtil/DownloadingUtil/tests/LoopbackContent.h>

#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/PaintTools.h>

#include <ConfStore/PresetConfig.h>
#include <PathTools/PathTools.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureUtilInt/Checksum.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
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
    // Both signals are registered as emitters under their connector ids, so a test reaches the
    // tool by emitting them and needs no pointer to it.
    Peers()
    {
        using Connector = Util::ObjectsConnector;
        Connector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this, &Peers::changeTool);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                   &Peers::requestToolChange);
    }

signals:
    void changeTool(int id);
    // The receiver writes its verdict into the referenced object, so the sender has to keep it
    // alive until the answer is read.
    void requestToolChange(RequestResponse& response);
};

// Leaves a test with the photo open, the effects panel visible, the model of the list shown first
// and a copy of the untouched picture. Prompts are scripted through the base: `answers` holds the
// replies to give and `alerts` collects the texts that were shown.
class EffectsToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    EffectsToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void SetUp() override
    {
        // The tests work on a copy in the fixture's folder, so the installed sample picture stays
        // as it is.
        imagePath = (Folder() + "/chelsea.png").toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIMAGE_DATA_DIR "/chelsea.png"), QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        emit peers.changeTool(2);
        Settle();
        // The condition assigns `panel` while it polls, so the pointer is set once the wait
        // succeeds. A failed assertion in SetUp() keeps the test body from running with a null
        // panel.
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<QWidget*>("EffectsToolsWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        auto* view = panel->findChild<QListView*>("effectsView");
        ASSERT_NE(view, nullptr);
        // This is the model of the group shown at the start. Once another group is picked the view
        // has a different one, and the pointer has to be fetched again, as the texture test does.
        model = view->model();
        ASSERT_NE(model, nullptr);
        Settle();
        // Taken after the last Settle(), with the panel up and no preset applied: the reset and
        // undo checks compare against exactly these pixels.
        original = Image();
    }
    static void Settle()
    {
        // Handling one event may post others, hence several passes. This does not wait for time to
        // go by, so results that may arrive later are polled with WaitUntil() instead.
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    // The clone owns its pixels. A matrix that shared memory with the drawer's picture would
    // change along with it, and a comparison with an earlier state would prove nothing.
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()).clone(); }
    static bool Same(const cv::Mat& a, const cv::Mat& b)
    {
        // Size and type come first because cv::norm() throws on arrays that do not match. NORM_INF
        // is the largest absolute difference, so a single channel that is off by 1 already gives 1
        // and makes the pictures differ.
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
        // An invalid index means that no preset in the list fits; callers assert isValid() before
        // they use it.
        return {};
    }
    // Asks to leave for tool 3, while SetUp() activated tool 2, and returns whether the tool
    // agreed. `reason` selects the wording of the prompt: 0 gives "Leaving the tab", 2 gives
    // "Pasting the image". If a preview is pending, `answers` has to be filled before the call.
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
    // The cast to a reference throws if the panel is not a ToolWidget, so there is no null to
    // check.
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
    // Picks an intensity that differs from the present one, or the wait below would see no change.
    // In a range of 0 to 100, a preset at 50 is dragged to 0 and a preset at 0 to 100.
    const int other = value == minimum ? preset.data(Model::IntensityMaxRole).toInt() : minimum;
    ASSERT_TRUE(model->setData(preset, other, Model::IntensityChangeRole));
    // The end of the drag is sent without an index, after the change. Its result is not asserted;
    // the repainted picture is what counts.
    model->setData({}, {}, Model::IntensityChangeEndRole);
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), previewed); })) << "the intensity repaints the preview";
    Settle();
    // The reference for the rest of the test: Cancel, Apply, redo and the last reset must all end
    // at this picture.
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
    // A drag or an Apply that pushed a step of its own would put the position at start + 2 or
    // beyond, and the single Undo() below would not reach the original.
    EXPECT_EQ(committed, start + 1) << "the preview, its drag and Apply are one undo step";
    EXPECT_TRUE(Request(0)) << "committed: nothing pending";
    EXPECT_EQ(alerts.size(), 2u);

    const QString saved = Folder() + "/effect.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_UNCHANGED);
    ASSERT_EQ(reread.size(), dragged.size());
    // The saved file is checked for its size and for not being all zero, not pixel by pixel.
    // reshape(1) folds the channels into one, and the L1 norm sums the absolute values.
    EXPECT_GT(cv::norm(reread.reshape(1), cv::NORM_L1), 0.0);

    controller->GetUndoEngine()->Undo();
    Settle();
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), original); })) << "undo restores the photo byte for byte";
    controller->GetUndoEngine()->Redo();
    Settle();
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), dragged); })) << "redo brings the effect back";

    // The next preview goes on top of the applied preset; resetting it leaves that preset.
    ASSERT_TRUE(model->setData(model->index(preset.row() + 1, 0), true, Model::AppliedRole));
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), dragged); }));
    // A preview takes a history step before anyone presses Apply: the position goes from committed
    // to committed + 1, and the reset below brings it back to committed.
    EXPECT_EQ(drawer->GetHistoryPosition(), committed + 1);
    answers = {QMessageBox::Reset};
    EXPECT_TRUE(Request(0));
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), dragged); })) << "the applied preset stays";
    EXPECT_EQ(drawer->GetHistoryPosition(), committed);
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
    // The second request finds nothing to ask about, so the alert count stays at 1: the reset has
    // cleared the pending state as well as the picture.
    EXPECT_TRUE(Request(0)) << "nothing pending after the reset";
    EXPECT_EQ(alerts.size(), 1u);
}

// A favourite is on disk at once, not only when the panel goes.
TEST_F(EffectsToolTest, AFavouriteIsStoredWhenItChanges)
{
    const QModelIndex preset = model->index(0, 0);
    const std::string id = preset.data(Model::IdRole).toString().toStdString();
    // An empty id would be found in any text, and the checks on the file would mean nothing.
    ASSERT_FALSE(id.empty());
    const QString path = ConfStore::PresetConfig::PresetsInfoPath("Zantro::Varnel::VarnelEffects::EffectsToolsWidget");
    ASSERT_TRUE(model->setData(preset, true, Model::FavouriteRole));
    // The file is read right after setData(), with no event processing between, so the write has
    // to happen inside that call.
    EXPECT_TRUE(Varnel::Testing::Read(path.toStdString()).contains(id.c_str()));
    ASSERT_TRUE(model->setData(model->index(0, 0), false, Model::FavouriteRole));
    EXPECT_FALSE(Varnel::Testing::Read(path.toStdString()).contains(id.c_str()));
}

// A texture preset of the "Textures" group: its pack comes from the content server (here on
// the loopback), is checked against the textures list and makes the preset ready to preview.
class EffectsTextureTest : public EffectsToolTest
{
protected:
    // Runs once data_ exists and before SetUp(), so data paths looked up from there on lie in the
    // temporary directory and not in the user's own.
    EffectsTextureTest() { qputenv("XDG_DATA_HOME", data_.path().toUtf8()); }

    // The pack of `name` on the server and in the textures list: a small picture of stripes.
    void Publish(const QString& name)
    {
        QImage stripes(64, 64, QImage::Format_ARGB32);
        // Stripes are 8 pixels wide: columns 0 to 7 are opaque blue, 8 to 15 translucent white,
        // and so on. Strong colours make sure that the photo visibly changes under them.
        for (int y = 0; y < stripes.height(); ++y)
            for (int x = 0; x < stripes.width(); ++x)
                stripes.setPixel(x, y, (x / 8) % 2 ? qRgba(255, 255, 255, 200) : qRgba(20, 40, 200, 255));
        QBuffer png;
        ASSERT_TRUE(png.open(QIODevice::WriteOnly));
        ASSERT_TRUE(stripes.save(&png, "PNG"));
        server_.Serve("/textures/" + name + ".png", {200, png.data()});
        // The checksum is taken from the very bytes that are served, so the list entry matches the
        // pack.
        const auto crc = PictureUtil::crc32(png.data().constData(), std::size_t(png.data().size()));
        // The hash is written as eight upper-case hex digits padded with zeros: 0xabc becomes
        // 00000ABC. toUpper() applies to the hash alone, and the name keeps its case.
        const QByteArray list = QString(R"({"items": [{"name": "%1.png", "hash": "%2"}]})")
                                    .arg(name, QString("%1").arg(crc, 8, 16, QChar('0')).toUpper())
                                    .toUtf8();
        // The same list goes to the server and into the local configs folder, so both sources
        // agree on the hash.
        server_.Serve("/configs/textures.json", {200, list});
        const QString configs = QString::fromStdString(
            PictureUtil::GetDownloadableResourcesPath(PictureUtil::DOWNLOADABLE_RESOURCES_CONFIGS));
        ASSERT_TRUE(QDir().mkpath(configs));
        QFile file(configs + "/textures.json");
        // The file is flushed and closed when `file` goes out of scope, so the list is on disk
        // once Publish() returns.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(list);
    }
    // The tile the list shows for the preset named `name`.
    EffectPresetWidget* Tile(const QString& name) const
    {
        // Tiles exist for rows in view, so a null result is normal until the list has scrolled
        // there and painted; the caller polls for it.
        for (auto* tile : panel->findChildren<EffectPresetWidget*>())
            if (tile->findChild<QLabel*>("presetNameLbel")->text() == name)
                return tile;
        return nullptr;
    }

    QTemporaryDir data_;
    Varnel::Testing::LoopbackContent content_;
    // Refers into content_, so it has to be declared after it: members are initialised in the
    // order of declaration.
    LoopbackServer& server_ = content_.server;
};

TEST_F(EffectsTextureTest, ATexturePresetFetchesItsPackAndIsThenReady)
{
    // The chooser's pick makes the list show the group.
    auto* chooser = panel->findChild<GroupCombobox*>("effectGroupsButton");
    QAbstractItemModel* groups = chooser->popup()->findChild<QListView*>("groupComboBoxPopupView")->model();
    // match() compares the beginning of the text by default and stops at one hit here. value(0)
    // turns an empty result into an invalid index, which the next line catches.
    const QModelIndex textures =
        groups->match(groups->index(0, 0), ModelEffectPresetGroup::GroupNameRole, "Textures", 1).value(0);
    ASSERT_TRUE(textures.isValid());
    chooser->SetCurrentIndex(textures);
    Settle();
    auto* view = panel->findChild<QListView*>("effectsView");
    // The view now holds the model of the picked group, so the pointer from SetUp() is replaced
    // before rows are looked up.
    model = view->model();
    ASSERT_EQ(model, textures.data(ModelEffectPresetGroup::PresetModelRole).value<QAbstractListModel*>());
    const QModelIndex stars = model->match(model->index(0, 0), Model::IdRole, "Stars", 1).value(0);
    ASSERT_TRUE(stars.isValid());
    IDownloadable* item = stars.data(Model::DownloadableItemRole).value<IDownloadable*>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsDownloadable());
    EXPECT_FALSE(item->IsResourceReady()) << "no pack yet";

    Publish("Stars");
    // Brings the row into view so that it gets a tile, which may appear with a later paint; hence
    // the wait.
    view->scrollTo(stars);
    ASSERT_TRUE(WaitUntil([&] { return Tile(stars.data(Model::NameRole).toString()) != nullptr; }));
    auto* button = Tile(stars.data(Model::NameRole).toString())->findChild<DownloadableButton*>();
    ASSERT_NE(button, nullptr);
    // Emitting the signal starts the download without depending on how the button is drawn or
    // whether it can be clicked at that moment.
    emit button->startDownload();
    ASSERT_TRUE(WaitUntil([&] { return item->IsResourceReady(); }, 20000)) << "fetched, checked and in place";
    const QString pack = QString::fromStdString(PictureUtil::GetDownloadableResourcesPath("textures")) + "/Stars.png";
    EXPECT_TRUE(QFileInfo::exists(pack)) << pack.toStdString();
    // At least one request, for the pack itself; whether the list is fetched as well is left open.
    EXPECT_GE(server_.Requests(), 1);

    // Ready, it previews: the stripes lie over the photo.
    ASSERT_TRUE(model->setData(stars, true, Model::AppliedRole));
    ASSERT_TRUE(WaitUntil([&] { return !Same(Image(), original); }));
    answers = {QMessageBox::Reset};
    EXPECT_TRUE(Request(0));
    ASSERT_TRUE(WaitUntil([&] { return Same(Image(), original); }));
}

} // namespace Zantro::Varnel::VarnelEffects::Test

#include "EffectsToolTest.moc"
