// Committing a moved cut-out: plainly, or cut out anew for its new place when it adapts its
// colours to an image background, on the real engine and the cat photo; the new cut-out made
// beside the window's thread, where only the newest place's picture is taken; and what happens
// when the engine gives no new picture or fails.
#include <VarnelBackgroundRemove/DrawingTools/PixmapGroupItem.h>

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>
#include <ZQtMediaUtil/ImageUtils.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {
namespace {

using namespace PictureCore;
using VarnelDrawingTools::Test::Differing;
using VarnelDrawingTools::Test::MatOf;

// Where the background step first places the cut-out. At the left edge a move by the tolerance
// is exactly the tolerance in binary; elsewhere the sums round.
constexpr double EDGE = 0.0;
constexpr double PLACED = 0.6;
constexpr double TOLERANCE = PixmapGroupItem::POSITION_TOLERANCE;

// The errors an item reports.
struct Errors
{
    explicit Errors(PixmapGroupItem& item)
    {
        QObject::connect(&item, &PixmapGroupItem::statisticError,
                         [this](const std::string& error, const std::string&) { texts.push_back(error); });
    }
    std::vector<std::string> texts;
};

class AdaptedApplyTest : public VarnelDrawingTools::Test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Stroke(SettingsPainterSelBrushForegroundRemoveBackground::Create(), {{160, 120}, {200, 140}, {240, 150}});
        Stroke(SettingsPainterSelBrushBackgroundRemoveBackground::Create(), {{20, 20}, {20, 120}, {430, 20}});
    }

    void Stroke(const boost::intrusive_ptr<ISettingsPainter>& painter, const std::vector<cv::Point>& points)
    {
        painter->SetToolId(8);
        core->SetPainter(painter);
        core->BeginPaint(points.front().x, points.front().y);
        for (const cv::Point& p : points)
            core->Paint(p.x, p.y);
        core->EndPaint(points.back().x, points.back().y, 0);
    }

    // The background step over the astronaut photo (or white), the cut-out at (x, y), adapting by
    // `adapt`.
    void PlaceOverImage(double x, double y, int adapt, bool image = true)
    {
        Proc::SettingsEffectRemoveBackground effect;
        effect.SetAdaptValue(adapt);
        effect.SetPositionX(x);
        effect.SetPositionY(y);
        SettingsCore settings;
        settings.SetPackageName(IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND);
        settings.Effects().push_back(IEffectSettings::CreateEffectSettings(effect));
        boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
        if (image)
            background->SetBgFileName(SKIMAGE_DATA_DIR "/astronaut.png");
        else
            background->SetColor(Color(255, 255, 255, 255));
        settings.SetBackgroundSettings(background);
        core->ApplyEngineSettings(settings, {});
    }

    ForegroundInfo Foreground() const
    {
        const std::vector<ShapeInfo> shapes = core->GetShapes(SHAPE_TYPE_FOREGROUND);
        EXPECT_EQ(shapes.size(), 1u);
        return shapes.empty() ? ForegroundInfo() : *shapes.front()->As<ForegroundInfo>();
    }
};

