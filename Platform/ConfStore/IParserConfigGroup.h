#pragma once

#include <ConfStore/IParserConfigBase.h>

#include <PictureUtilInt/ISerializer.h>

#include <string>

namespace Zantro::ConfStore {

// Reader of a grouped preset file:
//   {"config": {"schemaVersion": 0, "groups": [{"name": ..., "items": [...], ...}, ...],
//               "sliderSettings": [...]}}
// Deserialize hands the "sliderSettings" list (null when absent) to the collection form of
// ParseAdditionalInfo, then every group whose "enabled" is not false to ParseGroup, in file order.
// A PresetConfig then hands the presets info saved under its name to the node form.
class ZANTRO_DECL_EXPORT IParserConfigGroup : public virtual IParserConfigBase
{
public:
    virtual void ParseGroup(const std::string& name, const PictureUtil::ConstSerializerCollectionPtr& items,
                            const PictureUtil::ConstSerializerPtr& group) = 0;
    virtual void ParseAdditionalInfo(const PictureUtil::ConstSerializerCollectionPtr& defaultSettings) = 0;
    virtual void ParseAdditionalInfo(const PictureUtil::ConstSerializerPtr& presetsInfo) = 0;
    // Whether the reader holds presets info worth saving; PresetConfig::SavePresetsInfo writes
    // nothing for one that answers false (its saved info never loaded, so it would be lost).
    virtual bool HasPresetsInfo() const { return true; }

    void Deserialize(const PictureUtil::ConstSerializerPtr& node) override;
};

} // namespace Zantro::ConfStore
