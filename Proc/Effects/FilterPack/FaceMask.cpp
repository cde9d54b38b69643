/*
 * Turns a photo into a one-byte mask of the chosen parts of one face. The face comes from the
 * settings or, when they hold none, from a detector whose first result is written back into them.
 * The skin region is drawn first, as a label map that the segmentation refines within its bounding
 * box; eyes, lips and mouth opening are then painted over it and the result is optionally blurred.
 * The helper effects are kept as members and the drawing ones are given new settings before each
 * use, so an instance carries state between calls.
 */
#include "EffectCreators.h"
#include "FaceRegionReach.h"

#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectDrawShape.h>
#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceMask.h>
#include <EffectParams/SettingsEffectSegmentation.h>
#include <Paramstore/Color.h>
#include <Paramstore/CropInfo.h>
#include <Paramstore/SettingsEffectBlur.h>

namespace Zantro::Proc {

namespace {

// Bits of the mode, free to combine: 2 + 4 = 6 marks the lips and the opening, which makes a solid
// mouth.
constexpr int kFaceRegion = 8;
constexpr int kEyes = 1;
constexpr int kLips = 2;
constexpr int kMouthOpening = 4;

// GrabCut's labels: sure foreground, probable background, probable foreground (0 is sure
// background, the mask's start).
const Color kForeground(1, 1, 1, 255);
const Color kProbableBackground(2, 2, 2, 255);
const Color kProbableForeground(3, 3, 3, 255);

// A one-byte mask of parts of a face: its skin region (landmarks refined by segmentation), the
// eyes, the lips, the mouth opening, or any combination, drawn in that order.
class FaceMask final : public EffectBaseOneInput<SettingsEffectFaceMask>
{
public:
    FaceMask(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          blur_(Effects().CreateEffect(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT)),
          contours_(Effects().CreateEffect(SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT)),
          segmentation_(Effects().CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplNames::DEFAULT)),
          shapes_(Effects().CreateEffect(SettingsEffectDrawShape::CLASS_ID, ImplNames::DEFAULT)),
          detector_(Effects().CreateEffect(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT))
    {
        SettingsEffectBlur blur(SettingsEffectBlur::Algorithm(1));
        blur.SetAlgorithm(SettingsEffectBlur::Algorithm(1));
        blur.SetDevX(2.0);
        blur.SetDevY(2.0);
        blur.SetKernelLength(2);
        blur.SetScaleType(SettingsEffectBlur::ScaleType(1));
        blur.SetScaleX(2.0);
        blur.SetScaleY(2.0);
        blur_->SetSettings(blur);
        SettingsEffectSegmentation segmentation;
        segmentation.SetAlgorithm(SettingsEffectSegmentation::Algorithm(1));
        segmentation_->SetSettings(segmentation);
    }

    void SetSettings(const SettingsEffectFaceMask& settings) override
    {
        EffectBaseOneInput::SetSettings(settings);
        // The detector gets its model path only here. With a face in the settings ProcessImpl
        // never runs it, so it can stay unconfigured.
        if (GetSettings().GetFace().IsEmpty()) {
            detector_ = Effects().CreateEffect(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT);
            detector_->SetSettings(SettingsEffectFaceDetection(GetSettings().GetFaceModelPath()));
        }
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        EffectBaseOneInput::SetProgressController(controller);
        // The segmentation takes nearly all the time: its steps are the mask's.
        segmentation_->SetProgressController(controller);
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        // The mask is a separate frame, because the photo is still needed by the detector and the
        // segmentation; it replaces the photo only at the end.
        FramePtr mask = Frames().CreateFrame(PIX_FMT_GRAY8, frame->GetFrameInfo());
        mask->Fill(Color::Black(Color::OPAQUE));
        if (GetSettings().GetFace().IsEmpty())
            Detect(frame);
        // Taken after Detect, which may just have put a face into the settings.
        const Face& face = GetSettings().GetFace();
        // No face found: nothing to draw.
        if (face.IsEmpty()) {
            frame = mask;
            return;
        }
        const int mode = int(GetSettings().GetMode());
        // Has to come before the other parts: it takes its box from the nonzero pixels of the mask
        // and then overwrites that box, so parts drawn earlier would widen the box and be lost. It
        // also leaves the eyes and mouth as background for the steps below to fill.
        if (mode & kFaceRegion)
            DrawFaceRegion(face, frame, mask);
        const Face::Eyes& eyes = face.GetEyes();
        if (mode & kEyes) {
            Fill(mask, eyes.GetLeft().GetContour(), Color::White(Color::OPAQUE));
            Fill(mask, eyes.GetRight().GetContour(), Color::White(Color::OPAQUE));
        }
        const Face::Mouth& mouth = face.GetMouth();
        if (mode & kLips) {
            Fill(mask, mouth.GetOuter(), Color::White(Color::OPAQUE));
            // Cuts the opening out of the filled outer contour, leaving the lips alone. The mouth
            // opening's step follows and can fill it again.
            Fill(mask, mouth.GetInner(), Color::Black(Color::OPAQUE));
        }
        if (mode & kMouthOpening)
            Fill(mask, mouth.GetInner(), Color::White(Color::OPAQUE));
        if (GetSettings().GetUseBlur())
            blur_->Process(mask);
        frame = mask;
    }

private:
    // The first face the detector finds stays in the settings for the next frames.
    void Detect(const FramePtr& frame)
    {
        // An effect may put another frame into the pointer it is given, as ProcessImpl does here;
        // the copy keeps the caller's photo in place.
        FramePtr probe = frame;
        detector_->Process(probe);
        const auto& found = dynamic_cast<const SettingsEffectFaceDetection&>(detector_->GetSettingsBase());
        if (!found.GetFaces().empty())
            const_cast<SettingsEffectFaceMask&>(GetSettings()).SetFace(found.GetFaces().front());
    }

    void Fill(FramePtr& mask, const Face::FaceItemBase& item, const Color& color)
    {
        // contours_ serves each contour drawn here and the ring in DrawLabels, so its settings are
        // replaced before every run.
        contours_->SetSettings(SettingsEffectDrawContours(item.GetContour(), color));
        contours_->Process(mask);
    }

    // The label map of the face, refined by the segmentation inside its bounding box.
    void DrawFaceRegion(const Face& face, const FramePtr& photo, FramePtr& mask)
    {
        DrawLabels(face, mask);
        // Grows to hold each labelled pixel; all three labels are nonzero, so the probable ones
        // count as well.
        CropInfo box = CropInfo::EmptyBox();
        {
            const PlaneReadOnly plane = mask->GetConstPlane(0);
            for (std::uint32_t y = 0; y < plane.GetHeight(); ++y) {
                const std::uint8_t* row = plane.GetOffsetPtr(0, y);
                for (std::uint32_t x = 0; x < plane.GetWidth(); ++x)
                    if (row[x] != 0)
                        box.Apart(x, y);
            }
        }
        // No label landed in the frame, so there is nothing to segment and the mask stays as it
        // was.
        if (box.IsEmptyBox())
            return;
        // The regions are set on clones, so the photo and the mask themselves keep their full
        // extent. Both views get the same box, which keeps photo and labels aligned pixel for
        // pixel.
        FramePtr photoView = photo->Clone(IDataVideo::CLONE_SHARED);
        FramePtr maskView = mask->Clone(IDataVideo::CLONE_SHARED);
        photoView->SetRegion(box.left, box.top, box.right - box.left, box.bottom - box.top);
        maskView->SetRegion(box.left, box.top, box.right - box.left, box.bottom - box.top);
        // The segmentation cuts the photo (first) by the label map (second) and hands back a
        // new mask in the first frame; it goes into the mask's own pixels.
        FramePtr region = photoView;
        segmentation_->Process(region, maskView);
        CopyPlane(region->GetConstPlane(0), maskView->GetPlane(0));
    }

    void DrawLabels(const Face& face, FramePtr& mask)
    {
        const Face::Points& outline = face.GetOutline().GetContour();
        // One closed contour: along the outline from its first point to its last, then back over
        // the eyebrows, each taken in reverse.
        Face::Points ring = outline;
        const Face::Points& right = face.GetEyebrows().GetRight().GetContour();
        const Face::Points& left = face.GetEyebrows().GetLeft().GetContour();
        ring.insert(ring.end(), right.rbegin(), right.rend());
        ring.insert(ring.end(), left.rbegin(), left.rend());

        // Two arcs over the forehead: probable background, and probable foreground inside it.
        const ForeheadArcs arcs = ForeheadArcsOf(face);
        SettingsEffectDrawShape arc;
        arc.SetAngle(arcs.angle);
        arc.SetCenterPoint(arcs.centre);
        // A sweep of 240 degrees: the half turn from 180 to 360 with 30 more at each end.
        arc.SetStartAngle(150);
        arc.SetEndAngle(390);
        arc.SetWidth(arcs.outerWidth);
        arc.SetHeight(arcs.outerHeight);
        arc.SetColor(kProbableBackground);
        shapes_->SetSettings(arc);
        shapes_->Process(mask);
        // The inner arc is drawn second, so its label replaces the outer one where they overlap.
        // Angle, centre and sweep carry over from the first.
        arc.SetWidth(arcs.innerWidth);
        arc.SetHeight(arcs.innerHeight);
        arc.SetColor(kProbableForeground);
        shapes_->SetSettings(arc);
        shapes_->Process(mask);

        // Sure foreground goes over both arcs, and the eyes and mouth are then set back to 0, sure
        // background. In another order the ring would cover them again.
        contours_->SetSettings(SettingsEffectDrawContours(ring, kForeground));
        contours_->Process(mask);
        Fill(mask, face.GetEyes().GetLeft().GetContour(), Color::Black(Color::OPAQUE));
        Fill(mask, face.GetEyes().GetRight().GetContour(), Color::Black(Color::OPAQUE));
        Fill(mask, face.GetMouth().GetOuter(), Color::Black(Color::OPAQUE));
        Fill(mask, face.GetMouth().GetInner(), Color::Black(Color::OPAQUE));
    }

    OneInputEffectPtr blur_;
    const OneInputEffectPtr contours_;
    const TwoInputEffectPtr segmentation_;
    const OneInputEffectPtr shapes_;
    OneInputEffectPtr detector_;
};

} // namespace

OneInputEffectPtr CreateFaceMask(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new FaceMask(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
