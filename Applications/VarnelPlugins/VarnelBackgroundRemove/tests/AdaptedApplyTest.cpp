// Committing a moved cut-out: plainly, or cut out anew for its new place when it adapts its
// colours to an image background, on the real engine and the cat photo; and what happens when the
// engine gives no new picture or fails.
#include <VarnelBackgroundRemove/DrawingTools/PixmapGroupItem.h>

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>
#include <VarnelUtil/DrawingTools/tests/Fakes.h>

#include <EffectParams/SettingsEffectRemoveBackground.h>
#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/SettingsPainterSelRemoveBackground.h>

#include <gtest/gtest.h>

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

// A drawer whose effect runs give no picture, or fail.
class NoPictureDrawer : public Varnel::Test::FakeDrawer
{
public:
    void ApplyShape(const ShapeInfo& shape, boost::intrusive_ptr<IRefCountable>&) override { plain.push_back(shape); }
    void ApplyShape(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>&) override
    {
        withPicture.push_back(shape);
    }
    ShapeInfo GetShape(int, int) const override { return ShapeInfo(stored); }
    // The cut-out stands over an image: a move adapts it anew.
    SettingsCore GetEffectsSettings(int) const override
    {
        SettingsCore settings;
        boost::intrusive_ptr<BackgroundSettings> background(new BackgroundSettings);
        background->SetBgFileName("background.png");
        settings.SetBackgroundSettings(background);
        return settings;
    }
    void SetShapeFrame(const Conf::FrameInfo&) override {}
    void ProcessFrame(std::vector<ShapeInfo>& shapes, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
                      SettingsCore& settings, int flags) const override
    {
        FakeDrawer::ProcessFrame(shapes, frames, settings, flags);
        if (fails)
            throw PictureCoreException() << TagDescription("the effect failed");
        frames.assign(frames.size(), nullptr);
    }

    ForegroundInfo stored;
    bool fails = false;
    std::vector<ShapeInfo> plain;
    std::vector<ShapeInfo> withPicture;
};

TEST(AdaptedApplyFailureTest, NoNewPictureKeepsTheOldOneAndAFailureCommitsNothing)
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

        EXPECT_EQ(drawer->processed.size(), 1u) << "the cut-out was asked for anew";
        EXPECT_TRUE(drawer->withPicture.empty()) << "no null picture reaches the engine";
        ASSERT_EQ(errors.texts.size(), 1u);
        if (fails) {
            EXPECT_TRUE(drawer->plain.empty());
            EXPECT_NE(errors.texts[0].find("the effect failed"), std::string::npos) << errors.texts[0];
            EXPECT_DOUBLE_EQ(item.GetShapeInfo()->GetPosition().x, 0.2) << "the user's move stays";
        } else {
            ASSERT_EQ(drawer->plain.size(), 1u) << "the move itself is kept";
            EXPECT_DOUBLE_EQ(drawer->plain[0]->GetPosition().x, 0.2);
            EXPECT_DOUBLE_EQ(drawer->plain[0]->GetPosition().y, 0.7);
        }
        scene.removeItem(&item);
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
