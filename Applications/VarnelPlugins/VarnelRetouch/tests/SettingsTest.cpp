// The retouch settings on the real engine: the paint-mode registry the plug-in fills, the brush
// and intensity the settings give the painter, live previews, Apply and Reset through the
// history, the remembered custom colour and the statistics.
#include "RetouchParams.h"
#include "RetouchTestSupport.h"

#include "../ColorBrushSetting.h"
#include "../EffectSetting.h"
#include "../FacesCache.h"
#include "../MakeUpRegion.h"
#include "../UI/IControlPane.h"

#include <Interfaces/IDrawingTool.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SettingsBrush.h>
#include <PictureCore/SettingsPainterEffectBlender.h>
#include <PictureCore/SettingsPainterEffectBrush.h>
#include <PictureCore/SettingsPainterFace.h>

#include <EffectParams/SettingsEffectEmpty.h>
#include <EffectParams/SettingsEffectReplaceChroma.h>
#include <Paramstore/SettingsEffectFlip.h>

#include <TestSupport/CameraCopy.h>
#include <TestSupport/WaitUntil.h>

#include <opencv2/imgproc.hpp>

#include <functional>
#include <optional>

namespace Zantro::Varnel::VarnelRetouch::Test {
namespace {

using PictureCore::IStatisticsEventHandler;

const QRectF FACE(150, 60, 140, 140);

// The points of one of a face's landmark contours.
std::vector<cv::Point> PointsOf(const Proc::Face::FaceItemBase& item)
{
    std::vector<cv::Point> all;
    for (const auto& p : item.GetContour())
        all.emplace_back(p.x, p.y);
    return all;
}

TEST_F(RetouchTest, TheCreatorRegistersTheTwentyNineModes)
{
    using namespace PictureCore;
    struct Row
    {
        const std::string& mode;
        const std::string& painter;
        std::string toolName;
    };
    const std::string& blend = SettingsPainterEffectBlenderWithBrush::CLASS_ID;
    const std::string& erase = SettingsPainterEffectBlenderWithErase::CLASS_ID;
    const std::string& brush = SettingsPainterEffectBrush::CLASS_ID;
    const Row rows[] = {
        {PaintTools::RETOUCH_BLEMISH_REMOVE, brush, ""},
        {PaintTools::RETOUCH_GLARE_REMOVE, brush, ""},
        {PaintTools::RETOUCH_REDEYE_BRUSH, blend, ""},
        {PaintTools::RETOUCH_WRINKLES_REMOVE, SettingsPainterEdgeRemove::CLASS_ID, ""},
        {PaintTools::RETOUCH_EYE_WIDENING, SettingsPainterFace::CLASS_ID, ""},
        {PaintTools::RETOUCH_FACE_SHAPE, SettingsPainterFace::CLASS_ID, ""},
        {PaintTools::RETOUCH_BRUSH_SLIM, brush, "shapechange_decrease"},
        {PaintTools::RETOUCH_BRUSH_FAT, brush, "shapechange_increase"},
        {PaintTools::RETOUCH_BRUSH_FINGER, brush, "shapechange_finger"},
        {PaintTools::RETOUCH_FOUNDATION_BRUSH, blend, ""},
        {PaintTools::RETOUCH_FOUNDATION_ERASE, erase, ""},
        {PaintTools::RETOUCH_BLUSHER_BRUSH, blend, ""},
        {PaintTools::RETOUCH_BLUSHER_ERASE, erase, ""},
        {PaintTools::RETOUCH_EYECOLOR_BRUSH, blend, ""},
        {PaintTools::RETOUCH_EYECOLOR_ERASE, erase, ""},
        {PaintTools::RETOUCH_EYESHADOW_BRUSH, blend, ""},
        {PaintTools::RETOUCH_EYESHADOW_ERASE, erase, ""},
        {PaintTools::RETOUCH_EYEBROW_BRUSH, blend, ""},
        {PaintTools::RETOUCH_EYEBROW_ERASE, erase, ""},
        {PaintTools::RETOUCH_LIPSTICK_BRUSH, blend, ""},
        {PaintTools::RETOUCH_LIPSTICK_ERASE, erase, ""},
        {PaintTools::RETOUCH_HAIR_BRUSH, blend, ""},
        {PaintTools::RETOUCH_HAIR_ERASE, erase, ""},
        {PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH, blend, ""},
        {PaintTools::RETOUCH_SKIN_SMOOTH_ERASE, erase, ""},
        {PaintTools::RETOUCH_MASCARA_BRUSH, blend, ""},
        {PaintTools::RETOUCH_MASCARA_ERASE, erase, ""},
        {PaintTools::RETOUCH_TEETH_BRUSH, blend, ""},
        {PaintTools::RETOUCH_TEETH_ERASE, erase, ""},
    };
    // Again with an expired registrator: the registry is the process's, the last run wins.
    const auto second = CreatePlugin({}, paintTools);
    EXPECT_NE(second, plugin);
    const auto items = plugin->GetPluginItems();
    ASSERT_EQ(items.size(), 1u) << "one tab";
    EXPECT_EQ(items[0].toolId, PictureCore::IToolsId::RETOUCH);
    EXPECT_EQ(items[0].name, "retouch");
    const std::unique_ptr<QWidget> panel(items[0].widgetFactory());
    EXPECT_EQ(panel->objectName(), "RetouchToolsWidget");
    EXPECT_FALSE(panel->parent()) << "the host adopts it";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        const auto found = RegistryReader::Modes().find(row.mode);
        ASSERT_NE(found, RegistryReader::Modes().end());
        const IPaintToolsRegistrator::PaintMode& mode = found->second;
        EXPECT_EQ(mode.toolId, IToolsId::RETOUCH);
        EXPECT_EQ(mode.painterFactory()->GetClassId(), row.painter);
        EXPECT_EQ(mode.statisticSettings.name, IStatisticsEventHandler::NAME_RETOUCH_TOOL_SELECTED);
        const ParamListString expected = row.toolName.empty()
                                             ? ParamListString()
                                             : ParamListString{{IStatisticsEventHandler::KEY_TOOL_NAME, row.toolName}};
        EXPECT_EQ(mode.statisticSettings.params, expected);
        EXPECT_TRUE(mode.drawingToolFactory(*view, drawer));
    }
}

TEST_F(RetouchTest, TheBrushOfEachModeCarriesTheSettingsSizeAndIndex)
{
    RetouchSettingParams glare =
        Params(RetouchConstants::GLARE_REMOVE, {&PaintTools::RETOUCH_GLARE_REMOVE}, 50, 100, 15, 100, 0);
    Make<RetouchSetting>(glare);
    auto& skin = Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    const struct
    {
        const std::string& mode;
        unsigned int size;
        int index;
    } cases[] = {
        {PaintTools::RETOUCH_GLARE_REMOVE, 50, 90},
        {PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH, 50, 255},
        {PaintTools::RETOUCH_SKIN_SMOOTH_ERASE, 33, 255},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mode);
        skin.SetBrushSize(int(row.size));
        Activate(row.mode);
        const auto brush = drawer->GetBrushSettings();
        ASSERT_TRUE(brush);
        EXPECT_EQ(brush->GetIndex(), row.index);
        EXPECT_EQ(brush->GetSize(), row.size);
    }
}

TEST_F(RetouchTest, TheIntensitySliderMapsOntoTheBlendAmount)
{
    const struct
    {
        int minimum;
        int maximum;
        int value;
        int blend;
    } cases[] = {{15, 70, 1, 217}, {15, 70, 100, 78}, {15, 100, 100, 1}};
    for (const auto& row : cases) {
        RetouchSettingParams params = SkinParams();
        params.intensityMin = row.minimum;
        params.intensityMax = row.maximum;
        auto& skin = Make<EffectBrushSetting>(params, SkinEffects());
        Activate(PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);
        skin.SetIntensity(row.value);
        EXPECT_EQ(skin.GetEffectsWithIntensity().GetBlendAmount(), row.blend)
            << row.minimum << ".." << row.maximum << " at " << row.value;
        skin.FinishIntensityChange();
        EXPECT_EQ(skin.GetIntensityRange(), std::make_pair(1, 100));
    }
}

TEST_F(RetouchTest, ASkinStrokeIsAnEditThatApplyClosesAndResetUndoes)
{
    auto& skin = Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    Activate(PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);
    EXPECT_FALSE(skin.HasChanges());
    Stroke({{180, 100}, {220, 110}, {260, 120}});
    ASSERT_EQ(Position(), 1);
    const cv::Mat stroked = Image();
    EXPECT_GT(Differing(stroked, original), 1000) << "the stroke smooths the skin";
    EXPECT_TRUE(skin.HasChanges());
    const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(-1);
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::SKIN, entry));
    EXPECT_EQ(entry.GetDrawingToolName(), PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);

    // A live intensity change re-renders the open edit as one entry.
    skin.SetIntensity(100);
    EXPECT_EQ(Position(), 1) << "a preview makes no entry";
    skin.FinishIntensityChange();
    Settle();
    ASSERT_EQ(Position(), 2);
    EXPECT_NE(Differing(Image(), stroked), 0) << "the stronger look";
    EXPECT_TRUE(IsRetouchPackage(RetouchConstants::SKIN, drawer->GetEffectsSettings(-1)));

    // Reset goes back to where the edit began, bit for bit.
    skin.Reset();
    Settle();
    EXPECT_EQ(Differing(Image(), original), 0);
    EXPECT_FALSE(skin.HasChanges());

    Stroke({{180, 100}, {260, 120}});
    skin.Apply();
    Settle();
    EXPECT_FALSE(skin.HasChanges());
    const PictureCore::SettingsCore applied = drawer->GetEffectsSettings(-1);
    EXPECT_FALSE(IsRetouchPackage(RetouchConstants::SKIN, applied)) << "the newest entry is the applied marker";
    ASSERT_EQ(applied.EffectsConst().size(), 1u);
    EXPECT_EQ(applied.EffectsConst().front()->GetClassId(), Proc::SettingsEffectEmpty::CLASS_ID);
    EXPECT_EQ(applied.GetPresetName(), RetouchConstants::SKIN);

    const auto& events = statistics.events;
    const auto appliedEvent = std::find_if(events.begin(), events.end(), [](const auto& event) {
        return event.first == IStatisticsEventHandler::NAME_RETOUCH_APPLIED;
    });
    ASSERT_NE(appliedEvent, events.end());
    EXPECT_EQ(appliedEvent->second.at(IStatisticsEventHandler::KEY_RETOUCH_TYPE),
              IStatisticsEventHandler::VAL_RETOUCH_TYPE_MANUAL);
    EXPECT_EQ(appliedEvent->second.at(IStatisticsEventHandler::KEY_RETOUCH_COLOUR), IStatisticsEventHandler::VAL_NO);
}