TEST_F(AdaptedApplyTest, AMoveBeyondTheToleranceCutsTheForegroundOutAnewForItsPlace)
{
    struct Case
    {
        double x;
        double dx;
        double dy;
        int adapt;
        bool anew;
        // Over the photo; else over white, where an adapt value left from an image changes nothing.
        bool image = true;
    };
    const Case cases[] = {
        {PLACED, 0, 0, 50, false},
        {EDGE, TOLERANCE, 0, 50, false},
        {EDGE, TOLERANCE, -TOLERANCE, 50, false},
        {PLACED, -TOLERANCE, TOLERANCE, 50, false},
        {EDGE, 2 * TOLERANCE, 0, 50, true},
        {PLACED, 0, -2 * TOLERANCE, 50, true},
        {PLACED, 0.1, 0.05, 0, false},
        {PLACED, 0.1, 0.05, 50, true},
        {PLACED, 0.1, 0.05, 50, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << " move " << c.dx << ", " << c.dy << " adapt " << c.adapt
                                        << (c.image ? " over the photo" : " over white"));
        PlaceOverImage(c.x, PLACED, c.adapt, c.image);
        ForegroundInfo moved = Foreground();
        ASSERT_EQ(moved.GetPosition().x, c.x);
        const int version = core->GetShapeFrameVersion(moved.GetId(), -1);
        const cv::Mat before = MatOf(core->GetShapeFrame(moved.GetId(), -1));
        const int entries = core->GetHistoryCount();

        PixmapGroupItem item(view, *core, moved);
        scene.addItem(&item);
        Errors errors(item);
        moved.MoveTo(c.x + c.dx, PLACED + c.dy);
        moved.pending = 1;
        item.SetShapeInfo(moved);
        item.Apply();
        item.FinishAdapting();

        EXPECT_TRUE(errors.texts.empty());
        EXPECT_EQ(core->GetHistoryCount(), entries + 1) << "one undo step";
        const ForegroundInfo committed = Foreground();
        EXPECT_EQ(committed.GetPosition().x, c.x + c.dx);
        EXPECT_EQ(committed.GetPosition().y, PLACED + c.dy);
        const cv::Mat after = MatOf(core->GetShapeFrame(moved.GetId(), -1));
        if (!c.anew) {
            EXPECT_EQ(core->GetShapeFrameVersion(moved.GetId(), -1), version);
            EXPECT_EQ(committed.pending, 1) << "the record as the item holds it";
            continue;
        }
        EXPECT_NE(core->GetShapeFrameVersion(moved.GetId(), -1), version);
        EXPECT_EQ(committed.pending, 0);
        // The same picture as choosing the background with the cut-out at its new place.
        PlaceOverImage(c.x + c.dx, PLACED + c.dy, c.adapt, c.image);
        const cv::Mat chosen = MatOf(core->GetShapeFrame(moved.GetId(), -1));
        ASSERT_EQ(after.size(), chosen.size());
        EXPECT_EQ(Differing(after, chosen), 0);
        if (c.dx > 0.01) {
            EXPECT_GT(Differing(after, before), 0) << "matched to another part of the astronaut";
        }
    }
}

// Settings whose background is an image: a move of the cut-out adapts it anew.
SettingsCore OverAnImage()
{
    SettingsCore settings;
    boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
    background->SetBgFileName("background.png");
    settings.SetBackgroundSettings(background);
    return settings;
}

// A drawer whose effect runs give no picture, or fail.
class NoPictureDrawer : public Varnel::Test::FakeDrawer
{
public:
    void ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>&) override
    {
        plain.push_back(shape);
        stored = *shape->As<ForegroundInfo>();
    }
    void ApplyShape(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>&) override
    {
        withPicture.push_back(shape);
    }
    ShapeInfo GetShape(int, int) const override { return ShapeInfo(stored); }
    SettingsCore GetEffectsSettings(int) const override { return OverAnImage(); }
    void SetShapeFrame(const Conf::FrameInfo&) override {}
    void ProcessFrame(std::vector<ShapeInfo>& shapes, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
                      SettingsCore& settings, int flags) const override
    {
        FakeDrawer::ProcessFrame(shapes, frames, settings, flags);
        if (fails)
            throw PictureCoreException() << TagDescription("the effect failed");
        frames.assign(frames.size(), nullptr);
    }

    void UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>&) override
    {
        updated.push_back(shape);
        stored = *shape->As<ForegroundInfo>();
    }

    ForegroundInfo stored;
    bool fails = false;
    std::vector<ShapeInfo> plain;
    std::vector<ShapeInfo> withPicture;
    std::vector<ShapeInfo> updated;
};

