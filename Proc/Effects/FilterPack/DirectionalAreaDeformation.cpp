#include "DisplacementField.h"
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectDirectionalAreaDeformation.h>
#include <EffectParams/SettingsEffectRemapping.h>

namespace Zantro::Proc {

namespace {

// The push brush: each frame brings one stroke, which is added to a displacement field; the
// stroke's rectangle is then rendered from the first frame of the sequence through the whole
// field, so that a pixel pushed by many strokes is resampled once. A frame of another size
// starts a new sequence.
class DirectionalAreaDeformation final : public EffectBaseOneInput<SettingsEffectDirectionalAreaDeformation>
{
public:
    DirectionalAreaDeformation(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          remapping_(Effects().CreateEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT))
    {}

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        const Conf::FrameInfo& info = frame->GetFrameInfo();
        if (!reference_ || !field_.Fits(info.width, info.height)) {
            field_.Reset(info.width, info.height);
            reference_ = frame->Clone(IDataVideo::CLONE_DEEP);
        }
        const SettingsEffectDirectionalAreaDeformation& s = GetSettings();
        const DisplacementField::Rect r =
            field_.AddStroke(s.GetFromX(), s.GetFromY(), s.GetToX(), s.GetToY(), s.GetSize(), s.GetStrength());
        if (!r.IsEmpty())
            RenderRect(frame, r);
    }

private:
    void RenderRect(const FramePtr& frame, const DisplacementField::Rect& r)
    {
        const Conf::FrameInfo& info = reference_->GetFrameInfo();
        const int w = int(info.width), h = int(info.height);
        // The margin holds the sources of the displaced pixels.
        const int e = GetSettings().GetSize() / 2 + 1;
        const int x0 = r.x0 > e ? r.x0 - e : 0;
        const int y0 = r.y0 >= e ? r.y0 - e : 0;
        const int x1 = std::min(w, r.x1 + e);
        const int y1 = std::min(h, r.y1 + e);
        FramePtr view = reference_->Clone(IDataVideo::CLONE_VIEW);
        view->SetRegion(std::uint32_t(x0), std::uint32_t(y0), std::uint32_t(x1 - x0), std::uint32_t(y1 - y0));
        {
            // Only the stroke's rectangle is rendered.
            const int left = r.x0 - x0;
            const DisplacementField& field = field_;
            SettingsEffectRemapping remap([&field, x0, y0, left](int y, int width, float* columns, float* rows) {
                const std::pair<float, float>* d = &field.At(std::uint32_t(x0 + left), std::uint32_t(y0 + y));
                for (int i = 0; i < width; ++i) {
                    columns[i] = float(left + i) - d[i].first;
                    rows[i] = float(y) - d[i].second;
                }
            });
            remap.SetOutput({left, r.y0 - y0, r.x1 - r.x0, r.y1 - r.y0});
            remapping_->SetSettings(remap);
        }
        remapping_->Process(view);
        if (view->GetPixFmt() != frame->GetPixFmt()) {
            if (frame->GetPixFmt() != format_) {
                format_ = frame->GetPixFmt();
                converter_->SetSettings(SettingsColorspaceConverter(format_, true));
            }
            converter_->Process(view);
        }
        CopyDataVideo(view, frame, r.x0, r.y0);
    }

    FramePtr reference_;
    const OneInputEffectPtr converter_;
    const OneInputEffectPtr remapping_;
    PixFmt format_ = PIX_FMT_NONE;
    DisplacementField field_;
};

} // namespace

OneInputEffectPtr CreateDirectionalAreaDeformation(const EffectFactoryPtr& effectFactory,
                                                   const FrameFactoryPtr& frameFactory)
{
    return new DirectionalAreaDeformation(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
