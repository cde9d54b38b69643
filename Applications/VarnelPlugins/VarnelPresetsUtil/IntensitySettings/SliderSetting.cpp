/*
 * Converts between a whole-number slider position and effect parameters by linear interpolation.
 * Deserialize or the protected setters supply the range and the variables; LoadValue then derives
 * the position from the first variable alone, and SaveValue writes the position out to all
 * variables whose effect is found. Both find effects by id and reach parameters by name through
 * InvokeEffectHelper. Strictness is fixed by the constructor or by copying, not by the record, and
 * decides whether a missing effect throws or is skipped.
 */
#include "SliderSetting.h"

#include <VarnelUtil/Utils/InvokeEffectHelper.h>

#include <PictureCore/EffectsSettings.h>
#include <PictureUtilInt/ISerializer.h>

#include <boost/exception/enable_error_info.hpp>
#include <boost/throw_exception.hpp>

#include <limits>
#include <stdexcept>

namespace Zantro::Varnel::VarnelPresets {

namespace {

// The effect id, begin and end keys are used both in the slider's record and in each variable's
// item, so changing one affects both levels and stops existing records from being read back.
const std::string KEY_EFFECT_ID = "effectID";
const std::string KEY_SETTING = "setting";
const std::string KEY_TITLE = "title";
const std::string KEY_BEGIN = "begin";
const std::string KEY_END = "end";
const std::string KEY_VARIABLES = "variables";

// Throws through Boost, which keeps the exception catchable as std::invalid_argument. For errors
// of the slider itself, Deserialize passes its id and title in a Variable, so the title appears as
// the parameter.
[[noreturn]] void Refuse(const SliderSetting::Variable& variable, const char* what)
{
    BOOST_THROW_EXCEPTION(std::invalid_argument("Slider Setting(effectID: " + variable.effectId +
                                                ", parameter: " + variable.setting + ") " + what));
}

// The cast alone truncates toward zero, so half is added on the side of the sign: 2.5 becomes 3
// and -2.5 becomes -3.
int RoundHalfAwayFromZero(double x)
{
    return static_cast<int>(x >= 0.0 ? x + 0.5 : x - 0.5);
}

// The initializer runs during static initialization and registers the types by name with Qt, as
// queued signal arguments need. The stored 0 only gives the lambda a variable to initialize.
const int registered = [] {
    qRegisterMetaType<SliderSetting::List>("Zantro::Varnel::VarnelPresets::SliderSetting::List");
    qRegisterMetaType<IntensitySettingType>("Zantro::Varnel::VarnelPresets::IntensitySettingType");
    qRegisterMetaType<TuneSettingType>("Zantro::Varnel::VarnelPresets::TuneSettingType");
    return 0;
}();

} // namespace

const std::string SliderSetting::CLASS_ID = "sliderSetting";

SliderSetting::SliderSetting(bool strict) : strict_(strict) {}
SliderSetting::SliderSetting(const SliderSetting&) = default;
SliderSetting::SliderSetting(SliderSetting&&) noexcept = default;
SliderSetting& SliderSetting::operator=(const SliderSetting&) = default;
SliderSetting& SliderSetting::operator=(SliderSetting&&) noexcept = default;
SliderSetting::~SliderSetting() = default;

std::string SliderSetting::GetClassId() const
{
    return CLASS_ID;
}

void SliderSetting::Serialize(const boost::intrusive_ptr<PictureUtil::ISerializer>& node) const
{
    // The effect id is written too: a node stored as an object records the slider's own class id,
    // so the effect id would not come back from it.
    node->SetString(KEY_EFFECT_ID, effectId_);
    node->SetString(KEY_TITLE, title_);
    node->SetDouble(KEY_BEGIN, begin_);
    node->SetDouble(KEY_END, end_);
    // Each item carries its own effect id, since variables of one slider may belong to different
    // effects.
    const PictureUtil::SerializerCollectionPtr list = node->CreateCollection(KEY_VARIABLES);
    for (const Variable& variable : variables_) {
        const PictureUtil::SerializerPtr item = list->AddItem();
        item->SetString(KEY_EFFECT_ID, variable.effectId);
        item->SetString(KEY_SETTING, variable.setting);
        item->SetDouble(KEY_BEGIN, variable.begin);
        item->SetDouble(KEY_END, variable.end);
    }
}

// Checks the range before reading the variables, and each variable before storing it. A throw
// leaves the fields already assigned and the variables already appended in place.
void SliderSetting::Deserialize(const boost::intrusive_ptr<const PictureUtil::ISerializer>& node)
{
    // Must be set before the loop below, where it is the default for items without an effect id.
    effectId_ = node->GetString(KEY_EFFECT_ID, node->GetClassId());
    title_ = node->GetString(KEY_TITLE, {});
    // With both bounds missing they read as 0 and 0, which is refused as an empty range; a missing
    // begin alone simply starts the slider at 0.
    end_ = node->GetDouble(KEY_END, 0.0);
    begin_ = node->GetDouble(KEY_BEGIN, 0.0);
    // Both formulas divide by these ranges.
    if (begin_ == end_)
        Refuse({effectId_, title_, begin_, end_}, "has an empty range!");
    // The slider runs from Min to Max, whole numbers: a parameter may fall as it rises, the
    // slider itself cannot.
    if (begin_ > end_)
        Refuse({effectId_, title_, begin_, end_}, "has a reversed range!");
    // Written as a negated "in range" test so that NaN is refused too: it passes the two
    // comparisons above but fails this one. The limits keep the casts in Min and Max defined.
    if (!(begin_ >= double(std::numeric_limits<int>::min()) && end_ <= double(std::numeric_limits<int>::max())))
        Refuse({effectId_, title_, begin_, end_}, "has a range beyond a slider's!");
    const PictureUtil::ConstSerializerCollectionPtr list = node->GetCollection(KEY_VARIABLES);
    for (std::size_t i = 0; list && i < list->GetCount(); ++i) {
        const PictureUtil::ConstSerializerPtr item = list->GetItem(i);
        Variable variable;
        variable.effectId = item->GetString(KEY_EFFECT_ID, effectId_);
        variable.setting = item->GetString(KEY_SETTING, {});
        variable.end = item->GetDouble(KEY_END, 0.0);
        variable.begin = item->GetDouble(KEY_BEGIN, 0.0);
        // Checked whether or not the slider is strict, so an unknown parameter is reported on
        // reading rather than when the slider is first used.
        if (!InvokeEffectHelper::MethodExists(variable.setting, variable.effectId))
            Refuse(variable, "is not valid!");
        // Only the first variable is read back; later ones may hold a fixed value.
        if (variables_.empty() && variable.begin == variable.end)
            Refuse(variable, "has an empty range!");
        variables_.push_back(variable);
    }
}

// Copies the value and the strict flag too. The result is a plain SliderSetting, so a derived
// class that must keep its own type has to override this.
std::unique_ptr<IIntensitySetting> SliderSetting::Clone() const
{
    return std::make_unique<SliderSetting>(*this);
}

IntensitySettingType SliderSetting::GetType() const
{
    return IntensitySettingType::Slider;
}

int SliderSetting::Min() const
{
    return static_cast<int>(begin_);
}

int SliderSetting::Max() const
{
    return static_cast<int>(end_);
}

int SliderSetting::Value() const
{
    return value_;
}

// The value isn't clamped to Min..Max; SaveValue extrapolates beyond the range. On a slider
// 0..100, 120 gives 1.2 for a variable 0..1.
void SliderSetting::SetValue(int value)
{
    value_ = value;
}

// Drops the result of the list overload, so a caller here learns of a missing effect only from the
// exception of a strict slider.
void SliderSetting::LoadValue(const PictureCore::EffectsSettings& settings)
{
    LoadValue(settings.EffectsConst());
}

void SliderSetting::SaveValue(PictureCore::EffectsSettings& settings) const
{
    SaveValue(settings.Effects());
}

bool SliderSetting::LoadValue(const PictureCore::EffectSettingsConstList& effects)
{
    if (variables_.empty())
        return false;
    const Variable& variable = variables_.front();
    const auto effect = PictureCore::IEffectSettings::Find(effects, variable.effectId);
    if (!effect) {
        if (strict_)
            Refuse(variable, "can't be obtained from effects list!");
        return false;
    }
    // Deserialize refuses such a first variable, but AddVariable accepts it; without this test the
    // formula would divide by zero.
    if (variable.end == variable.begin)
        return false;
    const double p = InvokeEffectHelper::InvokeGet(variable.setting, effect);
    const double x = (end_ - begin_) * (p - variable.begin) / (variable.end - variable.begin) + begin_;
    value_ = RoundHalfAwayFromZero(x);
    return true;
}

bool SliderSetting::LoadValue(const PictureCore::EffectSettingsList& effects)
{
    return LoadValue(PictureCore::IEffectSettings::ToConstList(effects));
}

// Every variable takes the same share of its own range: value 25 on a slider 0..100 is 0.25, so a
// variable 10..30 gets 15 and a fixed one 5..5 gets 5. A strict slider throws at the first missing
// effect, after earlier variables have been written.
bool SliderSetting::SaveValue(const PictureCore::EffectSettingsList& effects) const
{
    bool found = true;
    for (const Variable& variable : variables_) {
        const auto effect = PictureCore::IEffectSettings::Find(effects, variable.effectId);
        found = effect != nullptr;
        if (!found) {
            if (strict_)
                Refuse(variable, "can't be set for effects list!");
            continue;
        }
        // A slider without a range (only a derived one can have it) holds its parameters at their begin.
        const double share = end_ == begin_ ? 0.0 : (value_ - begin_) / (end_ - begin_);
        InvokeEffectHelper::InvokeSet(variable.setting, effect,
                                      share * (variable.end - variable.begin) + variable.begin);
    }
    return found;
}

std::set<std::string> SliderSetting::GetEffectIDs() const
{
    std::set<std::string> ids;
    for (const Variable& variable : variables_)
        ids.insert(variable.effectId);
    return ids;
}

const std::string& SliderSetting::EffectID() const
{
    return effectId_;
}

const std::string& SliderSetting::Title() const
{
    return title_;
}

double SliderSetting::Begin() const
{
    return begin_;
}

double SliderSetting::End() const
{
    return end_;
}

const std::vector<SliderSetting::Variable>& SliderSetting::Variables() const
{
    return variables_;
}

bool SliderSetting::IsStrict() const
{
    return strict_;
}

// Variables must match in order as well as content, because the first one decides what LoadValue
// reads. Doubles are compared exactly.
bool SliderSetting::operator==(const SliderSetting& other) const
{
    if (effectId_ != other.effectId_ || begin_ != other.begin_ || end_ != other.end_ || value_ != other.value_ ||
        variables_.size() != other.variables_.size())
        return false;
    for (std::size_t i = 0; i < variables_.size(); ++i) {
        const Variable& a = variables_[i];
        const Variable& b = other.variables_[i];
        if (a.effectId != b.effectId || a.setting != b.setting || a.begin != b.begin || a.end != b.end)
            return false;
    }
    return true;
}

// Takes the bounds without the checks of Deserialize. The caller must keep them within int for Min
// and Max.
void SliderSetting::SetRange(double begin, double end)
{
    begin_ = begin;
    end_ = end;
}

void SliderSetting::SetEffectID(const std::string& effectId)
{
    effectId_ = effectId;
}

void SliderSetting::SetTitle(const std::string& title)
{
    title_ = title;
}

// Order matters: the first variable added is the one LoadValue reads. The parameter name isn't
// checked here.
void SliderSetting::AddVariable(const Variable& variable)
{
    variables_.push_back(variable);
}

} // namespace Zantro::Varnel::VarnelPresets
