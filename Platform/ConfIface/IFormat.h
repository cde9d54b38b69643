#pragma once

#include <CoreIface/IRefCountable.h>
#include <CoreIface/Property.h>

#include <string>

namespace Zantro::Conf {

// What file and stream descriptions share: a tree of named settings (the description itself,
// what the writers read and what the network-API writer serialises) and the metadata that goes
// into the file as tags. Values are text; booleans are "1" or "true".
class ZANTRO_DECL_EXPORT IFormat : public virtual IRefCountable
{
public:
    const Core::Property& GetProperty() const { return property_; }
    // Tags: children named by key with their text values.
    const Core::Property& GetMetadata() const { return metadata_; }

    bool ChildExists(const std::string& tag) const { return property_.GetChild(tag) != nullptr; }
    std::string GetString(const std::string& tag) const { return property_.GetChildValue(tag); }
    bool GetBool(const std::string& tag) const
    {
        const std::string value = property_.GetChildValue(tag);
        return value == "1" || value == "true";
    }

protected:
    ~IFormat() override = default;
    Core::Property& EditProperty() { return property_; }
    Core::Property& EditMetadata() { return metadata_; }

private:
    Core::Property property_;
    Core::Property metadata_;
};

} // namespace Zantro::Conf