// Intensity changes after a stroke are one step; when they end on the stroke's own intensity they
// leave none, since undoing it would change nothing. After Apply one undo takes back what the
// user sees, and redo brings the applied picture back as it was.
TEST_F(RetouchTest, AfterApplyOneUndoChangesThePictureAndRedoBringsItBack)
{
    constexpr int STROKES = -1; // the intensity the stroke was painted with
    struct Row
    {
        const char* what;
        std::vector<std::vector<int>> changes; // each the values of one change, then its release
        int steps;                             // the entries the changes leave after the stroke's
    };
    const std::vector<Row> rows = {
        {"typed values ending on a new one", {{40}, {90}, {55}}, 1},
        {"typed values ending on the stroke's", {{40}, {90}, {STROKES}}, 0},
        {"a drag back to the stroke's", {{40, STROKES}}, 0},
        {"a drag back after a typed value", {{40}, {90, STROKES}}, 0},
    };
    auto& skin = Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.what);
        // The brush takes the intensity the last row left.
        Activate(PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);
        const int before = Position();
        const int stroked = skin.GetIntensity();
        const double y = 80 + 30 * double(i);
        Stroke({{170, y}, {220, y + 5}, {270, y}});
        const cv::Mat painted = Image();
        for (const auto& change : row.changes) {
            for (int value : change)
                skin.SetIntensity(value == STROKES ? stroked : value);
            skin.FinishIntensityChange();
            Settle();
        }
        EXPECT_EQ(Position(), before + 1 + row.steps);
        if (row.steps == 0) {
            EXPECT_EQ(Differing(Image(), painted), 0) << "the stroke's own picture";
        }
        EXPECT_TRUE(skin.HasChanges());
        skin.Apply();
        Settle();
        const cv::Mat applied = Image();

        controller->GetUndoEngine()->Undo();
        Settle();
        EXPECT_GT(Differing(Image(), applied), 100) << "one undo after Apply changes the picture";
        controller->GetUndoEngine()->Redo();
        Settle();
        EXPECT_EQ(Differing(Image(), applied), 0) << "redo brings the applied picture back";
        const auto marker = drawer->GetEffectsSettings(-1).EffectsConst();
        ASSERT_EQ(marker.size(), 1u);
        EXPECT_EQ(marker.front()->GetClassId(), Proc::SettingsEffectEmpty::CLASS_ID) << "at the applied marker";
        EXPECT_FALSE(skin.HasChanges());
    }
}

// A new intensity holds for the rest of the edit: the next stroke neither paints at the old one
// nor takes the strokes before back to it.
TEST_F(RetouchTest, AStrokeAfterAnIntensityChangeGoesOnAtTheNewIntensity)
{
    auto& skin = Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    Activate(PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);
    Stroke({{170, 80}, {270, 80}});
    skin.SetIntensity(40);
    skin.FinishIntensityChange();
    Settle();
    const cv::Rect first(160, 70, 120, 20);
    const cv::Mat changed = Image()(first).clone();
    const int blend = skin.GetEffectsWithIntensity().GetBlendAmount();

    Stroke({{170, 160}, {270, 160}});
    Settle();
    const PictureCore::SettingsCore entry = drawer->GetEffectsSettings(-1);
    EXPECT_EQ(entry.GetBlendAmount(), blend) << "the second stroke at the new intensity";
    skin.LoadValue(entry);
    EXPECT_EQ(skin.GetIntensity(), 40) << "what the panel reads back from the edit";
    EXPECT_EQ(Differing(Image()(first), changed), 0) << "the first stroke keeps its new look";
}

TEST_F(RetouchTest, ResetNeverDropsAnotherToolsEntry)
{
    auto& teeth = Make<EffectBrushSetting>(TeethParams(), TeethEffects());
    Activate(PaintTools::RETOUCH_TEETH_BRUSH);
    Stroke({{200, 150}, {240, 150}});
    ASSERT_EQ(Position(), 1);
    // Another tool's edit on top of the open retouch.
    drawer->ApplyEffect(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
    ASSERT_EQ(Position(), 2);
    const cv::Mat flipped = Image();

    teeth.LoadValue(drawer->GetEffectsSettings(1));
    teeth.Reset();
    Settle();
    ASSERT_GE(drawer->GetHistoryCount(), 3) << "the flip stays in the history";
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Differing(Image(), flipped), 0) << "one undo brings the flipped state back";
}

TEST_F(RetouchTest, AnEraseStrokeOverTheWholeLipstickBringsThePixelsBack)
{
    auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    // Along the astronaut's lower lip.
    const std::vector<QPointF> line = {{208, 150}, {224, 152}, {240, 150}};
    Stroke(line);
    ASSERT_EQ(Position(), 1);
    EXPECT_GT(Differing(Image(), original), 100);
    EXPECT_TRUE(lipstick.HasBaseColor()) << "the first press picked the base colour";

    Activate(PaintTools::RETOUCH_LIPSTICK_ERASE);
    lipstick.SetBrushSize(80);
    Activate(PaintTools::RETOUCH_LIPSTICK_ERASE);
    Stroke({{170, 150}, {224, 150}, {280, 150}});
    ASSERT_EQ(Position(), 2);
    cv::Mat diff;
    cv::absdiff(Image(), original, diff);
    double largest = 0;
    cv::minMaxLoc(diff.reshape(1), nullptr, &largest);
    EXPECT_LE(largest, 1.0);
}

// On a wide smile the inner lip outline runs over the teeth at the mouth's corners, where they lie
// in shade, lit by the lips a little redder than the cheeks: on a flat picture in such colours over
// the astronaut's landmarks, those teeth take no lipstick and the lips, much redder, take it.
TEST_F(RetouchTest, LipstickSparesShadedTeethALittleRedderThanTheCheeks)
{
    FacesCache::SetModelPath(FacesCache::GetDefaultModelPath());
    ASSERT_EQ(FacesCache::DetectFacesOn(controller), FacesCache::Search::Done);
    const std::vector<Proc::Face>& faces = FacesCache::GetCache().GetDetection().GetFaces();
    ASSERT_EQ(faces.size(), 1u);
    const auto polygon = [](const Proc::Face::FaceItemBase& item) {
        return std::vector<std::vector<cv::Point>>{PointsOf(item)};
    };
    const auto rgb = [](int lightness, int a, int b) {
        cv::Mat lab(1, 1, CV_8UC3, cv::Scalar(lightness, a, b)), out;
        cv::cvtColor(lab, out, cv::COLOR_Lab2RGB);
        return cv::Scalar(out.at<cv::Vec3b>(0)[0], out.at<cv::Vec3b>(0)[1], out.at<cv::Vec3b>(0)[2]);
    };
    cv::Mat lips(original.size(), CV_8U, cv::Scalar(0));
    cv::fillPoly(lips, polygon(faces[0].GetMouth().GetOuter()), 255);
    cv::fillPoly(lips, polygon(faces[0].GetMouth().GetInner()), 0);
    const cv::Rect mouth = cv::boundingRect(polygon(faces[0].GetMouth().GetOuter())[0]);
    cv::Mat teeth = cv::Mat::zeros(original.size(), CV_8U);
    lips(cv::Rect(mouth.x, 0, mouth.width / 5, original.rows))
        .copyTo(teeth(cv::Rect(mouth.x, 0, mouth.width / 5, original.rows)));
    cv::Mat picture(original.size(), CV_8UC3, rgb(204, 137, 145));
    picture.setTo(rgb(166, 150, 143), lips);
    picture.setTo(rgb(153, 138, 141), teeth);

    const cv::Mat region = MakeUpRegion(RetouchConstants::LIPSTICK, faces, picture);
    ASSERT_EQ(region.size(), original.size());
    const cv::Mat painted = lips & ~teeth;
    EXPECT_EQ(cv::countNonZero(region & teeth), 0) << "the teeth at the corner";
    EXPECT_GT(cv::countNonZero((region >= 128) & painted), cv::countNonZero(painted) * 3 / 4) << "the lips";
}

// The astronaut's face as a camera gives it: the photo's face stretched to 6000 x 4000 and saved as
// a JPEG, whose grain and colour blocks the colour bounds read, with its landmarks scaled with it.
struct CameraFace
{
    // A box marked by hand on the photo, on the copy.
    cv::Rect Box(int x, int y, int width, int height) const
    {
        const double sx = picture.cols / FACE.width(), sy = picture.rows / FACE.height();
        return cv::Rect(int((x - FACE.x()) * sx), int((y - FACE.y()) * sy), int(width * sx), int(height * sy));
    }
    // The region's soft edge: 1/150 of the face's outline at its widest.
    double Feather() const
    {
        const cv::Rect outline = cv::boundingRect(PointsOf(faces[0].GetOutline()));
        return std::max(outline.width, outline.height) / 150.0;
    }
    // The copy's lightness (the L of OpenCV's 8-bit Lab).
    cv::Mat Lightness() const
    {
        cv::Mat lab, lightness;
        cv::cvtColor(picture, lab, cv::COLOR_RGB2Lab);
        cv::extractChannel(lab, lightness, 0);
        return lightness;
    }

    std::vector<Proc::Face> faces;
    cv::Mat picture;
    // The region of the make-up colour asked for, as its brush computes it on the copy.
    cv::Mat region;
};

// The astronaut's face found on `original`, the photo `owner` holds, its camera copy and the
// region of `retouchName` on it.
void FindCameraFace(const std::shared_ptr<IWorkspaceController>& owner, const cv::Mat& original,
                    const std::string& retouchName, CameraFace& camera)
{
    FacesCache::SetModelPath(FacesCache::GetDefaultModelPath());
    ASSERT_EQ(FacesCache::DetectFacesOn(owner), FacesCache::Search::Done);
    ASSERT_EQ(FacesCache::GetCache().GetDetection().GetFaces().size(), 1u);
    const Proc::Face& small = FacesCache::GetCache().GetDetection().GetFaces().front();
    // The face alone, at the camera photo's scale.
    const cv::Rect crop(int(FACE.x()), int(FACE.y()), int(FACE.width()), int(FACE.height()));
    const double sx = 6000.0 / original.cols, sy = 4000.0 / original.rows;
    const auto scaled = [&](const Proc::Face::FaceItemBase& item) {
        Proc::Face::Points points;
        for (const Proc::Face::Point& p : item.GetContour())
            points.emplace_back(int(std::lround((p.x - crop.x) * sx)), int(std::lround((p.y - crop.y) * sy)));
        return Proc::Face::FaceItemBase(points);
    };
    const auto eye = [&](const Proc::Face::Eye& e) {
        return Proc::Face::Eye(scaled(e.GetContour()));
    };
    camera.faces = {
        Proc::Face(Proc::Face::Outline(scaled(small.GetOutline())),
                   Proc::Face::Eyebrows(scaled(small.GetEyebrows().GetLeft()), scaled(small.GetEyebrows().GetRight())),
                   Proc::Face::Nose(scaled(small.GetNose().GetVertical()), scaled(small.GetNose().GetHorizontal())),
                   Proc::Face::Eyes(eye(small.GetEyes().GetLeft()), eye(small.GetEyes().GetRight())),
                   Proc::Face::Mouth(scaled(small.GetMouth().GetOuter()), scaled(small.GetMouth().GetInner())), {})};
    cv::Mat photo;
    cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR)(crop), photo,
               cv::Size(int(crop.width * sx), int(crop.height * sy)), 0, 0, cv::INTER_CUBIC);
    std::vector<uchar> jpeg;
    ASSERT_TRUE(cv::imencode(".jpg", photo, jpeg, {cv::IMWRITE_JPEG_QUALITY, 92}));
    cv::cvtColor(cv::imdecode(jpeg, cv::IMREAD_COLOR), camera.picture, cv::COLOR_BGR2RGB);
    camera.region = MakeUpRegion(retouchName, camera.faces, camera.picture);
    ASSERT_EQ(camera.region.size(), camera.picture.size());
}

