/*
 * Holds the target formats, the matching rule and the pad colour of a pixel format conversion.
 * Construction always ends in the constructor that takes a list, which sets the pad colour, and
 * IsEqualTo casts the other object before handing over to operator==.
 */
#include "SettingsColorspaceConverter.h"

#include "SettingsCompare.h"

namespace Zantro::Proc {

const std::string SettingsColorspaceConverter::CLASS_ID = "COLORSPACE_CONVERTER";

SettingsColorspaceConverter::SettingsColorspaceConverter() : SettingsColorspaceConverter(std::vector<PixFmt>(), true) {}

SettingsColorspaceConverter::SettingsColorspaceConverter(PixFmt format, bool bestMatch)
    : SettingsColorspaceConverter(std::vector<PixFmt>{format}, bestMatch)
{}

SettingsColorspaceConverter::SettingsColorspaceConverter(std::vector<PixFmt> formats, bool bestMatch)
    : formats_(std::move(formats)), bestMatch_(bestMatch), padColor_(Color::Black(Color::TRANSPARENT))
{}

SettingsColorspaceConverter::~SettingsColorspaceConverter() = default;

const std::string& SettingsColorspaceConverter::GetClassId() const
{
    return CLASS_ID;
}

SettingsBase* SettingsColorspaceConverter::Clone() const
{
    return new SettingsColorspaceConverter(*this);
}

bool SettingsColorspaceConverter::IsEqualTo(const SettingsBase& other) const
{
    // Settings of an unrelated class throw std::bad_cast here; SameClassAndEqual checks the types
    // first and answers false.
    return EqualAsSameClass(*this, other);
}

bool SettingsColorspaceConverter::IsEmpty() const
{
    // The matching rule and pad colour do not count: without a target format they have nothing to
    // act on.
    return formats_.empty();
}

bool SettingsColorspaceConverter::operator==(const SettingsColorspaceConverter& other) const
{
    // The order of the formats matters, as the first is the preferred one: lists {A, B} and {B, A}
    // differ.
    return formats_ == other.formats_ && bestMatch_ == other.bestMatch_ && padColor_ == other.padColor_;
}

} // namespace Zantro::Proc