TEST(AdaptedApplyFailureTest, NoNewPictureOrAFailureKeepsTheOldPictureAndTheMove)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "no picture");
        QGraphicsScene scene(0, 0, 100, 100);
        QGraphicsView view(&scene);
        boost::intrusive_ptr<NoPictureDrawer> drawer(new NoPictureDrawer);
        drawer->fails = fails;
        drawer->stored.SetId(3);
        drawer->stored.adapt = 40;
        PixmapGroupItem item(view, *drawer, drawer->stored);
        scene.addItem(&item);
        Errors errors(item);
        ForegroundInfo moved = drawer->stored;
        moved.MoveTo(0.2, 0.7);
        item.SetShapeInfo(moved);
        item.Apply();
        item.FinishAdapting();

        EXPECT_EQ(drawer->processed.size(), 1u) << "the cut-out was asked for anew";
        EXPECT_TRUE(drawer->withPicture.empty()) << "no null picture reaches the engine";
        ASSERT_EQ(drawer->updated.size(), 1u) << "the place waits for no picture any more";
        EXPECT_FALSE(drawer->updated[0].GetFrame()) << "the picture stays the one the cut-out has";
        EXPECT_EQ(drawer->updated[0]->As<ForegroundInfo>()->pending, 0);
        // The engine's record shown again asks for no new attempt.
        item.SetShapeInfo(drawer->stored);
        item.FinishAdapting();
        EXPECT_EQ(drawer->processed.size(), 1u);
        ASSERT_EQ(errors.texts.size(), 1u);
        if (fails) {
            EXPECT_NE(errors.texts[0].find("the effect failed"), std::string::npos) << errors.texts[0];
        }
        ASSERT_EQ(drawer->plain.size(), 1u) << "the move itself is kept";
        EXPECT_DOUBLE_EQ(drawer->plain[0]->GetPosition().x, 0.2);
        EXPECT_DOUBLE_EQ(drawer->plain[0]->GetPosition().y, 0.7);
        scene.removeItem(&item);
    }
}

// A drawer over an image whose cut-outs are made beside the window's thread only as the test
// lets each go; each place gets a picture of its own. It counts what reaches it.
class HeldDrawer : public Varnel::Test::FakeDrawer
{
public:
    ShapeInfo GetShape(int, int) const override { return ShapeInfo(stored); }
    SettingsCore GetEffectsSettings(int) const override { return OverAnImage(); }
    void SetShapeFrame(const Conf::FrameInfo&) override {}
    int GetShapeFrameVersion(int, int) const override { return version; }
    bool IsPainting() const override { return painting; }
    void ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>&) override
    {
        stored = *shape->As<ForegroundInfo>();
        ++commits;
    }
    void ApplyShape(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        stored = *shape->As<ForegroundInfo>();
        ++commits;
        pictures.push_back(frame);
    }
    void UpdateShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>&) override
    {
        stored = *shape->As<ForegroundInfo>();
        pictures.push_back(shape.GetFrame());
    }
    void ProcessFrame(std::vector<ShapeInfo>& shapes, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
                      SettingsCore& settings, int) const override
    {
        const auto& effect =
            static_cast<const Proc::SettingsEffectRemoveBackground&>(settings.EffectsConst().front()->GetSettings());
        std::unique_lock<std::mutex> lock(mutex);
        const bool onWindow = QThread::currentThread() == QCoreApplication::instance()->thread();
        onWindowThread = onWindowThread || onWindow;
        const int mine = started++;
        // Held on a worker only: held on the window's thread it would never be let go. A cut-out
        // never let go ends after a while, so that a fault fails the counts instead of hanging.
        if (!onWindow)
            let.wait_for(lock, std::chrono::seconds(20), [&] { return allowed > mine; });
        const auto picture = byPlace.find(effect.GetPositionX());
        ShapeInfo record(stored);
        record.SetFrame(picture == byPlace.end() ? nullptr : picture->second);
        frames.assign(1, record.GetFrame());
        shapes.assign(1, record);
        ++ended;
    }

    // Lets the next `count` cut-outs be made.
    void Let(int count)
    {
        std::lock_guard<std::mutex> lock(mutex);
        allowed += count;
        let.notify_all();
    }
    int Started() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return started;
    }
    int Ended() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return ended;
    }
    bool OnWindowThread() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return onWindowThread;
    }

    ForegroundInfo stored;
    int version = 7;
    bool painting = false;
    int commits = 0;
    // Every picture handed over with a record, by whatever call.
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> pictures;
    // The picture made for each place, by position x.
    std::map<double, boost::intrusive_ptr<Proc::IDataVideo>> byPlace;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable let;
    mutable int started = 0;
    mutable int ended = 0;
    mutable int allowed = 0;
    mutable bool onWindowThread = false;
};

