#pragma once

#include <VarnelCrop/CropPresets.h>

#include <VarnelUtil/DrawingTools/DrawingToolCropBase.h>

namespace Zantro::Varnel::VarnelCrop {

// The crop mode's canvas tool: the frame of the crop base held to one of the preset
// proportions or free, turned between landscape and portrait, and the crop itself.
class DrawingToolCrop : public DrawingToolCropBase
{
    Q_OBJECT

public:
    DrawingToolCrop(QGraphicsView& view, boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer);
    ~DrawingToolCrop() override;

    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer);

    // The largest frame of the preset's proportion centred in a W x H image (the whole image for
    // Custom); matchImageOrientation false turns the proportion over.
    static QRectF PresetFrame(double width, double height, Preset preset, bool matchImageOrientation);

signals:
    void cropPresetChanged(Zantro::Varnel::VarnelCrop::Preset index);
    void keepRatioChanged(bool keep);

private slots:
    void ApplyPreset(Zantro::Varnel::VarnelCrop::Preset preset);
    void OnRotateCropArea();
    void OnKeepRatioChange(bool keep);

protected:
    void OnFramePaintStartedInternal() override;
    void DoCropInternal() override;

private:
    bool suppressFrameReset = false;
    bool matchImageOrientation = true;
    bool keepRatio = false;
    Preset currentPreset = Custom;
};

} // namespace Zantro::Varnel::VarnelCrop
