// The border tool in the running editor on python3-skimage's rocket photo: the tab, a border
// picked from the list over the image, its settings page (Ok, Cancel, Back), Apply as one undo
// step that undo takes back byte for byte, a save that burns the border in once, the leave
// question, and the last settings kept for the next panel.
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/Models/ModelBorder.h>
#include <VarnelBorder/UI/BorderDelegate.h>
#include <VarnelBorder/UI/BorderWidget.h>

#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IRequestManager.h>

#include <PictureCore/BorderInfo.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

namespace Zantro::Varnel::VarnelBorder::Test {

using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::WaitUntil;

// Stands for the tool selector on the connector.
class Peers : public QObject
{
    Q_OBJECT

public:
    // Both signals are registered when the fixture is built, so the connector already knows them
    // when SetUp() emits the first tool change.
    Peers()
    {
        using Connector = Util::ObjectsConnector;
        Connector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this, &Peers::changeTool);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                   &Peers::requestToolChange);
    }

signals:
    void changeTool(int id);
    // The answer travels back through the reference: Request() reads `allowed` from the same
    // object once the emit returns.
    void requestToolChange(RequestResponse& response);
};

// Each test gets its own window with the rocket photo open and the border panel visible. A test
// that opens another image has to fetch `drawer` again, because the helpers below read everything
// through that member.
class BorderPanelTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    BorderPanelTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    // The order matters: the photo must be open before the tool is activated, and the panel must
    // exist before its list, delegate and pages can be looked up. `original` is taken last, before
    // any border has been picked.
    void SetUp() override
    {
        imagePath = (Folder() + "/rocket.png").toStdString();
        ASSERT_TRUE(QImage(SKIMAGE_DATA_DIR "/rocket.jpg").save(QString::fromStdString(imagePath)));
        window->resize(1400, 1000);
        window->show();
        Open();
        // 24 is the border tool's id, the same one a border shape carries in GetToolId().
        emit peers.changeTool(24);
        Settle();
        // The condition also does the assignment: each poll repeats the lookup, and `panel` is set
        // once the wait succeeds.
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<BorderWidget*>("BorderWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        list = panel->findChild<QListView*>("listView");
        ASSERT_NE(list, nullptr);
        delegate = qobject_cast<BorderDelegate*>(list->itemDelegate());
        ASSERT_NE(delegate, nullptr);
        pages = panel->findChild<QStackedWidget*>("stackedWidget");
        original = Image();
        originalFrame = drawer->GetCurrentImage();
    }
    // Several passes are made because handling one event may post others, which a single pass
    // could leave in the queue. This is no wait for time to pass; where a result may take longer,
    // the tests use WaitUntil().
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    // The clone has memory of its own, so `original` stays the untouched photo whatever later
    // happens to the drawer's frame.
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()).clone(); }
    // Brings frames of different pixel formats to one format, so that two of them can be compared
    // with QImage's ==.
    static QImage Picture(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
    {
        return Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_RGB32);
    }
    // Size and type come first because cv::norm throws on matrices that differ in either. NORM_INF
    // is the largest single difference, so zero means that every element is equal.
    static bool Same(const cv::Mat& a, const cv::Mat& b)
    {
        return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
    }
    // Finds a border by its exact name, so the tests do not depend on the order of the list. Gives
    // an invalid index if no row has that name.
    QModelIndex Row(const char* name) const
    {
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0), ModelBorder::RoleName,
                                                           QString::fromLatin1(name), 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.front();
    }
    // The border shown on the image, or null.
    const PictureCore::BorderInfo* Shown()
    {
        // The returned pointer leads into this member, which keeps the shape alive only until the
        // next call of Shown(). Copy the border if it has to last longer, as `opened` does in the
        // first test. A border that exists but is switched off counts as not shown.
        shown = drawer->FindShape(PictureCore::SHAPE_TYPE_BORDER);
        const auto* border = shown.GetImpl() ? shown->As<PictureCore::BorderInfo>() : nullptr;
        return border && border->IsEnabled() ? border : nullptr;
    }
    // Stands for a mouse click: the row is made current, then the delegate's signal is emitted by
    // hand. As with a real click, picking the row of the border already shown turns it off.
    void Pick(const QModelIndex& row)
    {
        list->setCurrentIndex(row);
        emit delegate->itemClicked(row);
        Settle();
    }
    template <class Widget>
    Widget* Control(const char* name) const
    {
        return panel->findChild<Widget*>(QString::fromLatin1(name));
    }
    // Asks to leave for another tool, 3, and tells whether that was allowed. While a border is
    // shown the panel puts a question, so `answers` must be filled before the call.
    bool Request()
    {
        RequestResponse response;
        response.toolId = 3;
        emit peers.requestToolChange(response);
        Settle();
        return response.allowed;
    }

    Peers peers;
    // This pointer and the next three refer to widgets that belong to the window; the fixture
    // never deletes them.
    BorderWidget* panel = nullptr;
    QListView* list = nullptr;
    BorderDelegate* delegate = nullptr;
    // Page 0 holds the list, page 1 the settings.
    QStackedWidget* pages = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    PictureCore::ShapeInfo shown;
    cv::Mat original;
    boost::intrusive_ptr<const Proc::IDataVideo> originalFrame;
};

