/*
 * Computes the descriptor of a face within a given rectangle. The frame is converted to RGB24 and
 * narrowed to the rectangle, a detector finds the landmarks there, and the trainer effect turns
 * the first face into a descriptor, which is stored in this effect's own settings for the caller
 * to read.
 */
#include "EffectCreators.h"

#include <EffectParams/SettingsEffectFaceDetection.h>
#include <EffectParams/SettingsEffectFaceRecognition.h>
#include <EffectParams/SettingsEffectFaceRecognitionTrainer.h>

namespace Zantro::Proc {

namespace {

// The descriptor of the face inside the settings' rectangle, written into the settings; the
// frame is not changed. Descriptors identify people: they are never logged.
class FaceRecognition final : public EffectBaseOneInput<SettingsEffectFaceRecognition>
{
public:
    FaceRecognition(EffectFactoryPtr effectFactory, FrameFactoryPtr frameFactory)
        : EffectBaseOneInput(std::move(effectFactory), std::move(frameFactory)),
          detector_(Effects().CreateEffect(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT)),
          trainer_(Effects().CreateEffect(SettingsEffectFaceRecognitionTrainer::CLASS_ID, ImplNames::DEFAULT)),
          converter_(Effects().CreateEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        converter_->SetSettings(SettingsColorspaceConverter(PIX_FMT_RGB24, true));
    }

protected:
    void ProcessImpl(FramePtr& frame) override
    {
        auto& settings = const_cast<SettingsEffectFaceRecognition&>(GetSettings());
        // Runs first, so that a frame without a face leaves no descriptor from an earlier one. The
        // rectangle and the model path are read afterwards and must survive it.
        settings.Clear();
        FramePtr work = frame->Clone(IDataVideo::CLONE_SHARED);
        converter_->Process(work);
        const Face::Rect& rect = settings.GetFaceRect();
        // The corners must be in order and not negative: the casts to unsigned would turn a width
        // of -1 into 4294967295.
        work->SetRegion(std::uint32_t(rect.first.x), std::uint32_t(rect.first.y),
                        std::uint32_t(rect.second.x - rect.first.x), std::uint32_t(rect.second.y - rect.first.y));
        detector_->SetSettings(SettingsEffectFaceDetection(settings.GetModelPath()));
        // probe and sample are separate pointers, so work still refers to the region if an effect
        // replaces its frame. Detector and trainer thus start from the same pixels.
        FramePtr probe = work;
        detector_->Process(probe);
        const auto& found = dynamic_cast<const SettingsEffectFaceDetection&>(detector_->GetSettingsBase());
        if (found.GetFaces().empty())
            return;
        trainer_->SetSettings(SettingsEffectFaceRecognitionTrainer(found.GetFaces().front(), settings.GetModelPath()));
        FramePtr sample = work;
        trainer_->Process(sample);
        settings.SetDescriptor(
            dynamic_cast<const SettingsEffectFaceRecognitionTrainer&>(trainer_->GetSettingsBase()).GetDescriptor());
    }

private:
    const OneInputEffectPtr detector_;
    const OneInputEffectPtr trainer_;
    const OneInputEffectPtr converter_;
};

} // namespace

OneInputEffectPtr CreateFaceRecognition(const EffectFactoryPtr& effectFactory, const FrameFactoryPtr& frameFactory)
{
    return new FaceRecognition(effectFactory, frameFactory);
}

} // namespace Zantro::Proc