boost::intrusive_ptr<Proc::IDataVideo> Picture(QRgb colour)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    return Util::ImageUtils::ImageToFrame(image);
}

class AdaptedApplyHeldTest : public testing::Test
{
protected:
    void SetUp() override
    {
        drawer->stored.SetId(3);
        drawer->stored.SetVisible(true);
        drawer->stored.SetPresent(true);
        drawer->stored.adapt = 40;
        drawer->stored.MoveTo(0.5, 0.5);
        drawer->history.resize(3);
        for (const double x : {A, B})
            drawer->byPlace[x] = Picture(qRgba(int(x * 255), 0, 0, 255));
        item = std::make_unique<PixmapGroupItem>(view, *drawer, drawer->stored);
        scene.addItem(item.get());
        errors = std::make_unique<Errors>(*item);
    }
    void TearDown() override
    {
        // Whatever is still held ends, so that no worker waits past the test.
        drawer->Let(100);
        item->FinishAdapting();
        scene.removeItem(item.get());
    }
    // The user drops the cut-out at (x, 0.6).
    void DropAt(double x)
    {
        ForegroundInfo moved = *item->GetShapeInfo()->As<ForegroundInfo>();
        moved.MoveTo(x, 0.6);
        item->SetShapeInfo(moved);
        item->Apply();
    }

    static constexpr double A = 0.2;
    static constexpr double B = 0.3;
    QGraphicsScene scene{0, 0, 100, 100};
    QGraphicsView view{&scene};
    boost::intrusive_ptr<HeldDrawer> drawer{new HeldDrawer};
    std::unique_ptr<PixmapGroupItem> item;
    std::unique_ptr<Errors> errors;
};

