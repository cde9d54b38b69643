#pragma once

#include <VarnelBorder/Models/IItemControlsProvider.h>
#include <VarnelBorder/Models/IItemInfoProvider.h>
#include <VarnelBorder/Models/IItemModelBorder.h>

#include <PictureUtilInt/ISerializer.h>

#include <memory>

namespace Zantro::Varnel::VarnelBorder {

// A catalogue entry: its border, its thumbnail's border and its controls, merged from the
// catalogue's defaults and its own "settings" and ordered by its "priority".
class VARNELBORDER_EXPORT ItemModelBorder : public virtual IItemControlsProvider,
                                            public virtual IItemInfoProvider,
                                            public virtual IItemModelBorder
{
public:
    using Controls = std::vector<ControlItem>;

    // At most this many controls are read from one list of a document.
    static constexpr std::size_t CONTROLS_MAX = 64;

    // A missing or unreadable description is the engine's default border record.
    ItemModelBorder(const PictureUtil::ConstSerializerPtr& entry, const Controls& defaults);
    ~ItemModelBorder() override;

    // One control object of the catalogue; `visible` receives its "visible" (default true).
    static ControlItem ReadControl(const PictureUtil::ConstSerializerPtr& node, bool& visible);

    const Controls& GetControls() const override;
    PictureCore::BorderInfo& GetInfo() override;
    const PictureCore::BorderInfo& GetInfo() const override;
    const PictureCore::BorderInfo& GetPreviewInfo() const override;
    IItemControlsProvider* GetControlsProvider() override;
    IItemInfoProvider* GetInfoProvider() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelBorder
