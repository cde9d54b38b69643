#include "DeepNeuralBase.h"
#include "DeepNeuralCreators.h"

#include <EffectParams/SettingsEffectDeepNeuralPredictor.h>
#include <EffectParams/SettingsEffectDeepNeuralProcessor.h>
#include <Paramstore/SettingsEffectPad.h>
#include <Paramstore/SettingsResizer.h>

#include <utility>

namespace Zantro::Proc::NN {

namespace {

// Runs an image-to-image network over a whole frame of any size: at a network size near the
// frame's, reached by padding when the network is larger both ways and by resizing otherwise;
// the output is brought back to the frame's size. The predictor runs the network.
class DeepNeuralProcessor final : public DeepNeuralBase<SettingsEffectDeepNeuralProcessor>
{
public:
    DeepNeuralProcessor(const EffectFactoryPtr& effects, const FrameFactoryPtr& frames)
        : DeepNeuralBase(effects, frames),
          predictor_(Effects().CreateEffect(SettingsEffectDeepNeuralPredictor::CLASS_ID, ImplNames::DEFAULT))
    {}

    // Every field is taken; the converter follows the channel count and new limits make the
    // next frame choose its network size again.
    void SetSettings(const SettingsEffectDeepNeuralProcessor& settings) override
    {
        const SettingsEffectDeepNeuralProcessor& current = Settings();
        if (const PixFmt format = OutputFormat(settings.GetChannels()); format != converterFormat_) {
            Converter().SetSettings(SettingsColorspaceConverter(format, true));
            converterFormat_ = format;
        }
        if (current.GetWidthLimit() != settings.GetWidthLimit() ||
            current.GetHeightLimit() != settings.GetHeightLimit())
            cached_ = Conf::FrameInfo();
        Commit(settings, nullptr);
    }

protected:
    // The predictor holds the network; a model path is all this effect needs.
    bool IsConfigured() const override { return Settings().IsValid(); }

    void ProcessInternal(FramePtr& frame) override
    {
        const auto [tw, th] = PrepareTargetSize(frame->GetFrameInfo());
        FramePtr work = frame->Clone(IDataVideo::CLONE_VIEW);
        Converter().Process(work);
        if (mode_ == MODE_PAD)
            pad_->Process(work);

        const int channels = Settings().GetChannels();
        const std::string path = GetModelPath(Settings().GetModelPath());
        predictor_->SetSettings(SettingsEffectDeepNeuralPredictor(tw, th, channels, path));
        predictor_->Process(work);
        const auto& predicted = dynamic_cast<const SettingsEffectDeepNeuralPredictor&>(predictor_->GetSettingsBase());
        const std::vector<float>& output = FirstOutput(predicted.GetResult());

        FramePtr result = Frames().CreateFrameToOverwrite(OutputFormat(channels),
                                                          Conf::FrameInfo(std::uint32_t(tw), std::uint32_t(th), 1, 1));
        work.reset();
        WriteOutput(output, result->GetPlane(0), channels, tw, th);
        if (mode_ == MODE_PAD)
            result->SetRegion(0, 0, cached_.width, cached_.height);
        else if (mode_ == MODE_RESIZE)
            resizer_->Process(result);
        frame = result;
    }

private:
    enum Mode
    {
        MODE_NONE = 0,
        MODE_PAD = 1,
        MODE_RESIZE = 2,
    };

    static PixFmt OutputFormat(int channels) { return channels == 3 ? PIX_FMT_BGR24 : PIX_FMT_GRAY8; }

    // The network size for a frame of info; a frame described as the previous one keeps the
    // mode and the pad and resizer settings.
    std::pair<int, int> PrepareTargetSize(const Conf::FrameInfo& info)
    {
        const int w = int(info.width), h = int(info.height);
        const int tw = NetworkSide(w, Settings().GetWidthLimit());
        const int th = NetworkSide(h, Settings().GetHeightLimit());
        if (info == cached_)
            return {tw, th};
        cached_ = info;
        const int dw = tw - w, dh = th - h;
        if (dw == 0 && dh == 0) {
            mode_ = MODE_NONE;
        } else if (dw > 0 && dh > 0) {
            mode_ = MODE_PAD;
            if (!pad_)
                pad_ = Effects().CreateEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT);
            SettingsEffectPad pad(SettingsEffectPad::MODE_COLOR);
            pad.SetMode(SettingsEffectPad::MODE_MIRROR);
            pad.SetCropInfo(CropInfo(0, std::uint32_t(dw), 0, std::uint32_t(dh)));
            pad_->SetSettings(pad);
        } else {
            mode_ = MODE_RESIZE;
            if (!resizer_)
                resizer_ = Effects().CreateEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT);
            SettingsResizer resize;
            resize.SetResizeMethod(SettingsResizer::METHOD_BICUBIC);
            resize.SetResizeMode(SettingsResizer::RESIZE_TO_FRAME);
            resize.SetCustomMode(SettingsResizer::CUSTOM_EXACT);
            resize.SetOutputFrameInfo(info);
            resize.SetOddWidthAllowed(w % 2 != 0);
            resize.SetOddHeightAllowed(h % 2 != 0);
            resizer_->SetSettings(resize);
        }
        return {tw, th};
    }

    const OneInputEffectPtr predictor_;
    OneInputEffectPtr pad_;
    OneInputEffectPtr resizer_;
    Conf::FrameInfo cached_;
    Mode mode_ = MODE_NONE;
    // As the frame's constructor set it.
    PixFmt converterFormat_ = PIX_FMT_GRAY8;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateDeepNeuralProcessor(const EffectFactoryPtr& effects,
                                                                     const FrameFactoryPtr& frames)
{
    return new DeepNeuralProcessor(effects, frames);
}

} // namespace Zantro::Proc::NN
