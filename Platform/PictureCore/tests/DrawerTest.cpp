/*
 * Checks the engine calls behind the canvas tools, then the small value classes passed to them.
 * The fixture tests share an engine, the pixels of the opened image and a log of events. Taking
 * the events also empties the log, so a test first discards those of its preparation and can then
 * claim that a call raised none, or exactly one. Several tests hold on to an object the engine
 * handed out and look at it again after a change, since such objects must not change under their
 * holder.
 */
#include "TestSupport.h"

#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/PictureCoreException.h>
#include <PictureCore/SettingsBrush.h>

#include <Paramstore/SettingsEffectBlur.h>
#include <Paramstore/SettingsEffectTranspose.h>

using namespace Zantro;
using namespace Zantro::PictureCore;
using namespace Zantro::PictureCore::Test;

namespace {

// What the canvas tools ask of the drawer besides the history: the brush, the unedited image,
// frames processed outside the document, the frame shown with the selection and the selection.
class DrawerTest : public EngineTest
{
protected:
    void ApplyFlip()
    {
        EffectsSettings settings(Flip());
        core->ApplyEffectsSettings(settings, {});
        events.Take();
    }
};

TEST_F(DrawerTest, TheBrushIsACopyThatLaterBrushesReplace)
{
    EXPECT_FALSE(core->GetBrushSettings());

    SettingsBrush brush;
    brush.SetSize(40);
    brush.SetSmooth(25);
    brush.SetIndex(IPictureCoreBrush::INDEX_SELECT_REFINE_EDGE);
    core->SetBrushSettings(brush);
    // Changed after the call: the engine must still report 40, which shows that it kept a copy and
    // not a reference to the caller's brush.
    brush.SetSize(5);
    const boost::intrusive_ptr<const SettingsBrush> first = core->GetBrushSettings();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetSize(), 40u);
    EXPECT_EQ(first->GetSmooth(), 25u);
    EXPECT_EQ(first->GetIndex(), IPictureCoreBrush::INDEX_SELECT_REFINE_EDGE);

    core->SetBrushSettings(brush);
    EXPECT_EQ(core->GetBrushSettings()->GetSize(), 5u);
    EXPECT_EQ(first->GetSize(), 40u) << "a brush handed out never changes";
    // Compares the values, not the pointers, since both sides are dereferenced.
    EXPECT_NE(*first, *core->GetBrushSettings());
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(DrawerTest, TheOriginalImageStaysAsOpened)
{
    REQUIRE_FLIP_EFFECT();
    ApplyFlip();
    ASSERT_NE(Pixels(core->GetCurrentImage()), original);
    EXPECT_EQ(Pixels(core->GetOriginalImage()), original);
    // Undo and redo move the current state back and forth; the opened image must not move with it.
    core->Undo();
    core->Redo();
    EXPECT_EQ(Pixels(core->GetOriginalImage()), original);
}

TEST_F(DrawerTest, ProcessFrameRunsEffectsOutsideTheDocument)
{
    REQUIRE_FLIP_EFFECT();
    ApplyFlip();
    const std::vector<std::uint8_t> flipped = Pixels(core->GetCurrentImage());

    // A deep clone, so that the flip has pixels of its own to write to and the opened image can be
    // checked for changes afterwards.
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{
        core->GetOriginalImage()->Clone(Proc::IDataVideo::CLONE_DEEP)};
    // A leftover shape goes in and the list must come back empty, so ProcessFrame does not hand
    // the caller's old shapes back as results.
    std::vector<ShapeInfo> shapes(1);
    SettingsCore settings;
    settings.Effects().push_back(Flip());
    core->ProcessFrame(shapes, frames, settings, 0);

    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Pixels(frames[0]), flipped);
    EXPECT_TRUE(shapes.empty());
    // The one step is the flip applied at the start; processing a frame adds none.
    EXPECT_EQ(core->GetHistoryCount(), 1);
    EXPECT_EQ(Pixels(core->GetOriginalImage()), original);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(DrawerTest, AFailingProcessFrameKeepsTheCallersFrames)
{
    // An effect whose id the engine is expected not to know, which makes ProcessFrame fail.
    struct Unknown : Proc::SettingsBase
    {
        const std::string& GetClassId() const override
        {
            static const std::string id = "NO_SUCH_EFFECT";
            return id;
        }
        SettingsBase* Clone() const override { return new Unknown(*this); }
    };
    const boost::intrusive_ptr<Proc::IDataVideo> frame = core->GetOriginalImage();
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{frame, frame};
    std::vector<ShapeInfo> shapes;
    SettingsCore settings;
    // Wrapping the settings lies outside the check for a throw, so the failure has to come from
    // ProcessFrame itself.
    settings.Effects().push_back(IEffectSettings::CreateEffectSettings(Unknown()));
    EXPECT_ANY_THROW(core->ProcessFrame(shapes, frames, settings, 0));
    // Comparing these pointers compares addresses: the list must still hold the same two objects,
    // neither replaced nor removed.
    EXPECT_EQ(frames, (std::vector<boost::intrusive_ptr<Proc::IDataVideo>>{frame, frame}));
}

TEST_F(DrawerTest, TheMaskedFrameDimsWhatLiesOutsideTheSelection)
{
    FrameRequest masked;
    masked.flags = FrameRequest::FLAG_WITH_MASK;
    EXPECT_EQ(Pixels(core->GetCurrentImage(masked)), original) << "no selection, nothing to dim";

    // Selected: the left half of the image, by a transparency or by a brush's marks (an index,
    // 2 for the object removal's brush), which shade alike.
    for (const int value : {255, int(IPictureCoreBrush::INDEX_SELECT_BACKGROUND)}) {
        SCOPED_TRACE(value);
        // Columns 0 to 15 of 32 are marked in all 24 rows, so the first half of a row's bytes is
        // the selected part.
        QImage mask(32, 24, QImage::Format_Grayscale8);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                mask.scanLine(y)[x] = x < 16 ? uchar(value) : 0;
        ASSERT_TRUE(mask.save(dir.filePath("mask.png")));
        core->GetIO().LoadSelection(ioPath(dir.filePath("mask.png").toStdString()));

        EXPECT_EQ(Pixels(core->GetCurrentImage()), original) << "the plain frame shows no selection";
        const auto frame = core->GetCurrentImage(masked);
        ASSERT_EQ(frame->GetPixFmt(), core->GetCurrentImage()->GetPixFmt());
        const std::vector<std::uint8_t> shown = Pixels(frame);
        ASSERT_EQ(shown.size(), original.size());
        // Counts on rows without padding and on the picture's 24 rows. With 4 bytes a pixel a row
        // has 128 bytes, and byte 64 starts column 16, the first unselected one.
        const std::size_t rowBytes = original.size() / 24;
        const std::size_t half = rowBytes / 2;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i % rowBytes < half) {
                ASSERT_EQ(shown[i], original[i]) << "selected byte " << i;
            } else if (original[i] > 8) {
                // Outside the selection a byte drops to about half: 200 becomes 100, with 2 either
                // way for rounding. Values up to 8 are passed over, as the tolerance would say
                // little about them.
                ASSERT_NEAR(shown[i], original[i] * 128 / 255, 2) << "unselected byte " << i;
            }
        }
    }
}

TEST(EffectsSettingsTest, ResetAllMeansTheOpenedImageAgain)
{
    struct Case
    {
        const char* name;
        unsigned int frameIndex;
        boost::intrusive_ptr<IEffectSettings> effect;
        bool resetAll;
    };
    // A reset needs both frame index 0 and no effect that does anything. A default flip turns
    // nothing over, so it counts like an empty list.
    const Case cases[] = {
        {"no effects on the opened image", 0, nullptr, true},
        {"an effect with nothing to do", 0, IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip()), true},
        {"a real effect", 0, Flip(), false},
        {"no effects on a later state", 2, nullptr, false},
        {"no effects on the current state", EffectsSettings::FRAME_INDEX_CURRENT, nullptr, false},
    };
    for (const Case& c : cases) {
        EffectsSettings settings;
        // The null cases leave the list empty instead of adding a null entry.
        if (c.effect)
            settings.Effects().push_back(c.effect);
        settings.SetFrameIndex(c.frameIndex);
        EXPECT_EQ(settings.IsResetAll(), c.resetAll) << c.name;
    }
}