// The largest change of a region's amount from one pixel to the next, across or down, within `area`.
double LargestStep(const cv::Mat& region, const cv::Rect& area)
{
    cv::Mat near;
    region(area).convertTo(near, CV_16S);
    const cv::Mat across = cv::abs(near.colRange(1, near.cols) - near.colRange(0, near.cols - 1));
    const cv::Mat down = cv::abs(near.rowRange(1, near.rows) - near.rowRange(0, near.rows - 1));
    double largestAcross = 0, largestDown = 0;
    cv::minMaxLoc(across, nullptr, &largestAcross);
    cv::minMaxLoc(down, nullptr, &largestDown);
    return std::max(largestAcross, largestDown);
}

// Eye colour on the astronaut's irises, on the photo and on the camera's copy of her face: the
// iris round the pupil takes the colour and nothing as light as the eye's white or the skin within
// a box round each eye does (the white beside the iris, the lids' margins, the corners, a
// catchlight). The irises (at 203,101 and 246,104, some 7 pixels across) are smaller than the disc of
// a quarter of the eye's width each side of its middle.
TEST_F(RetouchTest, EyeColourTintsTheIrisesNotTheWhiteOrSkinBesideThem)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::EYE_COLOR, camera));
    const cv::Rect photo(0, 0, original.cols, original.rows);
    const struct
    {
        const char* name;
        cv::Mat picture, region;
        std::function<cv::Rect(int, int, int, int)> box;
    } copies[] = {
        {"the photo", original,
         MakeUpRegion(RetouchConstants::EYE_COLOR, FacesCache::GetCache().GetDetection().GetFaces(), original),
         [](int x, int y, int width, int height) {
             return cv::Rect(x, y, width, height);
         }},
        {"the camera's copy", camera.picture, camera.region,
         [&camera](int x, int y, int width, int height) {
             return camera.Box(x, y, width, height);
         }},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.name);
        ASSERT_EQ(copy.region.size(), copy.picture.size());
        cv::Mat lab;
        cv::cvtColor(copy.picture, lab, cv::COLOR_RGB2Lab);
        cv::Mat lightness;
        cv::extractChannel(lab, lightness, 0);
        const cv::Mat tinted = copy.region >= 64;
        for (const cv::Rect& eye : {copy.box(192, 94, 23, 14), copy.box(235, 96, 23, 14)}) {
            const cv::Mat light = lightness(eye) >= 160;
            ASSERT_GT(cv::countNonZero(light), int(eye.area() / 4));
            EXPECT_LE(cv::countNonZero(light & tinted(eye)), cv::countNonZero(light) / 100)
                << "the white or the skin round the eye at " << eye;
        }
        for (const cv::Rect& iris : {copy.box(201, 99, 4, 4), copy.box(244, 102, 4, 4)}) {
            const cv::Mat dark = lightness(iris) < 110;
            ASSERT_GT(cv::countNonZero(dark), int(iris.area() / 2));
            EXPECT_GE(cv::countNonZero(dark & (copy.region(iris) >= 128)), cv::countNonZero(dark) * 9 / 10)
                << "the iris at " << iris;
        }
    }
    // On the copy the upper lid's margin and lashes over the left iris's top left reach below the
    // landmarks' lid, as dark as the iris (marked by hand on the copy).
    const cv::Mat lashes = camera.region(cv::Rect(588, 292, 10, 6));
    EXPECT_EQ(cv::countNonZero(lashes >= 64), 0)
        << "the lashes over the left iris, at most " << *std::max_element(lashes.begin<uchar>(), lashes.end<uchar>());
}

// Eyes drawn over the camera's copy of the face: each lid a curve through its landmarks, which
// the landmarks' polygon cuts straight across under, with lashes as dark as the iris along it, and
// the opening between them white, on some eyes with the upper lid's margin and lashes reaching a
// soft edge's height below it, as dark. Eye colour takes the iris up to the lids as they bend, or
// up to that band, which hides the iris's top, softly, and neither the white nor the lids nor the
// band: a round iris taller than the opening, whose top and bottom the lids hide, and one half as
// wide again as it is tall, as on a photo stretched wider than it was taken, whose round ends a
// disc as wide would leave the white and the band beside.
TEST_F(RetouchTest, EyeColourTakesTheIrisUpToTheLidsAsTheyBend)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::EYE_COLOR, camera));
    const double feather = camera.Feather();
    const Proc::Face& face = camera.faces[0];
    const struct
    {
        const char* what;
        // The iris's half width and half height, in the upper lid's height over the corners.
        double wide, tall;
        // Whether the lids hide its top and bottom, and whether the band under the upper lid does.
        bool underTheLids, band;
    } irises[] = {
        {"a round iris under the lids", 1.3, 1.3, true, false},
        {"a round iris under the lids and the band", 1.3, 1.3, true, true},
        {"a stretched iris under the band", 1.35, 0.9, false, true},
    };
    for (const auto& [what, wide, tall, underTheLids, band] : irises) {
        SCOPED_TRACE(what);
        cv::Mat picture = camera.picture.clone();
        cv::Mat opening(picture.size(), CV_8U, cv::Scalar(0)), iris = opening.clone();
        const auto drawEye = [&, wide = wide, tall = tall](const Proc::Face::Eye& landmarks) {
            const cv::Rect box = cv::boundingRect(PointsOf(landmarks.GetContour()));
            const cv::Point centre(box.x + box.width / 2, box.y + box.height / 2);
            const double half = box.width / 2.0, up = box.height * 0.6, down = box.height * 0.5;
            // Each lid a parabola from corner to corner; the landmarks on it halfway to each corner,
            // from one corner over the upper lid to the other and back under it.
            const auto at = [&](double u, double height) {
                return cv::Point(int(std::lround(centre.x + u)),
                                 int(std::lround(centre.y - height * (1 - (u / half) * (u / half)))));
            };
            Proc::Face::Points points;
            for (const cv::Point& p : {at(-half, up), at(-half / 2, up), at(half / 2, up), at(half, up),
                                       at(half / 2, -down), at(-half / 2, -down)})
                points.emplace_back(p.x, p.y);
            std::vector<cv::Point> outline;
            for (double u = -half; u <= half; u += 1)
                outline.push_back(at(u, up));
            for (double u = half; u >= -half; u -= 1)
                outline.push_back(at(u, -down));
            picture(cv::Rect(box.x - box.height, box.y - box.height, box.width + 2 * box.height, 3 * box.height))
                .setTo(cv::Scalar(224, 180, 150));
            // The lashes along the lids, as dark as the iris.
            cv::polylines(picture, std::vector<std::vector<cv::Point>>{outline}, true, cv::Scalar(70, 55, 45),
                          int(4 * feather));
            cv::fillPoly(opening, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255));
            cv::ellipse(iris, centre, cv::Size(int(std::lround(up * wide)), int(std::lround(up * tall))), 0, 0, 360,
                        cv::Scalar(255), cv::FILLED);
            return Proc::Face::Eye(Proc::Face::FaceItemBase(points));
        };
        const Proc::Face::Eye left = drawEye(face.GetEyes().GetLeft()), right = drawEye(face.GetEyes().GetRight());
        const std::vector<Proc::Face> faces{Proc::Face(face.GetOutline(), face.GetEyebrows(), face.GetNose(),
                                                       Proc::Face::Eyes(left, right), face.GetMouth(), {})};
        // The iris as far as the lids hide it too.
        const cv::Mat whole = iris.clone();
        iris &= opening;
        picture.setTo(cv::Scalar(235, 235, 232), opening);
        // The upper lid's band over the white and the iris, a soft edge tall; what it leaves shows.
        cv::Mat shown = cv::Mat::zeros(opening.size(), CV_8U);
        const int bandRows = band ? int(std::ceil(feather)) : 0;
        opening.rowRange(0, opening.rows - bandRows).copyTo(shown.rowRange(bandRows, opening.rows));
        shown &= opening;
        const cv::Mat shade = opening & ~shown;
        picture.setTo(cv::Scalar(60, 90, 50), iris);
        picture.setTo(cv::Scalar(70, 55, 45), shade);
        const cv::Mat region = MakeUpRegion(RetouchConstants::EYE_COLOR, faces, picture);
        ASSERT_EQ(region.size(), picture.size());

        // Half a soft edge inside the lids and the band, a whole one inside the iris's own edge,
        // hidden or not.
        cv::Mat withinOpening, withinIris;
        cv::distanceTransform(shown, withinOpening, cv::DIST_L2, cv::DIST_MASK_5);
        cv::distanceTransform(whole, withinIris, cv::DIST_L2, cv::DIST_MASK_5);
        const cv::Mat deep = (withinOpening > feather / 2) & (withinIris > feather) & shown;
        ASSERT_GT(cv::countNonZero(deep), 1000);
        EXPECT_GE(cv::countNonZero(deep & (region >= 128)), cv::countNonZero(deep) * 95 / 100) << "the iris";
        if (underTheLids && !band) {
            cv::Mat polygons(picture.size(), CV_8U, cv::Scalar(0));
            for (const Proc::Face::Eye* eye : {&left, &right})
                cv::fillPoly(polygons, std::vector<std::vector<cv::Point>>{PointsOf(eye->GetContour())},
                             cv::Scalar(255));
            const cv::Mat bend = deep & ~polygons;
            ASSERT_GT(cv::countNonZero(bend), 100);
            EXPECT_GE(cv::countNonZero(bend & (region >= 128)), cv::countNonZero(bend) * 3 / 4)
                << "the iris under the lids' bend, beyond the landmarks' polygon";
            // Soft where the lids cross the iris: across any pixel there the amount changes by at
            // most half, a quarter from one pixel to the next.
            cv::Mat change;
            cv::morphologyEx(region, change, cv::MORPH_GRADIENT, cv::getStructuringElement(cv::MORPH_CROSS, {3, 3}));
            const cv::Mat lids = (withinOpening <= feather) & (withinIris > feather);
            ASSERT_GT(cv::countNonZero(lids), 100);
            double steepest = 0;
            cv::minMaxLoc(change, nullptr, &steepest, nullptr, nullptr, lids);
            EXPECT_LE(steepest, 128) << "a hard edge along the lids";
        }
        // Beyond a pixel's rounding of the landmarks.
        cv::Mat fromOpening;
        cv::distanceTransform(~opening, fromOpening, cv::DIST_L2, cv::DIST_MASK_5);
        EXPECT_EQ(cv::countNonZero((fromOpening > 1.5) & (region > 0)), 0) << "the lids";
        // A soft edge's width beyond the iris's own edge.
        cv::Mat fromIris;
        cv::distanceTransform(~iris, fromIris, cv::DIST_L2, cv::DIST_MASK_5);
        const cv::Mat white = opening & (fromIris > feather);
        EXPECT_LE(cv::countNonZero(white & (region >= 64)), cv::countNonZero(white) / 100)
            << "the white, amount " << cv::mean(region, white)[0];
        if (band) {
            const cv::Mat beside = shade & (fromIris > feather);
            ASSERT_GT(cv::countNonZero(beside), 100);
            EXPECT_LE(cv::countNonZero(beside & (region >= 64)), cv::countNonZero(beside) / 100)
                << "the band beside the iris";
            const cv::Mat hidden = shade & iris;
            ASSERT_GT(cv::countNonZero(hidden), 100);
            EXPECT_LE(cv::countNonZero(hidden & (region >= 64)), cv::countNonZero(hidden) / 100)
                << "the band over the iris, amount " << cv::mean(region, hidden)[0];
        }
    }
}

