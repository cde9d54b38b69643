#pragma once

#include <VarnelCollage/Models/IItemModelCollage.h>

#include <PictureUtilInt/ISerializer.h>

#include <memory>

namespace Zantro::Varnel::VarnelCollage {

// A catalogue row read from its layout node: the engine's description under "Info" and the
// catalogue's default controls changed and ordered by the layout's own "settings".
class VARNELCOLLAGE_EXPORT ItemModelCollage : public virtual IItemControlsProvider,
                                              public virtual IItemInfoProvider,
                                              public virtual IItemModelCollage
{
public:
    using Controls = std::vector<ControlItem>;

    // Throws std::invalid_argument for a layout without a well-formed collage description.
    ItemModelCollage(const PictureUtil::ConstSerializerPtr& node, const Controls& defaultControls);
    ~ItemModelCollage() override;

    const Controls& GetControls() const override;
    PictureCore::CollageInfo& GetInfo() override;
    const PictureCore::CollageInfo& GetInfo() const override;
    const PictureCore::CollageInfo& GetPreviewInfo() const override;
    IItemControlsProvider* GetControlsProvider() override;
    IItemInfoProvider* GetInfoProvider() override;

    // A control object of the catalogue; visible tells whether it is shown.
    static ControlItem ReadControl(const PictureUtil::ConstSerializerPtr& node, bool& visible);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelCollage
