// The collage tool in the running editor on real photos: the tab, a layout around the open photo,
// photos into cells, the cell edits, the settings page, the leave question, undo and saving; the
// flattened collage against ImageMagick's montage and against an independent composite.
#include <VarnelCollage/DrawingTools/DrawingToolCollage.h>
#include <VarnelCollage/Helpers/CollageHelper.h>
#include <VarnelCollage/IObjectsConnectorID.h>
#include <VarnelCollage/Models/IItemInfoProvider.h>
#include <VarnelCollage/Models/ModelCollage.h>
#include <VarnelCollage/SceneItems/CollageImageGroupItem.h>
#include <VarnelCollage/UI/CollageDelegate.h>
#include <VarnelCollage/UI/CollageImageEditWidget.h>
#include <VarnelCollage/UI/CollageToolWidget/CollageToolWidget.h>

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/Workspace/IScalableView.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <PictureCore/CollageInfo.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/TranscalableImageInfo.h>
#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>
#include <TestSupport/FitPercent.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <PanelLook.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <optional>

namespace Zantro::Varnel::VarnelCollage::Test {

using PictureCore::CollageInfo;
using PictureCore::IStatisticsEventHandler;
using PictureCore::TranscalableImageInfo;
using VarnelDrawingTools::Test::MatOf;
using Zantro::Testing::FitPercent;
using Zantro::Testing::WaitUntil;

namespace {

const int FOUR_CELLS = 5; // "FourCells1": a 2 x 2 grid of single cells.
const char* const PHOTOS[] = {"chelsea.png", "coffee.png", "astronaut.png", "motorcycle_left.png"};

QString Photo(const char* name)
{
    return QStringLiteral(SKIMAGE_DATA_DIR "/") + name;
}

// Sends a layout to the canvas tool as the panel does.
class LayoutSender : public QObject
{
    Q_OBJECT
public:
    LayoutSender()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelCollage::IObjectsConnectorID::SET_COLLAGE, this,
                                                &LayoutSender::setCollage);
    }
signals:
    void setCollage(const PictureCore::CollageInfo& info, bool changeFinished);
};

class ToolSelector : public QObject
{
    Q_OBJECT
public:
    ToolSelector()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::EMULATE_USERCLICK_TOOL, this,
                                                &ToolSelector::clickTool);
    }
signals:
    // As the user's click on a tool button: the open panel is asked first.
    void clickTool(int id, int reason);
};

// Notes the cursor shown while a layout reaches the canvas tool and while a cell's photo fails
// to open.
class CursorWitness : public QObject
{
    Q_OBJECT
public:
    CursorWitness()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelCollage::IObjectsConnectorID::SET_COLLAGE, this,
                                                 &CursorWitness::OnSetCollage);
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::THROW, this, &CursorWitness::OnThrow);
    }
    std::vector<int> shapes;

public slots:
    void OnSetCollage(const PictureCore::CollageInfo&, bool) { Note(); }
    void OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent&) { Note(); }

private:
    void Note() { shapes.push_back(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1); }
};

// A photo cover-cropped into a w x h cell as the cell shows it at scaling 1: scaled to cover
// the cell, the longer side cut evenly.
QImage CoverCrop(const QImage& photo, int width, int height)
{
    const double factor = double(width) / height > double(photo.width()) / photo.height()
                              ? double(width) / photo.width()
                              : double(height) / photo.height();
    const QImage scaled = photo.scaled(int(photo.width() * factor), int(photo.height() * factor), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    const QPoint centre = QRectF(scaled.rect()).center().toPoint();
    return scaled.copy(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

cv::Mat Bgr(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    cv::Mat mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.bits()), std::size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(mat, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

} // namespace

class CollageToolTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    CollageToolTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void OpenPhoto(const char* name)
    {
        imagePath = (Folder() + "/" + name).toStdString();
        ASSERT_TRUE(QFile::copy(Photo(name), QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        ClickTool(PictureCore::IToolsId::COLLAGE);
        ASSERT_TRUE(
            WaitUntil([this] { return (panel = window->findChild<QWidget*>("CollageToolWidget")) != nullptr; }));
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        drawer = controller->GetVarnelDrawer();
        list = panel->findChild<QListView*>("listView");
        ASSERT_TRUE(list);
        Settle();
        original = Image();
    }
    void ClickTool(int id)
    {
        ToolSelector selector;
        emit selector.clickTool(id, 0);
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    CollageDelegate& Delegate() const { return *dynamic_cast<CollageDelegate*>(list->itemDelegate()); }
    // A click on a layout, as the list and its delegate take it.
    void ClickLayout(int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->setCurrentIndex(index);
        emit Delegate().itemClicked(index);
        Settle();
    }
    void Send(const CollageInfo& info)
    {
        LayoutSender sender;
        emit sender.setCollage(info, true);
        Settle();
    }
    void OpenSettings()
    {
        emit Delegate().settingsClicked();
        Settle();
    }
    template <class T = QAbstractButton>
    T* Child(const char* name) const
    {
        auto* child = panel->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }
    std::vector<CollageImageGroupItem*> Cells() const
    {
        std::vector<CollageImageGroupItem*> cells;
        for (QGraphicsItem* item : controller->GetScene()->items())
            if (auto* cell = dynamic_cast<CollageImageGroupItem*>(item); cell && cell->isVisible())
                cells.push_back(cell);
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) {
            return a->GetImageHelper().GetInfo().cellIndex < b->GetImageHelper().GetInfo().cellIndex;
        });
        return cells;
    }
    // A copy of the collage shape: the engine's list is gone after the call.
    std::optional<CollageInfo> Collage() const
    {
        const auto shapes = drawer->GetShapes(PictureCore::SHAPE_TYPE_COLLAGE);
        if (shapes.empty())
            return std::nullopt;
        return *shapes.front()->As<CollageInfo>();
    }
    // A file dropped on the cell, as from a file manager.
    void Drop(CollageImageGroupItem& cell, const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(&data);
        enter.setProposedAction(Qt::CopyAction);
        enter.setPossibleActions(Qt::CopyAction);
        controller->GetScene()->sendEvent(&cell, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(&data);
        drop.setProposedAction(Qt::CopyAction);
        drop.setPossibleActions(Qt::CopyAction);
        controller->GetScene()->sendEvent(&cell, &drop);
        Settle();
    }
    void FillCells()
    {
        const std::vector<CollageImageGroupItem*> cells = Cells();
        ASSERT_EQ(cells.size(), 4u);
        Drop(*cells[1], Photo(PHOTOS[1]));
        for (int i = 2; i < 4; ++i)
            cells[std::size_t(i)]->OpenFile(Photo(PHOTOS[i]));
        Settle();
        for (CollageImageGroupItem* cell : Cells())
            ASSERT_TRUE(cell->GetImageHelper().HasImage());
    }
    // Burns the collage in by leaving the tool with the answer Yes.
    void Apply()
    {
        answers = {QMessageBox::Yes};
        ClickTool(PictureCore::IToolsId::CROP);
        ASSERT_TRUE(WaitUntil([this] { return drawer->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE) == 0; }));
        Settle();
    }

    QWidget* panel = nullptr;
    QListView* list = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    cv::Mat original;
};

TEST_F(CollageToolTest, ALayoutPutsTheOpenPhotoInTheFirstCellAndTheSameLayoutTakesItBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    ASSERT_EQ(list->model()->rowCount(), 10);
    ClickLayout(FOUR_CELLS);
    ASSERT_EQ(Image().cols, 3264);
    ASSERT_EQ(Image().rows, 3264);
    ASSERT_TRUE(Collage());
    EXPECT_EQ(Collage()->name, "FourCells1");
    const std::vector<CollageImageGroupItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(MatOf(drawer->GetShapeFrame(cells[0]->GetShapeInfo()->GetId(), -1)).size(), original.size());
    EXPECT_TRUE(Child("btnReset")->isEnabled());

    ClickLayout(FOUR_CELLS);
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0);
    EXPECT_FALSE(Child("btnReset")->isEnabled());
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(CollageToolTest, ALayoutAndAPhotoForACellAreMadeUnderTheBusyCursor)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    CursorWitness witness;
    ClickLayout(FOUR_CELLS);
    ASSERT_FALSE(witness.shapes.empty());
    EXPECT_EQ(witness.shapes.front(), int(Qt::BusyCursor));
    // A file that is no picture fails, under the busy cursor too, and the cursor comes back.
    const QString junk = Folder() + "/junk.png";
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    witness.shapes.clear();
    Cells()[1]->OpenFile(junk);
    Settle();
    ASSERT_FALSE(witness.shapes.empty());
    EXPECT_EQ(witness.shapes.front(), int(Qt::BusyCursor));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CollageToolTest, CellsTakePhotosAndTheirEditsAndUndoWalksBackToThePhoto)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    ClickLayout(FOUR_CELLS);
    ASSERT_NO_FATAL_FAILURE(FillCells());
    CollageImageGroupItem& cell = *Cells()[1];
    const int cellId = cell.GetShapeInfo()->GetId();

    // The wheel zooms, committed once after a pause.
    QGraphicsSceneWheelEvent wheel(QEvent::GraphicsSceneWheel);
    wheel.setDelta(120);
    controller->GetScene()->sendEvent(&cell, &wheel);
    QTest::qWait(CollageImageGroupItem::WHEEL_COMMIT_MS + 200);
    Settle();
    EXPECT_NEAR(drawer->GetShape(cellId, -1)->As<TranscalableImageInfo>()->scaling, 1.025, 1e-9);

    CollageImageEditWidget& edit = *cell.GetEditWidget();
    const cv::Mat photo = MatOf(drawer->GetShapeFrame(cellId, -1));
    edit.findChild<QAbstractButton*>("rotateLeftButton")->click();
    Settle();
    EXPECT_EQ(MatOf(drawer->GetShapeFrame(cellId, -1)).size(), cv::Size(photo.rows, photo.cols));
    edit.findChild<QAbstractButton*>("rotateRightButton")->click();
    Settle();
    EXPECT_EQ(MatOf(drawer->GetShapeFrame(cellId, -1)).size(), photo.size());
    edit.findChild<QAbstractButton*>("flipVerButton")->click();
    Settle();
    cv::Mat flipped;
    cv::flip(photo, flipped, 0);
    EXPECT_EQ(cv::norm(MatOf(drawer->GetShapeFrame(cellId, -1)), flipped, cv::NORM_INF), 0.0);
    // The edits report themselves to the workspace's statistics.
    EXPECT_TRUE(std::any_of(statistics.events.begin(), statistics.events.end(), [](const auto& event) {
        return event.first == IStatisticsEventHandler::NAME_EFFECT_FLIP + IStatisticsEventHandler::SUFFIX_APPLIED;
    }));

    // Every step undoes, down to the photo as it was opened.
    const auto undo = controller->GetUndoEngine();
    while (undo->CanUndo()) {
        undo->Undo();
        Settle();
    }
    ASSERT_EQ(Image().size(), original.size());
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0);
}

