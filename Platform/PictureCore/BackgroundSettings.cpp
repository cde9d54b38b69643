/*
 * Holds the copying, comparing and storing of a background choice: a colour, an image file and a
 * size limit. Serialize and Deserialize must agree on the key names, and a missing key reads as
 * the value a new object has. A field added to the class has to be added by hand to the copy
 * constructor, the comparison and both of these.
 */
#include "BackgroundSettings.h"

#include <PictureUtilInt/ISerializer.h>

#include <algorithm>

namespace Zantro::PictureCore {

const char* BackgroundSettings::CLASS_ID = "BackgroundSettings";

BackgroundSettings::BackgroundSettings() = default;

// The bases are built afresh instead of copied, so the copy does not take over the reference count
// of the other object.
BackgroundSettings::BackgroundSettings(const BackgroundSettings& other)
    : RefCounted<IRefCountable>(), PictureUtil::ISerializable(), color_(other.color_), fileName_(other.fileName_),
      limitWidth_(other.limitWidth_), limitHeight_(other.limitHeight_)
{}

BackgroundSettings::~BackgroundSettings() = default;

void BackgroundSettings::SetSizeLimit(std::uint32_t width, std::uint32_t height)
{
    limitWidth_ = width;
    limitHeight_ = height;
}

bool BackgroundSettings::operator==(const BackgroundSettings& other) const
{
    return color_ == other.color_ && fileName_ == other.fileName_ && limitWidth_ == other.limitWidth_ &&
           limitHeight_ == other.limitHeight_;
}

void BackgroundSettings::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    node->Set("red", int(color_.r));
    node->Set("green", int(color_.g));
    node->Set("blue", int(color_.b));
    node->Set("alpha", int(color_.a));
    node->Set("file", fileName_);
    node->Set("limitWidth", limitWidth_);
    node->Set("limitHeight", limitHeight_);
}

void BackgroundSettings::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    // Clamps before narrowing: 300 becomes 255, where a bare cast to 8 bits would wrap it to 44.
    const auto channel = [&node](const char* key, int fallback) {
        return std::uint8_t(std::clamp(node->Get(key, fallback), 0, 255));
    };
    color_ = Color(channel("red", 0), channel("green", 0), channel("blue", 0), channel("alpha", 0));
    fileName_ = node->Get("file", std::string());
    limitWidth_ = node->Get("limitWidth", 0u);
    limitHeight_ = node->Get("limitHeight", 0u);
}

} // namespace Zantro::PictureCore