TEST_F(BorderPanelTest, APolaroidIsPickedSetAppliedUndoneAndSavedOnce)
{
    ASSERT_EQ(list->model()->rowCount(), 9);
    const QModelIndex polaroid = Row("Polaroid");
    ASSERT_TRUE(polaroid.isValid());
    EXPECT_TRUE(Request()) << "no border: no question";
    EXPECT_TRUE(alerts.empty());

    Pick(polaroid);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->name, "Polaroid");
    EXPECT_TRUE(Same(Image(), original)) << "a preview only";

    // The settings page: the Polaroid's controls, in order, with the border's values.
    emit delegate->settingsClicked();
    Settle();
    ASSERT_EQ(pages->currentIndex(), 1);
    // These two pointers are used again after the page has been closed and reopened, so the test
    // relies on the panel keeping its controls between visits.
    auto* width = Control<LinearConversionSlider>("sliderWidth");
    auto* color = Control<ColorPickerWidgetLabeled>("color");
    ASSERT_NE(width, nullptr);
    ASSERT_NE(color, nullptr);
    ASSERT_NE(Control<LinearConversionSlider>("sliderRadius"), nullptr);
    ASSERT_NE(Control<LinearConversionSlider>("sliderWidthExtra"), nullptr);
    EXPECT_NEAR(width->GetValue(), 0.2, 0.01);
    // A copy, since the border behind Shown() changes with the controls.
    const PictureCore::BorderInfo opened = *Shown();

    // Cancel after two changes puts back exactly the border that was shown.
    width->SetValue(0.8);
    // Setting the value from code is not the end of a drag, so the signal that ends one is emitted
    // by hand. The colour picker below is treated the same way.
    emit width->valueChangeFinished();
    color->GetColorPicker()->SetColor(QColor(200, 30, 40));
    emit color->GetColorPicker()->colorChanged(QColor(200, 30, 40));
    Settle();
    EXPECT_NEAR(Shown()->width, 0.8, 0.01);
    panel->findChild<QToolButton*>("btnCancel")->click();
    Settle();
    EXPECT_EQ(pages->currentIndex(), 0);
    // Compared exactly, where values that went through the slider are only compared within 0.01:
    // Cancel must bring back the border itself, not a value read from the control.
    EXPECT_EQ(Shown()->width, opened.width);
    EXPECT_EQ(Shown()->color, opened.color);

    // Back keeps a change and stores nothing; Ok stores the border as its last settings.
    emit delegate->settingsClicked();
    Settle();
    width->SetValue(0.5);
    emit width->valueChangeFinished();
    panel->findChild<QToolButton*>("btnBack")->click();
    Settle();
    EXPECT_NEAR(Shown()->width, 0.5, 0.01);
    // This covers the earlier Cancel too: neither way out of the page has written anything.
    EXPECT_TRUE(Settings().GetString(BorderWidget::LastSettingsKey("Polaroid"), "").empty());
    emit delegate->settingsClicked();
    Settle();
    color->GetColorPicker()->SetColor(QColor(200, 30, 40));
    emit color->GetColorPicker()->colorChanged(QColor(200, 30, 40));
    panel->findChild<QToolButton*>("btnOk")->click();
    Settle();
    EXPECT_EQ(pages->currentIndex(), 0);
    const std::string stored = Settings().GetString(BorderWidget::LastSettingsKey("Polaroid"), "");
    EXPECT_FALSE(stored.empty());
    // The opening quote is part of the searched text, so the "toolId" entry cannot match by
    // accident.
    EXPECT_EQ(stored.find("\"id\": " + std::to_string(Shown()->GetId())), std::string::npos)
        << "the stored settings carry no shape id";
    const std::uint32_t red = Shown()->color;
    // A border keeps red in the lowest byte: QColor(200, 30, 40) is C8, 1E, 28 and reads as
    // 0x281EC8. The mask drops the top byte.
    EXPECT_EQ(red & 0xFFFFFF, 0x281EC8u);

    // Apply: one undo step; the photo sits at the margins' offset; the list lets go.
    const int position = drawer->GetHistoryPosition();
    // Selected explicitly, so that the check after Apply that the selection is gone has something
    // to prove.
    list->selectionModel()->select(polaroid, QItemSelectionModel::Select);
    emit delegate->applyClicked();
    Settle();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(list->selectionModel()->hasSelection());
    EXPECT_EQ(drawer->GetHistoryPosition(), position + 1);
    const cv::Mat framed = Image();
    // 427 x 0.5 / 10 rounded up a side; the bottom 427 x 0.2 deeper.
    const int m = 22;
    // 427 x 0.5 / 10 = 21.35 becomes 22 on each side, while the extra 427 x 0.2 = 85.4 becomes 85.
    // The 427 rows therefore grow to 427 + 44 + 85 = 556.
    ASSERT_EQ(framed.cols, original.cols + 2 * m);
    ASSERT_EQ(framed.rows, original.rows + 2 * m + 85);
    // Compared as pictures: the burnt-in frame may hold another pixel format than the photo's.
    const QImage photo = Picture(originalFrame);
    // The photo's outermost pixels are left out all round, because the border's hairline may touch
    // them.
    EXPECT_EQ(Picture(drawer->GetCurrentImage()).copy(m + 1, m + 1, photo.width() - 2, photo.height() - 2),
              photo.copy(1, 1, photo.width() - 2, photo.height() - 2));
    // The corner lies in the margin and shows the border's colour. QImage puts red in the highest
    // byte, hence 0xC81E28 here against 0x281EC8 in the border.
    EXPECT_EQ(Util::ImageUtils().FrameToImage(drawer->GetCurrentImage()).pixel(0, 0) & 0xFFFFFF, 0xC81E28u);
    EXPECT_TRUE(Request()) << "burnt in: no question";

    // Saved as PNG through the window: the border once, and once again on a second save.
    const QString first = Folder() + "/framed.png";
    const QString second = Folder() + "/again.png";
    destinations = {Varnel::Testing::WorkspaceWindowTest::Destination(first)};
    EXPECT_TRUE(window->OnSaveAs());
    destinations = {Varnel::Testing::WorkspaceWindowTest::Destination(second)};
    EXPECT_TRUE(window->OnSaveAs());
    const cv::Mat saved = cv::imread(first.toStdString(), cv::IMREAD_COLOR);
    ASSERT_EQ(saved.rows, framed.rows);
    ASSERT_EQ(saved.cols, framed.cols);
    // Burning the border in again would add another set of margins, so equal sizes show that it
    // did not happen.
    EXPECT_EQ(cv::imread(second.toStdString(), cv::IMREAD_COLOR).size(), saved.size());

    controller->GetUndoEngine()->Undo();
    Settle();
    ASSERT_TRUE(WaitUntil([&] { return Image().size() == original.size(); })) << "undo restores the size";
    // The first undo took back Apply; these take back the steps that picking and changing the
    // border left behind, down to the start of the history.
    while (drawer->GetHistoryPosition() > 0) {
        controller->GetUndoEngine()->Undo();
        Settle();
    }
    EXPECT_TRUE(Same(Image(), original)) << "and every pixel";

    // A panel made anew (as after a restart) brings the Polaroid back with the kept colour.
    BorderWidget fresh({});
    fresh.SetWorkspaceController(controller);
    // Row() and Pick() work on the first panel's list, so the lookup and the click are spelled out
    // here for the new one.
    auto* freshList = fresh.findChild<QListView*>("listView");
    const QModelIndex row = freshList->model()
                                ->match(freshList->model()->index(0, 0), ModelBorder::RoleName,
                                        QStringLiteral("Polaroid"), 1, Qt::MatchExactly)
                                .value(0);
    ASSERT_TRUE(row.isValid());
    freshList->setCurrentIndex(row);
    emit qobject_cast<BorderDelegate*>(freshList->itemDelegate())->itemClicked(row);
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->color, red);
    // The width was changed on the visit that ended with Back, yet it is kept: Ok stores the whole
    // border, not just what changed on its own visit.
    EXPECT_NEAR(Shown()->width, 0.5, 0.01);
}