TEST_F(AdaptedApplyHeldTest, ADropReturnsBeforeItsCutOutIsMadeAndOnlyTheNewestPlacesPictureIsTaken)
{
    DropAt(A);
    EXPECT_FALSE(drawer->OnWindowThread()) << "the cut-out is made beside the window's thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawer->Started() == 1; }));
    EXPECT_EQ(drawer->Ended(), 0) << "the drop returned while its cut-out is held";
    EXPECT_EQ(drawer->commits, 1) << "the move is its undo step at once";
    EXPECT_DOUBLE_EQ(drawer->stored.GetPosition().x, A);
    EXPECT_EQ(drawer->stored.pending, 1) << "waiting for its picture";

    DropAt(B);
    EXPECT_EQ(drawer->commits, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(drawer->Started(), 1) << "one cut-out at a time";

    drawer->Let(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawer->Ended() == 2 && !drawer->pictures.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(drawer->pictures.size(), 1u) << "the older place's picture is dropped";
    EXPECT_EQ(drawer->pictures[0], drawer->byPlace[B]);
    EXPECT_DOUBLE_EQ(drawer->stored.GetPosition().x, B);
    EXPECT_EQ(drawer->stored.pending, 0);
    EXPECT_EQ(drawer->commits, 2) << "the picture joins the move's undo step";
    EXPECT_TRUE(errors->texts.empty());
}

// What flattens or saves the cut-out waits for the picture still on its way, while the window's
// events run: the picture is let go from one of them.
TEST_F(AdaptedApplyHeldTest, FinishingTakesThePictureOfTheNewestPlace)
{
    DropAt(A);
    DropAt(B);
    QTimer::singleShot(0, [this] { drawer->Let(2); });
    item->FinishAdapting();
    EXPECT_EQ(drawer->Ended(), 2);
    ASSERT_EQ(drawer->pictures.size(), 1u);
    EXPECT_EQ(drawer->pictures[0], drawer->byPlace[B]);
}

// The picture belongs to the state the drop made: one that changed meanwhile never gets it.
TEST_F(AdaptedApplyHeldTest, APictureForAStateThatChangedMeanwhileIsDropped)
{
    struct Case
    {
        const char* what;
        std::function<void(HeldDrawer&)> change;
    };
    const Case cases[] = {
        {"undo",
         [](HeldDrawer& d) {
             d.historyPosition = 2;
             d.stored.MoveTo(0.5, 0.5);
             d.stored.pending = 0;
         }},
        // Back at the state the drop made: the picture is its.
        {"undo and redo",
         [](HeldDrawer&) {
         }},
        // A new cut-out of the engine's own, which waits for nothing.
        {"another background",
         [](HeldDrawer& d) {
             ++d.version;
             d.stored.pending = 0;
         }},
        {"an edge preview under way",
         [](HeldDrawer& d) {
             d.painting = true;
         }},
        {"a change of the blur",
         [](HeldDrawer& d) {
             d.stored.smooth = 5;
             d.stored.pending = 0;
         }},
    };
    double x = B;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x = x == A ? B : A;
        drawer->pictures.clear();
        drawer->painting = false;
        drawer->historyPosition = -1;
        drawer->stored.smooth = 0;
        const int ended = drawer->Ended();
        DropAt(x);
        c.change(*drawer);
        drawer->Let(1);
        item->FinishAdapting();
        EXPECT_EQ(drawer->Ended(), ended + 1);
        const bool kept = std::string(c.what) == "undo and redo";
        EXPECT_EQ(drawer->pictures.size(), kept ? 1u : 0u);
        item->SetShapeInfo(drawer->stored);
    }
}

// An undo while the picture was made drops it; the redo shows the place again, still waiting for
// its picture, which is made then. A preview of a drag is no place of the engine's.
TEST_F(AdaptedApplyHeldTest, APlaceWhosePictureAnUndoDroppedGetsItWhenShownAgain)
{
    DropAt(A);
    const ForegroundInfo dropped = drawer->stored;
    ASSERT_EQ(dropped.pending, 1);
    ForegroundInfo before = dropped;
    before.MoveTo(0.5, 0.5);
    before.pending = 0;
    drawer->historyPosition = 2;
    drawer->stored = before;
    item->SetShapeInfo(before);
    drawer->Let(1);
    item->FinishAdapting();
    EXPECT_TRUE(drawer->pictures.empty()) << "not for the state undone to";

    drawer->historyPosition = -1;
    drawer->stored = dropped;
    ForegroundInfo preview = dropped;
    preview.MoveTo(B, 0.6);
    item->SetShapeInfo(preview);
    QCoreApplication::processEvents();
    EXPECT_EQ(drawer->Started(), 1) << "a preview starts no cut-out";
    item->SetShapeInfo(dropped);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawer->Started() == 2; })) << "the redo's place is cut out";
    drawer->Let(1);
    item->FinishAdapting();
    ASSERT_EQ(drawer->pictures.size(), 1u);
    EXPECT_EQ(drawer->pictures[0], drawer->byPlace[A]);
    EXPECT_EQ(drawer->stored.pending, 0);
    EXPECT_EQ(drawer->commits, 1) << "no undo step of its own";
    EXPECT_TRUE(errors->texts.empty());

    item->SetShapeInfo(drawer->stored);
    QCoreApplication::processEvents();
    EXPECT_EQ(drawer->Started(), 2) << "a place with its picture is not cut out again";
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
