#pragma once

#include "EffectStock.h"

#include <ConfIface/FrameInfo.h>
#include <EffectParams/SettingsEffectTexture.h>
#include <ProcIface/IBlend.h>
#include <ProcIface/IEffectFactory.h>

namespace Zantro::Proc::Stock {

// Lays a texture over the photo: the texture comes from the image generator, is turned to the
// photo's orientation, converted to its format, fitted to its size and blended over it. The
// prepared texture is kept while the photo's size and the settings stay the same.
class EffectTexture final : public EffectStockOneInput<SettingsEffectTexture>
{
public:
    explicit EffectTexture(const boost::intrusive_ptr<IEffectFactory>& effects);
    ~EffectTexture() override;

    using EffectStockOneInput::SetSettings;
    void SetSettings(const SettingsEffectTexture& settings) override;
    void Reset() override;

protected:
    void ProcessImpl(boost::intrusive_ptr<IDataVideo>& frame) override;

private:
    struct Position
    {
        double x;
        double y;
    };
    Position RelativePosition() const;
    void CropOrPad(const Conf::FrameInfo& photo, Position position);
    void Scale(const Conf::FrameInfo& photo);
    void Blend(boost::intrusive_ptr<IDataVideo>& frame, Position position);

    boost::intrusive_ptr<IOneInputEffectVideo> converter_;
    boost::intrusive_ptr<IOneInputEffectVideo> resizer_;
    boost::intrusive_ptr<IBlend> blender_;
    boost::intrusive_ptr<IOneInputEffectVideo> flip_;
    boost::intrusive_ptr<IOneInputEffectVideo> transpose_;
    boost::intrusive_ptr<IOneInputEffectVideo> generator_;
    boost::intrusive_ptr<IOneInputEffectVideo> pad_;

    boost::intrusive_ptr<IDataVideo> texture_;
    int outputFormat_ = -1;
    Conf::FrameInfo frameInfo_{0, 0, 0, 0};
    bool turned_ = false;
};

} // namespace Zantro::Proc::Stock