TEST_F(BorderPanelTest, TheLeaveQuestionAndASecondClick)
{
    Pick(Row("Corner"));
    ASSERT_NE(Shown(), nullptr);
    // A second click on the shown border turns it off.
    Pick(Row("Corner"));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(list->selectionModel()->hasSelection());

    Pick(Row("Rect"));
    // The three answers are tried in turn: Cancel refuses the change and keeps the border, No
    // allows it and drops the border, Yes allows it and burns the border in.
    answers = {QMessageBox::Cancel};
    EXPECT_FALSE(Request());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back(), QStringLiteral("Would you like to apply the selected border?"));
    EXPECT_NE(Shown(), nullptr) << "Cancel keeps the border";
    answers = {QMessageBox::No};
    EXPECT_TRUE(Request());
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Same(Image(), original));

    Pick(Row("BorderSimple"));
    answers = {QMessageBox::Yes};
    EXPECT_TRUE(Request());
    EXPECT_EQ(Shown(), nullptr);
    // With the margin of height x width / 10 rounded up, 13 a side fits a border width of about
    // 0.3: 427 x 0.3 / 10 = 12.81.
    EXPECT_EQ(Image().cols, original.cols + 2 * 13);
    const auto& events = statistics.events;
    EXPECT_NE(std::find_if(events.begin(), events.end(),
                           [](const auto& event) {
                               // The name is tested first because at() throws when an event has no
                               // such key.
                               return event.first == "NAME_BORDERSUFFIX_APPLIED" &&
                                      event.second.at("KEY_PRESET_NAME") == "BorderSimple";
                           }),
              events.end());

    // Undo of the burnt border brings its shape back; the list follows without a selection.
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_TRUE(Same(Image(), original));

    // Each wheel event moves the list 35 pixels, whatever its delta.
    QScrollBar* bar = list->verticalScrollBar();
    bar->setValue(0);
    // One notch of a usual wheel, an eighth of one, and eight notches at once.
    for (const int delta : {-120, -15, -960}) {
        const int before = bar->value();
        QWheelEvent wheel(QPointF(10, 10), list->viewport()->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        // Near the end of the list the bar stops at its maximum, so the last step may be shorter
        // than 35.
        EXPECT_EQ(bar->value(), std::min(before + 35, bar->maximum()));
    }
}

