#pragma once

#include <VarnelUI/VarnelUIExport.h>

#include <VarnelUI/UI/Demo/DemoItem.h>

#include <ConfStore/IParserConfigBase.h>

#include <vector>

namespace Zantro::Varnel {

// Reads the steps of the training tour from its configuration.
class VARNELUI_EXPORT DemoConfigParser : public virtual ConfStore::IParserConfigBase
{
public:
    // Throws JsonException when "items" is missing, or a step lacks its anchor or a position.
    void Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node) override;

    const std::vector<DemoItem>& Items() const { return items; }

    // "Position::Left | Position::Top" as flags; unknown parts count 0.
    static std::int32_t PositionsFromString(const QString& text);

private:
    std::vector<DemoItem> items;
};

} // namespace Zantro::Varnel