// The user's wheel over a cell zooms that cell's photo and leaves the view's zoom alone; a
// photo at 100 % pans inside its cell; after Reset the view fits the photo again.
TEST_F(CollageToolTest, TheWheelOverACellZoomsItsPhotoItPansAtFullSizeAndResetFitsTheView)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    auto* view = dynamic_cast<QGraphicsView*>(controller->GetView());
    auto* scalable = dynamic_cast<IScalableView*>(controller->GetView());
    ASSERT_TRUE(view && scalable);
    ClickLayout(FOUR_CELLS);
    ASSERT_NO_FATAL_FAILURE(FillCells());
    CollageImageGroupItem& cell = *Cells()[1];
    const int cellId = cell.GetShapeInfo()->GetId();
    const auto info = [&] {
        return *drawer->GetShape(cellId, -1)->As<TranscalableImageInfo>();
    };
    const double zoom = scalable->GetCurrentScalePercent();

    const QPoint over = view->mapFromScene(cell.sceneBoundingRect().center());
    QWheelEvent wheel(over, view->viewport()->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QTest::qWait(CollageImageGroupItem::WHEEL_COMMIT_MS + 200);
    Settle();
    EXPECT_NEAR(info().scaling, 1.025, 1e-9) << "the cell's photo zooms";
    EXPECT_DOUBLE_EQ(scalable->GetCurrentScalePercent(), zoom) << "the view keeps its zoom";

    // Back at 100 %, a drag moves the photo inside the cell (it covers the cell, so one axis has room).
    QApplication::sendEvent(view->viewport(), &wheel);
    QWheelEvent back(over, view->viewport()->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &back);
    QApplication::sendEvent(view->viewport(), &back);
    QTest::qWait(CollageImageGroupItem::WHEEL_COMMIT_MS + 200);
    Settle();
    ASSERT_NEAR(info().scaling, 1.0, 1e-9);
    const TranscalableImageInfo before = info();
    const QPoint from = over;
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(view->viewport(), from + QPoint(4 * step, 4 * step));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 40));
    Settle();
    const TranscalableImageInfo after = info();
    EXPECT_TRUE(after.centerX != before.centerX || after.centerY != before.centerY)
        << "the photo pans in its cell at 100 %";
    const TranscalableImageInfo shown = cell.GetImageHelper().GetInfo();
    EXPECT_EQ(QPointF(shown.centerX, shown.centerY), QPointF(after.centerX, after.centerY))
        << "the cell shows the photo where it was left";

    Child("btnReset")->click();
    Settle();
    ASSERT_EQ(Image().size(), original.size());
    const double fit = FitPercent(*view);
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return std::abs(scalable->GetCurrentScalePercent() - fit) < 0.5;
    })) << scalable->GetCurrentScalePercent()
        << " for " << fit;
}