// In the first case the text cannot be parsed, so the catalogue's 0.3 stands and the 0.9 in the
// fragment is ignored. In the second the text parses, and its width of 7.5 is taken but limited to
// 1.0.
TEST_F(BorderPanelTest, StoredSettingsThatDoNotReadWellGiveTheCatalogueBorder)
{
    const std::string key = BorderWidget::LastSettingsKey("Rect");
    const struct
    {
        const char* name;
        std::string text;
        double width;
        int type;
    } cases[] = {
        {"not JSON", "{\"width\": 0.9, ", 0.3, 6},
        // Another border's record, half written: the name, the style and the tool stay the list's.
        {"another record", R"({"name": "Polaroid", "renderingType": 99, "toolId": 5, "visible": false, "id": 7,
                               "width": 7.5})",
         1.0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be written before the pick, which is when the panel reads it. The same panel serves
        // both cases, so stored settings are read anew on each pick.
        Settings().SetString(key, c.text);
        Pick(Row("Rect"));
        const PictureCore::BorderInfo* border = Shown();
        ASSERT_NE(border, nullptr);
        EXPECT_EQ(border->name, "Rect");
        EXPECT_EQ(border->renderingType, c.type);
        EXPECT_EQ(border->GetToolId(), 24);
        EXPECT_DOUBLE_EQ(border->width, c.width) << "clamped into range";
        // Turns the border off again; otherwise the next round's pick would count as the second
        // click and show nothing.
        Pick(Row("Rect"));
        EXPECT_EQ(Shown(), nullptr);
    }
}