// On the camera's copy of the face the lips' colour bound fades over a few pixels along the lips'
// outline, not in a staircase of whole steps; the teeth inside the inner lip outline stay clear of
// it; the lips take the colour.
TEST_F(RetouchTest, TheLipsBoundOnACameraPhotoIsSoftAndSparesTheTeeth)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::LIPSTICK, camera));
    const auto& [faces, picture, region] = camera;
    const auto polygon = [](const Proc::Face::FaceItemBase& item) {
        return std::vector<std::vector<cv::Point>>{PointsOf(item)};
    };
    const cv::Rect mouth = cv::boundingRect(polygon(faces[0].GetMouth().GetOuter())[0]);
    const cv::Rect around = cv::Rect(mouth.x - 40, mouth.y - 40, mouth.width + 80, mouth.height + 80) &
                            cv::Rect(cv::Point(), region.size());
    cv::Mat lips(region.size(), CV_8U, cv::Scalar(0)), inner = lips.clone();
    cv::fillPoly(lips, polygon(faces[0].GetMouth().GetOuter()), 255);
    cv::fillPoly(inner, polygon(faces[0].GetMouth().GetInner()), 255);

    // From one pixel to the next the lipstick's amount changes by at most a quarter.
    EXPECT_LE(LargestStep(region, around), 64) << "the bound cuts the lipstick in steps";

    // Teeth: light and no redder than grey skin, within the inner outline.
    cv::Mat lab;
    cv::cvtColor(picture, lab, cv::COLOR_RGB2Lab);
    std::vector<cv::Mat> planes;
    cv::split(lab, planes);
    const cv::Mat teeth = inner & (planes[0] > 190) & (planes[1] < 136);
    ASSERT_GT(cv::countNonZero(teeth), 1000);
    EXPECT_EQ(cv::countNonZero(region & teeth), 0) << "the teeth";
    // Between the outlines: the lips, their highlight and, at the upper lip, the teeth's tips.
    const cv::Mat band = lips & ~inner;
    EXPECT_GT(cv::countNonZero((region >= 128) & band), cv::countNonZero(band) * 2 / 3) << "the lips";
}

// The lower lip's highlight is lip, only lit, paler and less red than the rest of it: on the photo
// and on the camera's copy of the face, of the lightest sixth or so of the lower lip's middle half
// between the landmarks' outlines at least three quarters take lipstick; the teeth take none.
TEST_F(RetouchTest, TheLowerLipsHighlightTakesLipstickButNotTheTeeth)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::LIPSTICK, camera));
    const std::vector<Proc::Face>& found = FacesCache::GetCache().GetDetection().GetFaces();
    const struct
    {
        const char* name;
        cv::Mat picture;
        std::vector<Proc::Face> faces;
        cv::Mat region;
    } copies[] = {
        {"the photo", original, found, MakeUpRegion(RetouchConstants::LIPSTICK, found, original)},
        {"the camera's copy", camera.picture, camera.faces, camera.region},
    };
    for (const auto& [name, picture, faces, region] : copies) {
        SCOPED_TRACE(name);
        ASSERT_EQ(region.size(), picture.size());
        const auto fill = [&picture](const Proc::Face::FaceItemBase& item) {
            cv::Mat mask(picture.size(), CV_8U, cv::Scalar(0));
            cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{PointsOf(item)}, cv::Scalar(255));
            return mask;
        };
        const cv::Mat inner = fill(faces[0].GetMouth().GetInner());
        const cv::Mat lips = fill(faces[0].GetMouth().GetOuter()) & ~inner;
        cv::Mat lab;
        cv::cvtColor(picture, lab, cv::COLOR_RGB2Lab);
        std::vector<cv::Mat> planes;
        cv::split(lab, planes);
        // The lower lip's middle half: under the teeth's middle, across the middle of the mouth.
        const cv::Rect mouth = cv::boundingRect(PointsOf(faces[0].GetMouth().GetOuter()));
        const cv::Moments teeth = cv::moments(inner, true);
        ASSERT_GT(teeth.m00, 0);
        const int middle = int(teeth.m01 / teeth.m00);
        cv::Mat lower = cv::Mat::zeros(picture.size(), CV_8U);
        lower(cv::Rect(mouth.x + mouth.width / 4, middle, mouth.width / 2, mouth.br().y - middle)) = 255;
        lower &= lips;
        std::vector<uchar> lightness;
        for (auto p = lower.begin<uchar>(); p != lower.end<uchar>(); ++p)
            if (*p)
                lightness.push_back(planes[0].at<uchar>(p.pos()));
        ASSERT_GT(lightness.size(), 100u);
        std::nth_element(lightness.begin(), lightness.begin() + std::ptrdiff_t(lightness.size() * 85 / 100),
                         lightness.end());
        const cv::Mat highlight = lower & (planes[0] >= lightness[lightness.size() * 85 / 100]);
        ASSERT_GT(cv::countNonZero(highlight), 10);
        EXPECT_GE(cv::countNonZero(highlight & (region >= 128)), cv::countNonZero(highlight) * 3 / 4)
            << "the highlight, amount " << cv::mean(region, highlight)[0];
        const cv::Mat lit = inner & (planes[0] > 190) & (planes[1] < 136);
        ASSERT_GT(cv::countNonZero(lit), 50);
        EXPECT_EQ(cv::countNonZero(region & lit), 0) << "the teeth";
    }
}

// The astronaut's landmarks as the window finds them on its own 24 MP copy of the photo
// (ImageMagick's Lanczos enlargement, saved as a JPEG of quality 95), on the part of it whose
// corner lies at `origin`. They lie lower on the left brow than the photo's landmarks scaled do.
Proc::Face WindowsCameraFace(const cv::Point& origin)
{
    const auto item = [&origin](std::initializer_list<std::pair<int, int>> points) {
        Proc::Face::Points shifted;
        for (const auto& [x, y] : points)
            shifted.emplace_back(x - origin.x, y - origin.y);
        return Proc::Face::FaceItemBase(shifted);
    };
    return Proc::Face(
        Proc::Face::Outline(item({{2112, 809},
                                  {2115, 901},
                                  {2127, 989},
                                  {2137, 1080},
                                  {2169, 1172},
                                  {2241, 1252},
                                  {2343, 1318},
                                  {2454, 1376},
                                  {2584, 1396},
                                  {2723, 1385},
                                  {2849, 1339},
                                  {2968, 1281},
                                  {3053, 1205},
                                  {3107, 1118},
                                  {3139, 1025},
                                  {3169, 935},
                                  {3190, 839}})),
        Proc::Face::Eyebrows(item({{2191, 739}, {2259, 693}, {2355, 684}, {2451, 697}, {2539, 724}}),
                             item({{2771, 731}, {2866, 711}, {2959, 709}, {3050, 723}, {3110, 771}})),
        Proc::Face::Nose(item({{2650, 802}, {2647, 868}, {2645, 931}, {2644, 997}}),
                         item({{2515, 1028}, {2574, 1038}, {2632, 1052}, {2693, 1042}, {2750, 1033}})),
        Proc::Face::Eyes(
            Proc::Face::Eye(item({{2292, 792}, {2355, 767}, {2431, 773}, {2494, 813}, {2424, 816}, {2346, 813}})),
            Proc::Face::Eye(item({{2789, 824}, {2858, 788}, {2932, 788}, {2995, 816}, {2935, 833}, {2861, 832}}))),
        Proc::Face::Mouth(item({{2356, 1090},
                                {2455, 1090},
                                {2556, 1092},
                                {2618, 1102},
                                {2692, 1094},
                                {2788, 1097},
                                {2881, 1103},
                                {2789, 1182},
                                {2687, 1213},
                                {2608, 1219},
                                {2536, 1211},
                                {2439, 1173}}),
                          item({{2388, 1100},
                                {2551, 1120},
                                {2617, 1128},
                                {2690, 1122},
                                {2846, 1112},
                                {2689, 1175},
                                {2612, 1179},
                                {2544, 1171}})),
        {});
}

// On the window's own 24 MP copy of the photo with the landmarks the window finds on it, foundation
// covers the left temple's lit skin beside the brow's outer end up to the hair: of what is as light
// as 164 there and more than two of the region's soft edges (1/150 of the face's width) from
// anything darker than 150 (the hair, the brow), at most a tenth takes less than half of it. The
// brow's outer end, darker than 150, takes none, and the amount changes softly.
TEST_F(RetouchTest, FoundationOnTheWindowsCameraCopyCoversTheTempleBesideTheBrowsOuterEnd)
{
    const std::optional<cv::Mat> copy = Zantro::Testing::CameraCopy(SKIMAGE_DATA_DIR "/astronaut.png", "Lanczos", 95);
    if (!copy)
        GTEST_SKIP() << "no ImageMagick";
    ASSERT_EQ(copy->size(), cv::Size(6000, 4000));
    // The head and room round it, which is all the region reads.
    const cv::Rect part(1700, 0, 2000, 1700);
    cv::Mat picture;
    cv::cvtColor((*copy)(part), picture, cv::COLOR_BGR2RGB);
    const std::vector<Proc::Face> faces{WindowsCameraFace(part.tl())};
    const cv::Mat region = MakeUpRegion(RetouchConstants::FOUNDATION, faces, picture);
    ASSERT_EQ(region.size(), picture.size());
    const cv::Rect outline = cv::boundingRect(PointsOf(faces[0].GetOutline()));
    const double feather = std::max(outline.width, outline.height) / 150.0;
    cv::Mat lab, lightness, smooth, fromDark;
    cv::cvtColor(picture, lab, cv::COLOR_RGB2Lab);
    cv::extractChannel(lab, lightness, 0);
    cv::blur(lightness, smooth, cv::Size(5, 5));
    cv::distanceTransform(smooth >= 150, fromDark, cv::DIST_L2, cv::DIST_MASK_5);
    // Marked by hand on the copy, beside the left brow's outer end and on it.
    const cv::Rect temple = cv::Rect(2150, 690, 60, 60) - part.tl(), end = cv::Rect(2190, 695, 60, 35) - part.tl();
    cv::Mat skin(region.size(), CV_8U, cv::Scalar(0)), brow = skin.clone();
    skin(temple).setTo(255, (lightness(temple) >= 164) & (fromDark(temple) > 2 * feather));
    brow(end).setTo(255, smooth(end) < 150);
    ASSERT_GT(cv::countNonZero(skin), 1000);
    ASSERT_GT(cv::countNonZero(brow), 50);
    EXPECT_LE(cv::countNonZero(skin & (region < 128)), cv::countNonZero(skin) / 10)
        << "the temple's skin, amount " << cv::mean(region, skin)[0];
    EXPECT_EQ(cv::countNonZero(brow & (region >= 64)), 0) << "the brow's outer end";
    EXPECT_LE(LargestStep(region, cv::Rect(2140, 680, 120, 80) - part.tl()), 64) << "a hard edge";
}