TEST_F(CollageToolTest, LeavingAsksAndTheAnswersApplyDiscardOrStay)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    ClickLayout(FOUR_CELLS);
    ASSERT_NO_FATAL_FAILURE(FillCells());

    answers = {QMessageBox::Cancel};
    ClickTool(PictureCore::IToolsId::CROP);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(drawer->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE), 1);

    answers = {QMessageBox::No};
    ClickTool(PictureCore::IToolsId::CROP);
    ASSERT_TRUE(WaitUntil([this] { return drawer->CountShapes(PictureCore::SHAPE_TYPE_COLLAGE) == 0; }));
    EXPECT_EQ(cv::norm(Image(), original, cv::NORM_INF), 0.0) << "Discard returns exactly the photo";
    EXPECT_EQ(statistics.events.back().first,
              IStatisticsEventHandler::NAME_COLLAGE + IStatisticsEventHandler::SUFFIX_RESETED);

    ClickTool(PictureCore::IToolsId::COLLAGE);
    ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
    ClickLayout(FOUR_CELLS);
    ASSERT_NO_FATAL_FAILURE(FillCells());
    const QImage shown = Util::ImageUtils().FrameToImage(drawer->GetSceneImage({}));
    ASSERT_NO_FATAL_FAILURE(Apply());
    EXPECT_EQ(Image().cols, 3264);
    EXPECT_EQ(statistics.events.back().first,
              IStatisticsEventHandler::NAME_COLLAGE + IStatisticsEventHandler::SUFFIX_APPLIED);
    // The collage stays the image: what the canvas showed, pixel for pixel.
    const cv::Mat applied = Image();
    EXPECT_EQ(cv::norm(Bgr(Util::ImageUtils().FrameToImage(drawer->GetCurrentImage())), Bgr(shown), cv::NORM_INF), 0.0);

    const QString saved = Folder() + "/collage.png";
    ASSERT_EQ(controller->Save(IWorkspaceController::SaveSettings(saved)),
              PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS);
    const cv::Mat reread = cv::imread(saved.toStdString(), cv::IMREAD_COLOR);
    ASSERT_EQ(reread.size(), cv::Size(3264, 3264));
    EXPECT_EQ(cv::norm(reread, Bgr(shown), cv::NORM_INF), 0.0);
    (void)applied;
}

TEST_F(CollageToolTest, TheSettingsPageEditsAndRemembersPerLayout)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    ClickLayout(FOUR_CELLS);
    OpenSettings();
    auto* pages = Child<QStackedWidget>("stackedWidget");
    ASSERT_EQ(pages->currentIndex(), 1);
    auto* spacing = Child<LinearConversionSlider>("sliderWidth");
    ASSERT_TRUE(spacing);
    EXPECT_NEAR(spacing->GetValue(), 0.2, 0.006);

    // A drag previews without history entries and commits once when let go.
    const int entries = drawer->GetHistoryCount();
    QSlider* handle = spacing->findChild<QSlider*>();
    for (int position : {30, 40, 50})
        handle->setValue(position);
    Settle();
    EXPECT_EQ(drawer->GetHistoryCount(), entries);
    emit spacing->valueChangeFinished();
    Settle();
    EXPECT_EQ(drawer->GetHistoryCount(), entries + 1);
    EXPECT_NEAR(Collage()->spacing, 0.5, 0.006);

    // Cancel returns to the collage as the page found it.
    handle->setValue(80);
    emit spacing->valueChangeFinished();
    Settle();
    Child("btnCancel")->click();
    Settle();
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_NEAR(Collage()->spacing, 0.2, 0.006);

    // OK keeps the settings for the layout, also for a rebuilt panel's fresh catalogue.
    OpenSettings();
    handle->setValue(50);
    emit spacing->valueChangeFinished();
    Settle();
    Child("btnOk")->click();
    Settle();
    ClickLayout(FOUR_CELLS);
    ASSERT_FALSE(Collage());
    const auto row = list->model()->index(FOUR_CELLS, 0).data(ModelCollage::InfoProviderRole);
    CollageInfo catalogue = row.value<IItemInfoProvider::Ptr>()->GetInfo();
    catalogue.spacing = 0.2;
    struct Fresh : IItemInfoProvider
    {
        explicit Fresh(CollageInfo& i) : info(i) {}
        CollageInfo& GetInfo() override { return info; }
        const CollageInfo& GetInfo() const override { return info; }
        const CollageInfo& GetPreviewInfo() const override { return info; }
        CollageInfo& info;
    } fresh(catalogue);
    list->model()->setData(list->model()->index(FOUR_CELLS, 0), QVariant::fromValue<IItemInfoProvider::Ptr>(&fresh),
                           ModelCollage::InfoProviderRole);
    ClickLayout(FOUR_CELLS);
    ASSERT_TRUE(Collage());
    EXPECT_NEAR(Collage()->spacing, 0.5, 0.006);

    // Remembered values are the user's file: out of range they are clamped, unreadable ignored.
    const std::string key = PictureUtil::Settings::Name(CollageToolWidget::LAST_SETTINGS_PRESET, "FourCells1",
                                                        "Zantro::Varnel::VarnelCollage::CollageToolWidget");
    const std::pair<std::string, double> cases[] = {
        {R"({"Width": 7.5})", 1.0}, {"not json", 0.2}, {R"({"Width": "wide"})", 0.2}};
    for (const auto& [text, expected] : cases) {
        ClickLayout(FOUR_CELLS);
        Settings().SetString(key, text);
        list->model()->setData(list->model()->index(FOUR_CELLS, 0), QVariant::fromValue<IItemInfoProvider::Ptr>(&fresh),
                               ModelCollage::InfoProviderRole);
        ClickLayout(FOUR_CELLS);
        ASSERT_TRUE(Collage()) << text;
        EXPECT_NEAR(Collage()->spacing, expected, 1e-9) << text;
    }
}

// A 2 x 2 collage at spacing 0 and rounding 0, flattened by the engine, against ImageMagick's
// montage of the same cover-cropped photos.
TEST_F(CollageToolTest, AFlatCollageMatchesImageMagicksMontage)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    ClickLayout(FOUR_CELLS);
    // The catalogue's least spacing is 0.01; the montage wants none.
    CollageInfo flat = *Collage();
    flat.spacing = 0.0;
    flat.rounding = 0.0;
    Send(flat);
    ASSERT_TRUE(WaitUntil([&] { return Cells().size() == 4 && Cells()[0]->boundingRect().width() == 1632; }));
    ASSERT_NO_FATAL_FAILURE(FillCells());
    ASSERT_NO_FATAL_FAILURE(Apply());

    QStringList tiles;
    for (int i = 0; i < 4; ++i) {
        const QString tile = QStringLiteral("%1/tile%2.png").arg(Folder()).arg(i);
        ASSERT_TRUE(CoverCrop(QImage(Photo(PHOTOS[i])), 1632, 1632).save(tile));
        tiles << tile;
    }
    const QString montage = Folder() + "/montage.png";
    ASSERT_EQ(QProcess::execute("montage", tiles + QStringList{"-tile", "2x2", "-geometry", "+0+0", montage}), 0);
    const cv::Mat expected = cv::imread(montage.toStdString(), cv::IMREAD_COLOR);
    ASSERT_EQ(expected.size(), cv::Size(3264, 3264));
    const cv::Mat flattened = Bgr(Util::ImageUtils().FrameToImage(drawer->GetCurrentImage()));
    // The cells' resampling differs from Qt's by a level or two; a misplaced cell differs by far more.
    cv::Mat diff;
    cv::absdiff(flattened, expected, diff);
    EXPECT_LT(cv::mean(diff)[0], 3.0);
    EXPECT_LT(cv::mean(diff)[1], 3.0);
    EXPECT_LT(cv::mean(diff)[2], 3.0);
}

// With spacing and rounding: each cell against a composite drawn independently with QPainter
// (a rounded clip and drawImage) over the frame's background.
TEST_F(CollageToolTest, RoundedCellsMatchAnIndependentComposite)
{
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    ClickLayout(FOUR_CELLS);
    CollageInfo styled = *Collage();
    styled.spacing = 0.2;
    styled.rounding = 0.5;
    styled.backgroundColor = 0xFF204080;
    Send(styled);
    ASSERT_NO_FATAL_FAILURE(FillCells());
    ASSERT_NO_FATAL_FAILURE(Apply());

    CollageHelper geometry(styled);
    QImage reference(3264, 3264, QImage::Format_ARGB32);
    reference.fill(QColor(0x80, 0x40, 0x20));
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 4; ++i) {
            const QRectF cell = geometry.GetCellRects()[std::size_t(i)];
            painter.save();
            painter.setClipPath(geometry.GetCellPaths()[std::size_t(i)]);
            const QImage tile = CoverCrop(QImage(Photo(PHOTOS[i])), qRound(cell.width()), qRound(cell.height()));
            painter.drawImage(cell.topLeft(), tile);
            painter.restore();
        }
    }
    const cv::Mat flattened = Bgr(Util::ImageUtils().FrameToImage(drawer->GetCurrentImage()));
    const cv::Mat expected = Bgr(reference);
    cv::Mat diff;
    cv::absdiff(flattened, expected, diff);
    cv::Mat grey;
    cv::cvtColor(diff, grey, cv::COLOR_BGR2GRAY);
    // Antialiased edges and resampling: small differences only, and few large ones.
    EXPECT_LT(cv::mean(grey)[0], 3.0);
    EXPECT_LT(cv::countNonZero(grey > 40), 3264 * 40);
}

// The tool column of the editor window at its smallest is 371 by 600: in English and the
// languages of the longest words, under the theme, on the list and on the settings page, each
// control stands inside the panel, or inside the scroll area that scrolls to it, and whole.
TEST_F(CollageToolTest, InTheColumnOfTheSmallestWindowEveryControlIsInsideThePanel)
{
    using Zantro::Testing::PanelLook;
    // The themes differ in their colours only: one gives every size.
    ASSERT_TRUE(PanelLook::ApplyTheme(PanelLook::Themes().front()));
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    auto* dock = window->findChild<QWidget*>("instrumentsDockWidget");
    ASSERT_NE(dock, nullptr);
    // The column as wide as the editor makes it, whatever the test's fonts ask for, after it was
    // wider in a larger window.
    dock->setFixedWidth(640);
    Settle();
    window->resize(1280, 660);
    Settle();
    dock->setFixedWidth(dock->width() + 371 - panel->width());
    window->resize(1280, 660 + 600 - panel->height());
    Settle();
    ASSERT_EQ(panel->size(), QSize(371, 600));
    for (const bool settings : {false, true}) {
        if (settings) {
            ClickLayout(FOUR_CELLS);
            OpenSettings();
            ASSERT_EQ(Child<QStackedWidget>("stackedWidget")->currentIndex(), 1);
        }
        for (const std::string locale : {"", "de_DE", "ru_RU"}) {
            const auto language = locale.empty() ? nullptr : PanelLook::SpeakLanguage(locale);
            ASSERT_TRUE(locale.empty() || language) << locale;
            Settle();
            Settle();
            const QStringList overflows = PanelLook::Overflows(*panel);
            EXPECT_TRUE(overflows.isEmpty()) << locale << (settings ? ", settings" : "") << ":\n"
                                             << overflows.join('\n').toStdString();
        }
    }
    qApp->setStyleSheet(QString());
}

// The collage is painted into the image straight from its items; the canvas's render of the
// whole scene, the way it was burnt in before, is the reference: the same within one level on
// the antialiased cell edges, for fractional cells, a translucent background and an empty cell.
// An opaque collage comes out without an alpha channel.
TEST_F(CollageToolTest, TheAppliedCollageIsTheCanvasPixelForPixel)
{
    const auto bgra = [](const QImage& image) {
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
        return cv::Mat(straight.height(), straight.width(), CV_8UC4, const_cast<uchar*>(straight.constBits()),
                       std::size_t(straight.bytesPerLine()))
            .clone();
    };
    struct Case
    {
        double spacing;
        double rounding;
        std::uint32_t background;
        bool alpha;
    };
    const Case cases[] = {{0.2, 0.5, 0xFF204080, false}, {0.13, 1.0, 0x80FFC040, true}, {0.0, 0.3, 0xFFFFFFFF, false}};
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(PHOTOS[0]));
    LayoutSender layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.spacing << ", background " << std::hex << c.background);
        // The collage of the case before is the next one's open photo.
        if (!panel->isVisible()) {
            ClickTool(PictureCore::IToolsId::COLLAGE);
            ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        }
        ClickLayout(FOUR_CELLS);
        CollageInfo styled = *Collage();
        styled.spacing = c.spacing;
        styled.rounding = c.rounding;
        styled.backgroundColor = c.background;
        emit layout.setCollage(styled, true);
        Settle();
        const std::vector<CollageImageGroupItem*> cells = Cells();
        ASSERT_EQ(cells.size(), 4u);
        cells[1]->OpenFile(Photo(PHOTOS[1]));
        cells[3]->OpenFile(Photo(PHOTOS[3]));
        Settle();
        const cv::Mat shown = bgra(Util::ImageUtils().FrameToImage(drawer->GetSceneImage({})));
        ASSERT_NO_FATAL_FAILURE(Apply());
        const QImage applied = Util::ImageUtils().FrameToImage(drawer->GetCurrentImage());
        EXPECT_EQ(applied.hasAlphaChannel(), c.alpha);
        // Antialiased cell edges may round one level apart; nothing else may differ.
        cv::Mat diff;
        cv::absdiff(bgra(applied), shown, diff);
        EXPECT_LE(cv::norm(diff, cv::NORM_INF), 1.0);
        EXPECT_LT(cv::countNonZero(diff.reshape(1)), 4 * 3264);
    }
}

} // namespace Zantro::Varnel::VarnelCollage::Test

#include "CollageToolTest.moc"