TEST(EffectsSettingsTest, EffectWrappersMergeLikeTheirSettings)
{
    const auto turn = IEffectSettings::CreateEffectSettings(
        Proc::SettingsEffectTranspose(Proc::SettingsEffectTranspose::ROTATION_90));
    // The clone must be independent: after the merge turn holds 90 + 90 = 180 degrees, while later
    // still holds 90.
    const auto later = turn->Clone();
    ASSERT_TRUE(later->IsMergeable());
    turn->Merge(*later);
    EXPECT_TRUE(
        turn->GetSettings().IsEqualTo(Proc::SettingsEffectTranspose(Proc::SettingsEffectTranspose::ROTATION_180)));
    EXPECT_TRUE(
        later->GetSettings().IsEqualTo(Proc::SettingsEffectTranspose(Proc::SettingsEffectTranspose::ROTATION_90)));

    const auto blur = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur());
    EXPECT_FALSE(blur->IsMergeable());
    // Settings of another kind are refused with an exception, not silently ignored.
    EXPECT_THROW(turn->Merge(*blur), std::invalid_argument);
}

TEST(SettingsBrushTest, ACopyIsAnUnreferencedEqualValue)
{
    boost::intrusive_ptr<SettingsBrush> shared(new SettingsBrush());
    shared->SetSize(12);
    const SettingsBrush copy(*shared);
    // The count belongs to the object, not to its value. Had the copy taken over the 1 held by
    // shared, a copy on the heap would never drop to zero and be freed.
    EXPECT_EQ(copy.GetRefCount(), 0u);
    EXPECT_EQ(copy, *shared);
    EXPECT_EQ(SettingsBrush().GetSize(), SettingsBrush::DEFAULT_SIZE);
}

} // namespace

namespace {

// The selected pixels of a grey mask, as rows of '#' and '.'.
std::vector<std::string> Marks(const boost::intrusive_ptr<const Proc::IDataVideo>& mask)
{
    // Any value but zero counts as selected, so the picture shows the shape of the mask and not
    // its strength.
    const Proc::PlaneReadOnly plane = mask->GetConstPlane(0);
    std::vector<std::string> rows;
    for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
        std::string row;
        for (std::uint32_t x = 0; x < mask->GetFrameInfo().width; ++x)
            row += plane.GetOffsetPtr(x, y)[0] ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST_F(DrawerTest, TheSelectionGrowsAndShrinksAtItsEdges)
{
    // With no selection, -1 gives a null pointer, whereas the index 5 at the end of the test
    // throws.
    EXPECT_FALSE(core->GetSelectionMask(-1));
    core->ChangeSelectionSize(1);
    EXPECT_TRUE(events.Take().empty()) << "nothing to change without a selection";

    // Two neighbouring pixels in the middle row, with enough room around them to grow by one
    // without touching the border.
    QImage mask(7, 5, QImage::Format_Grayscale8);
    mask.fill(0);
    mask.scanLine(2)[2] = 255;
    mask.scanLine(2)[3] = 255;
    ASSERT_TRUE(mask.save(dir.filePath("mask.png")));
    core->GetIO().LoadSelection(ioPath(dir.filePath("mask.png").toStdString()));
    const auto loaded = core->GetSelectionMask(-1);
    ASSERT_TRUE(loaded);
    // Drops what the loading raised, so that the check below sees just the event of the growth.
    events.Take();

    // Growing by one takes in the diagonal neighbours too: 2 by 1 pixels become a full block of 4
    // by 3, corners included.
    core->ChangeSelectionSize(1);
    EXPECT_EQ(Marks(core->GetSelectionMask(0)),
              (std::vector<std::string>{".......", ".####..", ".####..", ".####..", "......."}));
    EXPECT_EQ(events.Take(), std::vector<std::string>{"Frame:0"});
    EXPECT_EQ(Marks(loaded)[1], ".......") << "a mask handed out never changes";

    // One step would bring the block back to 2 by 1 and the second removes that. The outcome is an
    // empty mask of the same size, not a null pointer.
    core->ChangeSelectionSize(-2);
    EXPECT_EQ(Marks(core->GetSelectionMask(-1)), std::vector<std::string>(5, "......."));
    EXPECT_THROW(core->GetSelectionMask(5), PictureCoreException);
}

} // namespace