TEST_F(BorderPanelTest, AHiddenPanelFollowsTheBorderOfANewImage)
{
    Pick(Row("Corner"));
    ASSERT_NE(Shown(), nullptr);
    panel->hide();
    // Another image with a border of its own.
    imagePath = WriteImage("second.png", 300, 200);
    Open();
    Settle();
    // The pointer from SetUp() was taken for the first image. Shown() and Image() go through this
    // member as well.
    drawer = controller->GetVarnelDrawer();
    PictureCore::BorderInfo frame(24);
    // The panel is expected to find its row by this name.
    frame.name = "RectDouble";
    frame.renderingType = 7;
    frame.width = 0.3;
    boost::intrusive_ptr<IRefCountable> handle;
    drawer->ApplyShape(PictureCore::ShapeInfo(frame), handle);
    // Handing over the controller makes the panel look at the current image. It stays hidden to
    // the end, so its list has to follow without being shown.
    panel->SetWorkspaceController(controller);
    Settle();
    EXPECT_EQ(list->currentIndex().data(ModelBorder::RoleName).toString(), QStringLiteral("RectDouble"));
    EXPECT_TRUE(list->selectionModel()->hasSelection());
}

// On a picture 40 high the margin is 2 a side, so the width would become 32768, one more than the
// largest side of 32767. Showing the border still works, as the limit is only met when it is burnt
// in.
TEST_F(BorderPanelTest, ABorderTooLargeForTheImageIsToldAndStays)
{
    // 32764 + 2 x 2 passes the largest side.
    imagePath = WriteImage("wide.png", 32764, 40);
    Open();
    Settle();
    drawer = controller->GetVarnelDrawer();
    const QModelIndex simple = Row("BorderSimple");
    Pick(simple);
    ASSERT_NE(Shown(), nullptr);
    const int position = drawer->GetHistoryPosition();
    list->selectionModel()->select(simple, QItemSelectionModel::Select);
    emit delegate->applyClicked();
    Settle();
    EXPECT_NE(Shown(), nullptr) << "the border stays";
    EXPECT_EQ(drawer->GetHistoryPosition(), position);
    EXPECT_EQ(int(drawer->GetImageFrameInfo(-1).width), 32764);
    EXPECT_NE(std::find(alerts.begin(), alerts.end(), QStringLiteral("The image is too large for this border.")),
              alerts.end());
    // Selected by hand before Apply, as in the first test, where a successful Apply clears the
    // selection; here it must survive.
    EXPECT_TRUE(list->selectionModel()->hasSelection()) << "nothing reported as applied";
}

} // namespace Zantro::Varnel::VarnelBorder::Test

#include "BorderPanelTest.moc"
