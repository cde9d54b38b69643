#pragma once

#include <ConfStore/BaseConfig.h>

#include <QString>

namespace Zantro::ConfStore {

// A BaseConfig for a tool's preset file that also keeps what the user changed (own presets,
// favourites) under the tool's name, in the user's data folder. Parsing a group reader hands it,
// after the file's groups, the presets info last saved under the same name, or an empty node when
// none was saved, so the reader always gets the chance to set up its user part. A saved file that
// cannot be read is renamed to "<file>.damaged" first, so that later saves never replace it.
class CONFSTORE_EXPORT PresetConfig : public BaseConfig
{
public:
    explicit PresetConfig(std::string name);
    ~PresetConfig() override;

    // Writes object's presets info under name; false, logged, when it cannot be written or when
    // object is a group reader without presets info (IParserConfigGroup::HasPresetsInfo).
    static bool SavePresetsInfo(const std::string& name, const PictureUtil::ISerializableBase& object);
    // The file that keeps the presets info of a name: <data folder>/PresetsInfo/<name>.json, the
    // name's characters other than letters, digits, "-", "_" and "." replaced by "_".
    static QString PresetsInfoPath(const std::string& name);

protected:
    void Deliver(IParserConfigBase& parser, const PictureUtil::ConstSerializerPtr& node) const override;

private:
    std::string name_;
};

} // namespace Zantro::ConfStore