// On the camera's copy of the face the skin's colour bound fades over a few pixels along the
// hairline and round the brows and eyes, not in a staircase of whole steps; the hair of the fringe
// stays clear and the forehead under it takes the colour.
TEST_F(RetouchTest, TheSkinBoundOnACameraPhotoIsSoftAndSparesTheHair)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::FOUNDATION, camera));
    const cv::Mat& region = camera.region;
    // The fringe, the hairline and the forehead, the brows and the eyes under them.
    const cv::Rect upper = camera.Box(180, 66, 90, 40) & cv::Rect(cv::Point(), region.size());
    EXPECT_LE(LargestStep(region, upper), 64) << "the bound cuts the foundation in steps";
    // Across the hairline, clear of the brows, no steeper than a ramp of 1 % of the face's width.
    const std::vector<cv::Point> points = PointsOf(camera.faces[0].GetOutline());
    const cv::Rect outline = cv::boundingRect(points);
    const double ramp = std::max(outline.width, outline.height) / 100.0;
    EXPECT_LE(LargestStep(region, camera.Box(195, 70, 45, 14)), 255 / ramp) << "a hard edge at the hairline";
    const cv::Mat fringe = region(camera.Box(212, 66, 24, 9)), forehead = region(camera.Box(218, 84, 18, 5));
    EXPECT_EQ(cv::countNonZero(fringe >= 128), 0) << "the hair";
    EXPECT_GT(cv::countNonZero(forehead >= 128), int(forehead.total()) * 3 / 4) << "the forehead";
}

// Of the lit skin (170 or lighter) in `clear` within `reach` beyond `feature`, at most one `part`th
// takes less than half of `region`.
void ExpectSkinRoundCovered(const cv::Mat& region, const cv::Mat& lightness, const cv::Mat& feature, double reach,
                            const cv::Mat& clear, int part)
{
    cv::Mat beyond;
    cv::distanceTransform(~feature, beyond, cv::DIST_L2, cv::DIST_MASK_5);
    const cv::Mat skin = (beyond > 0) & (beyond <= reach) & (lightness >= 170) & clear;
    ASSERT_GT(cv::countNonZero(skin), 1000);
    EXPECT_LE(cv::countNonZero(skin & (region < 128)), cv::countNonZero(skin) / part)
        << "the skin round it, amount " << cv::mean(region, skin)[0];
}

// On the camera's copy of the face foundation meets the eyes and the lips with a soft edge and
// leaves no band of the skin round them bare: of the lit skin within four of the region's soft
// edges (1/150 of the face's width) beyond each outline, at most a fifth takes less than half of
// it; the eyes and the lips themselves take none.
TEST_F(RetouchTest, FoundationOnACameraPhotoMeetsTheEyesAndLipsWithoutABareBand)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::FOUNDATION, camera));
    const auto& [faces, picture, region] = camera;
    const double feather = camera.Feather();
    const cv::Mat lightness = camera.Lightness();
    const struct
    {
        const char* what;
        const Proc::Face::FaceItemBase& item;
    } features[] = {
        {"the left eye", faces[0].GetEyes().GetLeft().GetContour()},
        {"the right eye", faces[0].GetEyes().GetRight().GetContour()},
        {"the lips", faces[0].GetMouth().GetOuter()},
    };
    for (const auto& [what, item] : features) {
        SCOPED_TRACE(what);
        cv::Mat inside(region.size(), CV_8U, cv::Scalar(0));
        cv::fillPoly(inside, std::vector<std::vector<cv::Point>>{PointsOf(item)}, cv::Scalar(255));
        EXPECT_EQ(cv::countNonZero(inside & (region >= 64)), 0) << "the feature itself";
        ExpectSkinRoundCovered(region, lightness, inside, 4 * feather, cv::Mat(region.size(), CV_8U, cv::Scalar(255)),
                               5);
    }
}

// On the camera's copy of the face, whose brows are faint, foundation keeps off each brow and meets
// it with a soft edge without a bare rim of the skin round it: near each brow's points (from a third
// of an eye's height above them to an eye's height below, and half an eye's height clear of the
// eye) the brow is what is darker than 170, its core darker than 160, and of the lit skin (170 or
// lighter) within two of the region's soft edges beyond it at most a quarter takes less than half
// of it; the core takes none. Both are read clear of the hair (darker than 120), from which the
// skin's edge rises over a few soft edges of its own.
TEST_F(RetouchTest, FoundationOnACameraPhotoMeetsTheBrowsWithoutABareRim)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::FOUNDATION, camera));
    const auto& [faces, picture, region] = camera;
    const double feather = camera.Feather();
    const cv::Mat lightness = camera.Lightness();
    cv::Mat smooth;
    cv::blur(lightness, smooth, cv::Size(5, 5));
    cv::Mat fromHair;
    cv::distanceTransform(smooth >= 120, fromHair, cv::DIST_L2, cv::DIST_MASK_5);
    const struct
    {
        const char* what;
        const Proc::Face::FaceItemBase& brow;
        const Proc::Face::Eye& eye;
    } brows[] = {
        {"the left brow", faces[0].GetEyebrows().GetLeft(), faces[0].GetEyes().GetLeft()},
        {"the right brow", faces[0].GetEyebrows().GetRight(), faces[0].GetEyes().GetRight()},
    };
    for (const auto& [what, brow, eye] : brows) {
        SCOPED_TRACE(what);
        const cv::Rect opening = cv::boundingRect(PointsOf(eye.GetContour()));
        std::vector<cv::Point> band;
        for (const cv::Point& p : PointsOf(brow))
            band.emplace_back(p.x, p.y - opening.height / 3);
        const std::vector<cv::Point> along = PointsOf(brow);
        for (auto p = along.rbegin(); p != along.rend(); ++p)
            band.emplace_back(p->x, p->y + opening.height);
        cv::Mat near(region.size(), CV_8U, cv::Scalar(0));
        cv::fillPoly(near, std::vector<std::vector<cv::Point>>{band}, cv::Scalar(255));
        near.rowRange(std::clamp(opening.y - opening.height / 2, 0, near.rows), near.rows) = 0;
        const cv::Mat clear = fromHair > 2 * feather;
        const cv::Mat inside = near & (smooth < 170);
        const cv::Mat core = near & (smooth < 160) & clear;
        ASSERT_GT(cv::countNonZero(core), 1000);
        EXPECT_EQ(cv::countNonZero(core & (region >= 64)), 0) << "the brow's core";
        ExpectSkinRoundCovered(region, lightness, inside, 2 * feather, fromHair > 3 * feather, 4);
    }
}

// On the camera's copy of the face the skin's shine and its shading take the foundation as the
// rest of the skin does: the white highlight on the cheek, the forehead darker over the brow's
// outer end than between the brows, the lid under the brow, and the small deep shades within the
// skin of the smile's crease beside the nose and of a nostril.
TEST_F(RetouchTest, TheSkinsHighlightAndShadeOnACameraPhotoTakeFoundation)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::FOUNDATION, camera));
    const cv::Mat& region = camera.region;
    const struct
    {
        const char* what;
        cv::Rect area;
    } skin[] = {
        {"the cheek's highlight", camera.Box(196, 120, 5, 3)}, {"the temple over the brow", camera.Box(189, 81, 2, 5)},
        {"the lid under the brow", camera.Box(213, 95, 4, 2)}, {"the smile's crease", camera.Box(198, 132, 3, 2)},
        {"the nostril", camera.Box(216, 130, 2, 1)},
    };
    for (const auto& [what, area] : skin) {
        const cv::Mat within = region(area);
        EXPECT_GT(cv::countNonZero(within >= 128), int(within.total()) / 2) << what << ": " << cv::mean(within)[0];
    }
}

// A box of the photo, and whether foundation is to cover it.
struct MarkedBox
{
    const char* what;
    cv::Rect area;
    bool painted;
};

// Foundation over each painted box (a mean amount over 192) and off each other one (under
// `clearBelow`).
void ExpectFoundation(const cv::Mat& region, std::initializer_list<MarkedBox> boxes, double clearBelow)
{
    for (const auto& [what, area, painted] : boxes) {
        const double mean = cv::mean(region(area))[0];
        if (painted)
            EXPECT_GT(mean, 192) << what;
        else
            EXPECT_LT(mean, clearBelow) << what;
    }
}

// On the camera's copy of the face the landmarks run along the top of the left brow and a little
// under the right one: foundation keeps off the brows as they are drawn, and the skin beside them
// within an eye's height of their points takes it.
TEST_F(RetouchTest, FoundationKeepsOffTheBrowsAsDrawnNotABandRoundTheirPoints)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::FOUNDATION, camera));
    const cv::Mat& region = camera.region;
    ExpectFoundation(region,
                     {
                         {"the skin over the left brow", camera.Box(196, 84, 8, 2), true},
                         {"the left brow", camera.Box(196, 88, 8, 1), false},
                         {"the skin under the right brow's points", camera.Box(240, 88, 10, 2), true},
                         {"the right brow", camera.Box(240, 92, 10, 1), false},
                     },
                     64);
}

// On the camera's copy of the face the skin under the hairline and at the left temple is shaded,
// as yellow and dark as the hair's light ends beside it: foundation reaches it up to the edge
// against the hair, fully a soft edge's width inside, and the hair over and beside it stays clear.
// Each lid, only a few soft edges tall between its brow and its lashes, takes it fully down to the
// lashes, which stay clear.
TEST_F(RetouchTest, FoundationReachesTheSkinsEdgeAgainstTheHair)
{
    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::FOUNDATION, camera));
    const cv::Mat& region = camera.region;
    ExpectFoundation(region,
                     {
                         {"the skin along the hairline", camera.Box(218, 83, 6, 1), true},
                         {"the hair over it", camera.Box(218, 77, 6, 2), false},
                         {"the shaded temple", camera.Box(186, 84, 2, 12), true},
                         {"the temple beside the brow's outer end", camera.Box(188, 89, 2, 3), true},
                         {"the hair beside it", camera.Box(180, 84, 3, 12), false},
                         {"the left lid down to its lashes", camera.Box(198, 94, 8, 1), true},
                         {"the right lid down to its lashes", camera.Box(236, 96, 10, 1), true},
                         {"the right eye's lash line", camera.Box(236, 98, 10, 2), false},
                     },
                     16);
}

// At the photo's own size too foundation reaches the shaded temple and the skin along the hairline,
// and stops at the lashes over the right eye, darker than any shade of the forehead: the lid takes
// it down to them, the lid's shaded margin over them a little, the lash line none.
TEST_F(RetouchTest, FoundationReachesTheSkinsEdgeOnThePhotoButNotTheLashes)
{
    FacesCache::SetModelPath(FacesCache::GetDefaultModelPath());
    ASSERT_EQ(FacesCache::DetectFacesOn(controller), FacesCache::Search::Done);
    const cv::Mat region =
        MakeUpRegion(RetouchConstants::FOUNDATION, FacesCache::GetCache().GetDetection().GetFaces(), original);
    ASSERT_EQ(region.size(), original.size());
    ExpectFoundation(region,
                     {
                         {"the skin along the hairline", cv::Rect(218, 82, 6, 1), true},
                         {"the shaded temple", cv::Rect(186, 84, 2, 12), true},
                         {"the right lid down to its lashes", cv::Rect(236, 96, 10, 1), true},
                         {"the right eye's upper lashes", cv::Rect(236, 97, 10, 2), false},
                         {"the right eye's lash line", cv::Rect(236, 98, 10, 2), false},
                     },
                     64);
}

// Foundation brushed from the forehead out over each temple, on the photo and on the camera's copy
// of the face: the hair beside the temples, between a brow's outer end and the ear, and over them
// takes none of it, however soft the region's edge is on the larger face; the forehead's skin does.
TEST_F(RetouchTest, FoundationOverTheTemplesLeavesTheHairBesideThem)
{
    // Marked by hand on the photo.
    const struct
    {
        const char* what;
        cv::Rect area;
    } hair[] = {
        {"the hair beside the right temple", cv::Rect(270, 88, 8, 24)},
        {"the hair over the right brow's outer end", cv::Rect(258, 80, 20, 6)},
        {"the hair beside the left temple", cv::Rect(172, 78, 7, 28)},
    };
    const cv::Rect forehead(218, 84, 18, 5);

    RetouchSettingParams params = LipstickParams();
    params.name = RetouchConstants::FOUNDATION;
    params.paintModes = {&PaintTools::RETOUCH_FOUNDATION_BRUSH, &PaintTools::RETOUCH_FOUNDATION_ERASE};
    params.colour = Color(112, 70, 33);
    auto& foundation = Make<ColorBrushSetting>(params, true);
    Activate(PaintTools::RETOUCH_FOUNDATION_BRUSH);
    foundation.SetBrushSize(40);
    Activate(PaintTools::RETOUCH_FOUNDATION_BRUSH);
    Stroke({{228, 84}, {262, 84}, {272, 92}, {272, 112}});
    Stroke({{228, 84}, {190, 84}, {178, 92}, {178, 112}});
    cv::Mat changed;
    cv::absdiff(Image(), original, changed);
    cv::cvtColor(changed, changed, cv::COLOR_BGRA2GRAY);
    changed = changed > 3;
    {
        SCOPED_TRACE("the photo, brushed");
        for (const auto& [what, area] : hair)
            EXPECT_EQ(cv::countNonZero(changed(area)), 0) << what;
        EXPECT_GT(cv::countNonZero(changed(forehead)), forehead.area() * 3 / 4) << "the forehead";
    }

    CameraFace camera;
    ASSERT_NO_FATAL_FAILURE(FindCameraFace(controller, original, RetouchConstants::FOUNDATION, camera));
    SCOPED_TRACE("the camera's copy, its region");
    for (const auto& [what, area] : hair) {
        const cv::Mat within = camera.region(camera.Box(area.x, area.y, area.width, area.height));
        EXPECT_EQ(cv::countNonZero(within), 0)
            << what << ": at most " << *std::max_element(within.begin<uchar>(), within.end<uchar>());
    }
    const cv::Mat skin = camera.region(camera.Box(forehead.x, forehead.y, forehead.width, forehead.height));
    EXPECT_GT(cv::countNonZero(skin >= 128), int(skin.total()) * 3 / 4) << "the forehead";
}

// Each make-up colour brushed broadly over its part of the astronaut's face, at the photo's size,
// on a copy resized 1.5 times as wide without keeping its proportions, and on a 24-megapixel copy:
// the colour stays within that part (the lips, not the teeth or the chin; the irises, not the lids
// or the brows; the skin, not the eyes or the brows), and nothing beside it changes (not the hair
// that a brush across the eyes reaches beside the brows).
TEST_F(RetouchTest, MakeUpColoursStayWithinTheirPartOfTheFace)
{
    const struct
    {
        const char* name;
        cv::Size size;
    } photos[] = {
        {"512 px", cv::Size(512, 512)},
        {"1.5 times as wide", cv::Size(768, 512)},
        {"24 MP", cv::Size(4896, 4896)},
    };
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.name);
        const double sx = photo.size.width / 512.0, sy = photo.size.height / 512.0;
        if (sx != 1.0 || sy != 1.0) {
            settings.clear();
            const QString path = Folder() + "/astronaut-" + QString::number(photo.size.width) + ".png";
            {
                cv::Mat resized;
                cv::resize(cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR), resized, photo.size, 0, 0,
                           cv::INTER_CUBIC);
                ASSERT_TRUE(cv::imwrite(path.toStdString(), resized, {cv::IMWRITE_PNG_COMPRESSION, 1}));
            }
            ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
        }
        // Each row compares with the photo as it was before its own stroke. A 24-megapixel frame
        // takes 96 MB beside the engine's history of every stroke: no more of them are held than
        // that comparison needs.
        original.release();
        const auto at = [sx, sy](double x, double y) {
            return QPointF(x * sx, y * sy);
        };
        auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
        RetouchSettingParams eyeParams = LipstickParams();
        eyeParams.name = RetouchConstants::EYE_COLOR;
        eyeParams.paintModes = {&PaintTools::RETOUCH_EYECOLOR_BRUSH, &PaintTools::RETOUCH_EYECOLOR_ERASE};
        eyeParams.colour = Color(49, 123, 81);
        auto& eyes = Make<ColorBrushSetting>(eyeParams, false);
        RetouchSettingParams foundationParams = eyeParams;
        foundationParams.name = RetouchConstants::FOUNDATION;
        foundationParams.paintModes = {&PaintTools::RETOUCH_FOUNDATION_BRUSH, &PaintTools::RETOUCH_FOUNDATION_ERASE};
        foundationParams.colour = Color(112, 70, 33);
        auto& foundation = Make<ColorBrushSetting>(foundationParams, true);

        // Boxes on the photo, marked by hand: what a row must paint for the most part, and where it
        // may change nothing.
        const auto box = [sx, sy](int x, int y, int width, int height) {
            return cv::Rect(int(x * sx), int(y * sy), int(std::ceil(width * sx)), int(std::ceil(height * sy)));
        };
        const cv::Rect forehead = box(206, 82, 30, 4), fringe = box(212, 66, 24, 9), collar = box(205, 200, 46, 80);
        const cv::Rect upperLip = box(212, 140, 20, 2), leftTeeth = box(213, 145, 4, 2),
                       rightTeeth = box(228, 145, 4, 2);
        const struct
        {
            ColorBrushSetting& setting;
            const std::string& mode;
            int size;
            std::vector<QPointF> stroke;
            std::vector<cv::Rect> painted = {};
            std::vector<cv::Rect> spared = {};
        } strokes[] = {
            // Across the mouth, teeth and chin below it.
            {lipstick, PaintTools::RETOUCH_LIPSTICK_BRUSH, 40, {at(200, 146), at(248, 146)}},
            // Along the upper lip with the smallest brush, over the teeth at the mouth's corners.
            {lipstick,
             PaintTools::RETOUCH_LIPSTICK_BRUSH,
             10,
             {at(202, 141), at(222, 142), at(244, 141)},
             {upperLip},
             {leftTeeth, rightTeeth}},
            // Over both eyes with a brush as tall as eye, lid and brow.
            {eyes, PaintTools::RETOUCH_EYECOLOR_BRUSH, 40, {at(185, 96), at(270, 96)}},
            // The same with the widest brush, which reaches past the hair on both sides.
            {eyes, PaintTools::RETOUCH_EYECOLOR_BRUSH, 100, {at(185, 96), at(270, 96)}},
            // Over the cheeks, eyes and brows.
            {foundation, PaintTools::RETOUCH_FOUNDATION_BRUSH, 60, {at(195, 118), at(262, 118)}},
            // From the hair's fringe down the face and neck over the collar.
            {foundation,
             PaintTools::RETOUCH_FOUNDATION_BRUSH,
             60,
             {at(228, 84), at(228, 170), at(228, 250)},
             {forehead},
             {fringe, collar}},
        };
        for (const auto& row : strokes) {
            SCOPED_TRACE(row.setting.GetName());
            cv::Mat before = Image();
            Activate(row.mode);
            // The brush as tall on the copy as on the photo.
            row.setting.SetBrushSize(int(row.size * sy));
            Activate(row.mode);
            Stroke(row.stroke);
            // What the stroke changed, worked out in place of the frame after it.
            cv::Mat changed = Image();
            cv::absdiff(changed, before, changed);
            before.release();
            cv::cvtColor(changed, changed, cv::COLOR_BGRA2GRAY);
            changed = changed > 3;
            // The brush found the face; the landmarks tell what it may touch.
            if (!FacesCache::GetCache().IsValidFor(*controller)) {
                ADD_FAILURE() << "the brush looked for no face";
                FacesCache::SetModelPath(FacesCache::GetDefaultModelPath());
                ASSERT_EQ(FacesCache::DetectFacesOn(controller), FacesCache::Search::Done);
            }
            ASSERT_EQ(FacesCache::GetCache().GetDetection().GetFaces().size(), 1u)
                << FacesCache::GetCache().GetDetection().GetFaces().size() << " faces";
            const Proc::Face& face = FacesCache::GetCache().GetDetection().GetFaces().front();
            // What must stay as it was, and what must take the colour, each a little inside; and
            // the part with room for its feathered edge, beyond which nothing may change.
            cv::Mat keep(changed.size(), CV_8U, cv::Scalar(0)), take(changed.size(), CV_8U, cv::Scalar(0));
            cv::Mat part(changed.size(), CV_8U, cv::Scalar(0));
            const cv::Rect eyeBox = cv::boundingRect(PointsOf(face.GetEyes().GetLeft().GetContour()));
            const int inset = std::max(2, eyeBox.width / 10);
            const auto shrink = [inset](cv::Mat& mask) {
                cv::erode(mask, mask,
                          cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * inset + 1, 2 * inset + 1)));
            };
            if (&row.setting == &lipstick) {
                cv::fillPoly(keep, std::vector<std::vector<cv::Point>>{PointsOf(face.GetMouth().GetInner())}, 255);
                cv::Mat lips(changed.size(), CV_8U, cv::Scalar(0));
                cv::fillPoly(lips, std::vector<std::vector<cv::Point>>{PointsOf(face.GetMouth().GetOuter())}, 255);
                const cv::Rect mouth = cv::boundingRect(PointsOf(face.GetMouth().GetOuter()));
                // The chin under the brush, below the lower lip.
                keep(cv::Rect(mouth.x, mouth.br().y + 2 * inset, mouth.width, inset * 2)) = 255;
                shrink(keep);
                take = lips & ~keep;
                shrink(take);
                part = lips;
            } else if (&row.setting == &eyes) {
                for (const Proc::Face::Eye* eye : {&face.GetEyes().GetLeft(), &face.GetEyes().GetRight()}) {
                    const cv::Rect box = cv::boundingRect(PointsOf(eye->GetContour()));
                    // The lid and brow above the eye, under the brush.
                    keep(cv::Rect(box.x, box.y - box.height * 2, box.width, box.height)) = 255;
                    cv::circle(take, (box.tl() + box.br()) / 2, std::max(1, box.height / 4), 255, cv::FILLED);
                    cv::fillPoly(part, std::vector<std::vector<cv::Point>>{PointsOf(eye->GetContour())}, 255);
                }
            } else {
                for (const Proc::Face::Eye* eye : {&face.GetEyes().GetLeft(), &face.GetEyes().GetRight()})
                    cv::fillPoly(keep, std::vector<std::vector<cv::Point>>{PointsOf(eye->GetContour())}, 255);
                for (const auto* brow : {&face.GetEyebrows().GetLeft(), &face.GetEyebrows().GetRight()})
                    cv::polylines(keep, std::vector<std::vector<cv::Point>>{PointsOf(*brow)}, false, 255, 1);
                shrink(keep);
                // The cheek under each eye.
                take(cv::Rect(eyeBox.x, eyeBox.br().y + eyeBox.height * 2, eyeBox.width, eyeBox.height)) = 255;
                // The face's outline with the forehead over the brows, as high as a brow is long.
                std::vector<cv::Point> skin = PointsOf(face.GetOutline());
                const int lift = cv::boundingRect(PointsOf(face.GetEyebrows().GetLeft())).width;
                for (const auto* brow : {&face.GetEyebrows().GetLeft(), &face.GetEyebrows().GetRight()})
                    for (const cv::Point& p : PointsOf(*brow))
                        skin.emplace_back(p.x, p.y - lift);
                std::vector<cv::Point> hull;
                cv::convexHull(skin, hull);
                cv::fillConvexPoly(part, hull, 255);
            }
            cv::dilate(part, part,
                       cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(4 * inset + 1, 4 * inset + 1)));
            // A row with boxes of its own to paint brushes only a little of its part.
            if (row.painted.empty()) {
                ASSERT_GT(cv::countNonZero(take), 0);
                EXPECT_GT(cv::countNonZero(changed & take), cv::countNonZero(take) / 2) << "its part takes the colour";
            }
            EXPECT_LT(cv::countNonZero(changed & keep), cv::countNonZero(keep) / 50 + 1) << "the rest stays";
            for (const cv::Rect& area : row.painted)
                EXPECT_GT(cv::countNonZero(changed(area)), area.area() / 2) << "most of " << area << " is painted";
            for (const cv::Rect& area : row.spared)
                EXPECT_EQ(cv::countNonZero(changed(area)), 0) << "nothing changes in " << area;
            const cv::Mat off = changed & ~part;
            EXPECT_EQ(cv::countNonZero(off), 0)
                << "nothing changes off its part, here within " << cv::boundingRect(off);
            row.setting.Apply();
        }
    }
}

// Choosing a make-up colour finds the faces behind the waiting tip, before the first press, which
// then paints at once instead of holding the window while the face model loads; on a photo without
// a face the search runs once too, and the waiting tip gives way to the one saying there is none.
TEST_F(RetouchTest, ChoosingAMakeUpColourFindsTheFacesBeforeTheFirstPress)
{
    const QString blank = Folder() + "/blank.png";
    ASSERT_TRUE(cv::imwrite(blank.toStdString(), cv::Mat(300, 400, CV_8UC3, cv::Scalar(150, 170, 212))));
    for (const bool face : {true, false}) {
        SCOPED_TRACE(face ? "the astronaut" : "no face");
        if (!face) {
            ASSERT_NO_FATAL_FAILURE(OpenPhoto(blank));
        }
        auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
        const std::string model = FacesCache::GetCache().GetDetection().GetFaceModelPath();
        EXPECT_TRUE(lipstick.FacesToFind());
        EXPECT_EQ(FacesCache::GetCache().GetDetection().GetFaceModelPath(), model) << "asking changes nothing";
        // Read before the window's events run: on a busy machine the search may start and end
        // within them.
        paintTools->ActivateMode(PaintTools::RETOUCH_LIPSTICK_BRUSH);
        EXPECT_EQ(TipText().toStdString(), FacesCache::DETECTING_TIP);
        Settle();
        ASSERT_TRUE(Zantro::Testing::WaitUntil([this] { return FacesCache::GetCache().IsValidFor(*controller); }));
        EXPECT_EQ(FacesCache::GetCache().GetDetection().GetFacesCount(), face ? 1u : 0u);
        Settle();
        EXPECT_EQ(TipText(), face ? QString() : QString::fromUtf8(FacesCache::NO_FACES_TIP));
    }
}

// A cat and no human face: the colours that belong on the lips, the eyes or the skin of a face
// land nowhere and say why, as soon as they are chosen and again on a stroke; hair colour, which
// belongs off the faces, goes where it is brushed.
TEST_F(RetouchTest, OnAPhotoWithoutAFaceOnlyHairColourLands)
{
    const cv::Mat cat = cv::imread(SKIMAGE_DATA_DIR "/chelsea.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(cat.empty());
    cv::Mat scaled;
    cv::resize(cat, scaled, cv::Size(), 2.0, 2.0, cv::INTER_CUBIC);
    const QString path = Folder() + "/chelsea.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), scaled));
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
    const QString noFaces = QString::fromUtf8(FacesCache::NO_FACES_TIP);

    const struct
    {
        const std::string& name;
        const std::string& brush;
        const std::string& erase;
        bool lands;
    } rows[] = {
        {RetouchConstants::LIPSTICK, PaintTools::RETOUCH_LIPSTICK_BRUSH, PaintTools::RETOUCH_LIPSTICK_ERASE, false},
        {RetouchConstants::FOUNDATION, PaintTools::RETOUCH_FOUNDATION_BRUSH, PaintTools::RETOUCH_FOUNDATION_ERASE,
         false},
        {RetouchConstants::EYE_COLOR, PaintTools::RETOUCH_EYECOLOR_BRUSH, PaintTools::RETOUCH_EYECOLOR_ERASE, false},
        {RetouchConstants::HAIR, PaintTools::RETOUCH_HAIR_BRUSH, PaintTools::RETOUCH_HAIR_ERASE, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RetouchSettingParams params = LipstickParams();
        params.name = row.name;
        params.paintModes = {&row.brush, &row.erase};
        params.colour = Color(40, 160, 220);
        params.brushSize = 120;
        auto& setting = Make<ColorBrushSetting>(params, true);
        Activate(row.brush);
        ASSERT_TRUE(Zantro::Testing::WaitUntil([this] { return FacesCache::GetCache().IsValidFor(*controller); }));
        ASSERT_EQ(FacesCache::GetCache().GetDetection().GetFacesCount(), 0u) << "the cat is no face";
        Settle();
        EXPECT_EQ(TipText(), row.lands ? QString() : noFaces) << "on choosing it";

        const cv::Mat before = Image();
        const int position = Position();
        // Over the cat's head, an eye and its nose, and its body.
        Stroke({{260, 180}, {400, 260}, {600, 450}});
        const cv::Mat after = Image();
        if (row.lands) {
            EXPECT_GT(Differing(after, before), 10000) << "the fur takes the colour";
            EXPECT_EQ(Position(), position + 1);
        } else {
            EXPECT_EQ(Differing(after, before), 0) << "no pixel changes";
            EXPECT_EQ(Position(), position) << "and nothing enters the history";
            EXPECT_EQ(TipText(), noFaces) << "on the stroke";
        }
        setting.Apply();
        // Back to the list of retouches.
        Activate(PaintTools::EMPTY);
        EXPECT_EQ(TipText(), QString()) << "leaving the retouch takes the message away";
    }
}

// The astronaut's face beside a copy stretched to 1.5 times its width, which the detector does not
// find (a stretched face is looked for only on a photo that shows no face as it is): lipstick over
// the found face keeps to its lips, and over the missed one it goes where it is brushed, as on a
// photo without faces, instead of being held back by the other face's lips.
TEST_F(RetouchTest, MakeUpPaintsAsBrushedOnAFaceTheDetectorMissed)
{
    const cv::Mat astronaut = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
    ASSERT_FALSE(astronaut.empty());
    const cv::Mat head = astronaut(cv::Rect(110, 0, 300, 300));
    cv::Mat stretched, pair;
    cv::resize(head, stretched, cv::Size(450, 300), 0, 0, cv::INTER_CUBIC);
    cv::hconcat(head, stretched, pair);
    const QString path = Folder() + "/stretched-pair.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), pair));
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
    const auto onCopy = [](double x, double y) {
        return cv::Point2d(300 + 1.5 * x, y);
    };

    auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    lipstick.SetBrushSize(40);
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    // Across the mouth, teeth and chin of the found face, then of the missed one.
    Stroke({{90, 146}, {138, 146}});
    ASSERT_TRUE(FacesCache::GetCache().IsValidFor(*controller)) << "the brush looked for the faces";
    const std::vector<Proc::Face>& faces = FacesCache::GetCache().GetDetection().GetFaces();
    ASSERT_EQ(faces.size(), 1u) << "the stretched face is not found";
    ASSERT_LT(faces.front().GetFramePoints().second.x, 300);
    const cv::Mat first = Image();
    const cv::Point2d from = onCopy(90, 146), to = onCopy(138, 146);
    Stroke({{from.x, from.y}, {to.x, to.y}});
    const cv::Mat second = Image();

    const Proc::Face& face = faces.front();
    std::vector<cv::Point> lips, lipsOnCopy, teeth;
    for (const auto& p : face.GetMouth().GetOuter().GetContour()) {
        lips.emplace_back(p.x, p.y);
        lipsOnCopy.emplace_back(onCopy(p.x, p.y));
    }
    for (const auto& p : face.GetMouth().GetInner().GetContour())
        teeth.emplace_back(p.x, p.y);
    const auto changed = [](const cv::Mat& after, const cv::Mat& before) {
        cv::Mat diff, grey;
        cv::absdiff(after, before, diff);
        cv::cvtColor(diff, grey, cv::COLOR_BGRA2GRAY);
        return cv::Mat(grey > 3);
    };
    const auto area = [&pair](const std::vector<cv::Point>& polygon, int inset) {
        cv::Mat mask(pair.size(), CV_8U, cv::Scalar(0));
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{polygon}, 255);
        cv::erode(mask, mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * inset + 1, 2 * inset + 1)));
        return mask;
    };
    // The lips' band without the mouth's inside, where the copy's teeth are.
    const cv::Mat teethArea = area(teeth, 1), copyLips = area(lipsOnCopy, 1) & ~area(lipsOnCopy, 6);
    const cv::Mat firstChanged = changed(first, original), secondChanged = changed(second, first);
    EXPECT_GT(cv::countNonZero(firstChanged & area(lips, 1)), 20) << "the found face's lips take the colour";
    EXPECT_LE(cv::countNonZero(firstChanged & teethArea), cv::countNonZero(teethArea) / 50) << "its teeth stay";
    ASSERT_GT(cv::countNonZero(copyLips), 0);
    EXPECT_GT(cv::countNonZero(secondChanged & copyLips), cv::countNonZero(copyLips) / 3)
        << "the missed face's lips take the colour where they were brushed";
    EXPECT_EQ(cv::countNonZero(secondChanged(cv::Rect(0, 0, 300, 300))), 0) << "the found face is left alone";
}

