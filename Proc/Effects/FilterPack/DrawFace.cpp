/*
 * Draws face landmarks by running one contour-drawing effect several times over the same frame,
 * with new contours and a new colour each time. The faces come from the settings; if there are
 * none, a detection effect is run on the frame and its faces are written into the stored settings.
 * Later frames therefore reuse the positions of the first detection until SetSettings brings other
 * settings.
 */
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectDrawContours.h>
#include <EffectParams/SettingsEffectDrawFace.h>
#include <EffectParams/SettingsEffectFaceDetection.h>

namespace Zantro::Proc {

namespace {

// Draws the landmarks of faces over the frame, each part in a colour of its own, and a
// rectangle around each face. Without faces in the settings it finds them itself and keeps
// them for the next frames.
class DrawFace final : public EffectBaseOneInput<SettingsEffectDrawFace>
{
public:
    DrawFace(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          drawer_(Effects().CreateEffect(SettingsEffectDrawContours::CLASS_ID, ImplNames::DEFAULT))
    {}

    void SetSettings(const SettingsEffectDrawFace& settings) override
    {
        EffectBaseOneInput::SetSettings(settings);
        // The detector is made anew here, so that it follows a changed model path; with faces
        // given, none is needed.
        if (GetSettings().GetFaces().empty()) {
            detector_ = Effects().CreateEffect(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT);
            detector_->SetSettings(SettingsEffectFaceDetection(GetSettings().GetFaceModelPath()));
        }
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        // Default settings never went through SetSettings: the detector is made on first need.
        if (GetSettings().GetFaces().empty()) {
            if (!detector_) {
                detector_ = Effects().CreateEffect(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT);
                detector_->SetSettings(SettingsEffectFaceDetection(GetSettings().GetFaceModelPath()));
            }
            // The detector gets its own pointer, so that whatever frame it puts there does not
            // replace the one to be drawn on.
            FramePtr probe = frame;
            detector_->Process(probe);
            // Detection returns its faces through the effect's settings and not through the frame.
            // The cast throws if the settings are of another type.
            const auto& found = dynamic_cast<const SettingsEffectFaceDetection&>(detector_->GetSettingsBase());
            // Fills the stored settings themselves, which makes GetFaces() non-empty and so skips
            // detection on the next frame.
            const_cast<SettingsEffectDrawFace&>(GetSettings()).SetFaces(found.GetFaces());
        }
        // Thrown before anything is drawn. The list stays empty, so the next frame tries to detect
        // again.
        if (GetSettings().GetFaces().empty())
            FILTERPACK_THROW("Faces not found!");
        for (const Face& face : GetSettings().GetFaces())
            Draw(face, frame);
    }

private:
    void Draw(const Face& face, FramePtr& frame)
    {
        const SettingsEffectDrawFace& s = GetSettings();
        SettingsEffectDrawContours lines;
        lines.SetLineType(SettingsEffectDrawContours::LineType(1));
        lines.SetThickness(s.GetThickness());
        // Contours and colour are replaced on every call, while line type and thickness stay as
        // set above. The settings must reach the drawer before Process, and parts drawn later lie
        // over earlier ones.
        const auto draw = [&](const SettingsEffectDrawContours::Contours& contours, const Color& color) {
            lines.SetContours(contours);
            lines.SetColor(color);
            drawer_->SetSettings(lines);
            drawer_->Process(frame);
        };
        const Face::Eyes& eyes = face.GetEyes();
        draw({face.GetOutline().GetContour()}, s.GetColorOutline());
        draw({face.GetEyebrows().GetLeft().GetContour(), face.GetEyebrows().GetRight().GetContour()},
             s.GetColorEyebrows());
        draw({face.GetNose().GetVertical().GetContour(), face.GetNose().GetHorizontal().GetContour()},
             s.GetColorNose());
        draw({eyes.GetLeft().GetContour().GetContour(), eyes.GetRight().GetContour().GetContour()}, s.GetColorEyes());
        // Pupils are optional in a face, so their points are read only after this test; each is
        // passed as a contour of a single point.
        if (eyes.HasPupils())
            draw({{eyes.GetLeft().GetPupil().GetPoint()}, {eyes.GetRight().GetPupil().GetPoint()}}, s.GetColorEyes());
        draw({face.GetMouth().GetOuter().GetContour()}, s.GetColorMouthOuter());
        draw({face.GetMouth().GetInner().GetContour()}, s.GetColorMouthInner());
        const Face::Rect& r = face.GetFullFramePoints();
        // The two stored opposite corners are expanded to four in order around the rectangle: (10,
        // 20) and (110, 140) give (10, 20), (110, 20), (110, 140), (10, 140).
        draw({{r.first, Face::Point(r.second.x, r.first.y), r.second, Face::Point(r.first.x, r.second.y)}},
             s.GetColorRect());
    }

    const OneInputEffectPtr drawer_;
    OneInputEffectPtr detector_;
};

} // namespace

OneInputEffectPtr CreateDrawFace(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new DrawFace(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