// A red make-up colour on a flat patch of a lips' tone: the stroke shows the chosen colour, in full
// at the top intensity and mixed with the patch by the intensity's blend below it; never lighter
// than the patch was. Hair colour, since the patch is no face.
TEST_F(RetouchTest, AColourOnAFlatPatchShowsTheChosenColourByItsIntensity)
{
    const cv::Vec3b lips(212, 170, 153), red(231, 19, 59);
    const QString path = Folder() + "/lips.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), cv::Mat(200, 400, CV_8UC3, cv::Scalar(lips[2], lips[1], lips[0]))));
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
    auto& hair = Make<ColorBrushSetting>(HairParams(), true);
    // The panel opens the retouch's brush before the colour and the intensity are chosen.
    Activate(PaintTools::RETOUCH_HAIR_BRUSH);
    hair.SetColor(Color(red[0], red[1], red[2]));
    const auto hue = [](const cv::Vec3b& rgb) {
        cv::Mat hsv;
        cv::cvtColor(cv::Mat(1, 1, CV_8UC3, cv::Scalar(rgb[0], rgb[1], rgb[2])), hsv, cv::COLOR_RGB2HSV_FULL);
        return int(hsv.at<cv::Vec3b>(0)[0]);
    };
    const auto luma = [](const cv::Vec3b& rgb) {
        return 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
    };
    const struct
    {
        int intensity;
        int x;
    } cases[] = {{100, 100}, {50, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intensity);
        hair.SetIntensity(c.intensity);
        hair.FinishIntensityChange();
        const double kept = hair.GetEffectsWithIntensity().GetBlendAmount() / 255.0;
        Activate(PaintTools::RETOUCH_HAIR_BRUSH);
        Stroke({{double(c.x - 20), 100}, {double(c.x + 20), 100}});
        const cv::Mat image = Image();
        const cv::Vec3b got(image.ptr<std::uint8_t>(100)[c.x * image.channels()],
                            image.ptr<std::uint8_t>(100)[c.x * image.channels() + 1],
                            image.ptr<std::uint8_t>(100)[c.x * image.channels() + 2]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(got[k], lips[k] * kept + red[k] * (1 - kept), 8) << "channel " << k;
        EXPECT_LT(luma(got), luma(lips)) << "red darkens the patch";
        const int turn = std::abs(hue(got) - hue(red));
        EXPECT_LE(std::min(turn, 256 - turn), 8) << "red, not pink";
        hair.Apply();
    }
}

// Before an edit's first stroke a colour or an intensity only sets up the brush, since a run with
// nothing painted would be an undo step that changes nothing; after strokes a new colour repaints
// them as one step, which undo takes back. Hair colour, which lands on a photo without faces.
TEST_F(RetouchTest, AColourChangeIsAnUndoStepOnlyOnceTheEditHasStrokes)
{
    const cv::Vec3b lips(212, 170, 153), red(231, 19, 59), violet(120, 40, 200);
    const QString path = Folder() + "/lips.png";
    ASSERT_TRUE(cv::imwrite(path.toStdString(), cv::Mat(200, 400, CV_8UC3, cv::Scalar(lips[2], lips[1], lips[0]))));
    ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
    auto& hair = Make<ColorBrushSetting>(HairParams(), true);
    Activate(PaintTools::RETOUCH_HAIR_BRUSH);
    hair.SetIntensity(100);
    hair.FinishIntensityChange();
    hair.SetCustomColor(Color(violet[0], violet[1], violet[2]));
    hair.SetColor(Color(red[0], red[1], red[2]));
    Settle();
    EXPECT_EQ(Position(), 0) << "nothing painted, no entry";
    EXPECT_EQ(Differing(Image(), original), 0);

    const double kept = hair.GetEffectsWithIntensity().GetBlendAmount() / 255.0;
    const auto expectShows = [&](const cv::Vec3b& colour) {
        const cv::Mat image = Image();
        const std::uint8_t* pixel = image.ptr<std::uint8_t>(100) + 200 * image.channels();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(pixel[k], lips[k] * kept + colour[k] * (1 - kept), 8) << "channel " << k;
    };
    Stroke({{180, 100}, {220, 100}});
    ASSERT_EQ(Position(), 1);
    {
        SCOPED_TRACE("the first stroke takes the chosen colour");
        expectShows(red);
    }
    const cv::Mat stroked = Image();

    hair.SetColor(Color(violet[0], violet[1], violet[2]));
    Settle();
    ASSERT_EQ(Position(), 2) << "one step repaints the stroke";
    {
        SCOPED_TRACE("the stroke in the new colour");
        expectShows(violet);
    }
    controller->GetUndoEngine()->Undo();
    Settle();
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(Differing(Image(), stroked), 0) << "undo brings the old colour back";
}

TEST_F(RetouchTest, PickingTheBaseColourAfterAStrokeKeepsTheEarlierEntrysColour)
{
    auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    Stroke({{200, 300}, {260, 300}});
    const auto ChromaAt = [this](int position) {
        const auto painter = drawer->GetPaintSettings(position);
        const auto& blender = dynamic_cast<const PictureCore::SettingsPainterEffectBlenderBase&>(*painter);
        return dynamic_cast<const Proc::SettingsEffectReplaceChroma&>(
            blender.GetEffectsSettings().EffectsConst().front()->GetSettings());
    };
    const Color first = ChromaAt(1).GetBaseColor();

    // Applied: the next edit starts without a base colour and picks a new one elsewhere.
    lipstick.Apply();
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    EXPECT_FALSE(lipstick.HasBaseColor());
    Stroke({{60, 450}, {100, 450}});
    EXPECT_NE(ChromaAt(-1).GetBaseColor(), first);
    EXPECT_EQ(ChromaAt(1).GetBaseColor(), first) << "the earlier entry keeps its colour";
}

TEST_F(RetouchTest, TheBaseColourIsSampledAtTheTruncatedPressPoint)
{
    auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    // The view maps the press back onto the scene point, fractions included (to a quarter pixel).
    view->setTransform(QTransform::fromScale(4, 4));
    view->centerOn(10, 20);
    Settle();
    const QPointF press(10.6, 20.4);
    Press(press);
    Release(press);
    Settle();
    ASSERT_TRUE(lipstick.HasBaseColor());
    const auto painter = drawer->GetPaintSettings(-1);
    ASSERT_TRUE(painter);
    const auto& chroma = dynamic_cast<const Proc::SettingsEffectReplaceChroma&>(
        dynamic_cast<const PictureCore::SettingsPainterEffectBlenderBase&>(*painter)
            .GetEffectsSettings()
            .EffectsConst()
            .front()
            ->GetSettings());
    EXPECT_EQ(chroma.GetBasePointX(), 10);
    EXPECT_EQ(chroma.GetBasePointY(), 20);
    const cv::Vec3b pixel = original.at<cv::Vec3b>(20, 10);
    EXPECT_EQ(chroma.GetBaseColor(), Color(pixel[0], pixel[1], pixel[2]));
}

TEST_F(RetouchTest, ThePaneOfABrushAndAnEraser)
{
    auto& skin = Make<EffectBrushSetting>(SkinParams(), SkinEffects());
    IControlPane& pane = *skin.GetControlPane();
    const IControlPane::Buttons buttons = pane.GetButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->property("type").toString(), "BRUSH_TYPE");
    EXPECT_EQ(buttons[1]->property("type").toString(), "ERASE_TYPE");
    EXPECT_EQ(buttons[0]->text(), "Brush");
    EXPECT_EQ(buttons[1]->text(), "Erase");
    EXPECT_EQ(buttons[1]->objectName(), "retouch_skin_smooth_erase");
    EXPECT_TRUE(pane.ShouldBeShown());
    EXPECT_EQ(pane.GetCurrentButton(), buttons[0]);

    buttons[1]->click();
    EXPECT_EQ(pane.GetCurrentButton(), buttons[1]);
    EXPECT_EQ(paintTools->GetActiveMode(), PaintTools::RETOUCH_SKIN_SMOOTH_ERASE) << "the button switches the mode";
    pane.ResetCurrentButton();
    EXPECT_EQ(pane.GetCurrentButton(), buttons[0]);
    EXPECT_EQ(paintTools->GetActiveMode(), PaintTools::RETOUCH_SKIN_SMOOTH_ERASE) << "nothing was clicked";
    pane.ActivateCurrentButton();
    EXPECT_EQ(paintTools->GetActiveMode(), PaintTools::RETOUCH_SKIN_SMOOTH_BRUSH);

    auto& wrinkles = Make<RetouchSetting>(WrinklesParams());
    EXPECT_FALSE(wrinkles.GetControlPane()->ShouldBeShown()) << "one mode needs no choice";
}

TEST_F(RetouchTest, TheCustomColourOfOneRunIsOfferedOnTheFirstImageOfTheNext)
{
    const Color chosen(10, 200, 30);
    {
        auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
        Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
        lipstick.SetCustomColor(chosen);
        settings.clear();
    }
    auto& next = Make<ColorBrushSetting>(LipstickParams(), true);
    EXPECT_EQ(next.GetCustomColor(), chosen) << "the first image";
    next.SetWorkspaceController(controller);
    EXPECT_EQ(next.GetCustomColor(), LipstickParams().customColour) << "the second image";
    // Names are case-sensitive: another retouch's key is not this one's.
    RetouchSettingParams other = LipstickParams();
    other.name = "Lipstick";
    EXPECT_EQ(Make<ColorBrushSetting>(other, true).GetCustomColor(), other.customColour);
}

TEST_F(RetouchTest, EachSettingStatisticIsSentOncePerImage)
{
    auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
    Activate(PaintTools::RETOUCH_LIPSTICK_BRUSH);
    const auto SettingEvents = [this] {
        std::vector<std::string> names;
        for (const auto& [name, params] : statistics.events)
            if (name == IStatisticsEventHandler::NAME_RETOUCH_SETTING_CLICK)
                names.push_back(params.at(IStatisticsEventHandler::KEY_SETTING_NAME));
        statistics.events.clear();
        return names;
    };
    using Names = std::vector<std::string>;
    const struct
    {
        const char* step;
        std::function<void()> action;
        Names sent;
    } steps[] = {
        {"size", [&] { lipstick.SetBrushSize(30); }, {"Size"}},
        {"size again", [&] { lipstick.SetBrushSize(31); }, {}},
        {"softness", [&] { lipstick.SetSoftness(40); }, {"Softness"}},
        {"colour", [&] { lipstick.SetColor(Color(228, 110, 132)); }, {"Intencity", "Color"}},
        {"colour again", [&] { lipstick.SetColor(Color(251, 78, 90)); }, {}},
        {"custom colour", [&] { lipstick.SetCustomColor(Color(1, 2, 3)); }, {"Custom color"}},
        {"new image", [&] { lipstick.SetWorkspaceController(controller); }, {}},
        {"size on the new image", [&] { lipstick.SetBrushSize(30); }, {"Size"}},
        {"colour on the new image", [&] { lipstick.SetColor(Color(228, 110, 132)); }, {"Intencity", "Color"}},
    };
    for (const auto& step : steps) {
        step.action();
        EXPECT_EQ(SettingEvents(), step.sent) << step.step;
    }
}

TEST_F(RetouchTest, AColourEntryWithoutAChromaEffectLeavesTheBaseColourUnset)
{
    auto& lipstick = Make<ColorBrushSetting>(LipstickParams(), true);
    const auto Entry = [](PictureCore::EffectSettingsList effects) {
        PictureCore::EffectsSettings settings;
        settings.Effects() = std::move(effects);
        settings.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH);
        settings.SetPresetName(RetouchConstants::LIPSTICK);
        settings.SetFrameIndex(0);
        return settings;
    };
    const struct
    {
        const char* what;
        PictureCore::EffectSettingsList effects;
    } cases[] = {
        {"no effects", {}},
        {"another first effect", {PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip())}},
    };
    for (const auto& row : cases) {
        EXPECT_NO_THROW(lipstick.LoadValue(Entry(row.effects))) << row.what;
        EXPECT_FALSE(lipstick.HasBaseColor()) << row.what;
    }
}

} // namespace
} // namespace Zantro::Varnel::VarnelRetouch::Test
