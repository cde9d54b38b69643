/*
 * Builds one catalogue entry from its serialized node: two border records and a list of settings
 * controls. The constructor starts from the catalogue's default controls, merges the entry's own
 * by name and only then sorts them, so that the priority list can also name controls the entry
 * adds. The entry implements both provider interfaces itself and hands out pointers to itself,
 * which are valid as long as it lives.
 */
#include "ItemModelBorder.h"

#include <PictureCore/BorderInfo.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SerializeNames.h>
#include <PictureCore/ShapeInfo.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace Zantro::Varnel::VarnelBorder {

// The exported interfaces get their destructors defined here, once, in this library.
IItemControlsProvider::~IItemControlsProvider() = default;
IItemInfoProvider::~IItemInfoProvider() = default;
IItemModelBorder::~IItemModelBorder() = default;

namespace {

// The initialisers run during static initialisation and register the pointer types under their
// full names, so that Qt can also look them up by name.
const int META_TYPE_IDS[] = {
    qRegisterMetaType<IItemControlsProvider::Ptr>("Zantro::Varnel::VarnelBorder::IItemControlsProvider::Ptr"),
    qRegisterMetaType<IItemInfoProvider::Ptr>("Zantro::Varnel::VarnelBorder::IItemInfoProvider::Ptr"),
};

// A missing child or value keeps what the caller passed in. A "max" holding only "ui" 200 turns
// the defaults 100 and 1.0 into 200 and 1.0.
void ReadRange(const PictureUtil::ConstSerializerPtr& node, const char* key, int& ui, double& core)
{
    if (const auto child = node->GetChild(key)) {
        ui = child->Get("ui", ui);
        core = child->Get("core", core);
    }
}

// A border description of the entry, with the border tool's id. A missing or unreadable one
// is the engine's default border record.
PictureCore::ShapeInfo ReadBorder(const PictureUtil::ConstSerializerPtr& entry, const std::string& key)
{
    PictureCore::ShapeInfo shape;
    if (!shape.Deserialize(entry, key) || !shape->As<PictureCore::BorderInfo>())
        shape = PictureCore::ShapeInfo(PictureCore::BorderInfo());
    // Set on the default record as well: the drawing tool ignores shape events for borders with
    // another tool id.
    shape->SetToolId(PictureCore::IToolsId::BORDER);
    return shape;
}

// Matches controls by name. A visible one replaces its namesake as a whole, so fields it omits
// fall back to ControlItem's defaults and not to the catalogue's; a hidden one removes its
// namesake, and an unknown visible one is appended.
void MergeControls(const PictureUtil::ConstSerializerPtr& settings, ItemModelBorder::Controls& controls)
{
    const auto list = settings->GetCollection("controls");
    if (!list)
        return;
    // The limit counts the entries read from this list, not the merged result, which can be
    // longer.
    const std::size_t count = std::min(list->GetCount(), ItemModelBorder::CONTROLS_MAX);
    for (std::size_t i = 0; i < count; ++i) {
        bool visible = true;
        IItemControlsProvider::ControlItem control = ItemModelBorder::ReadControl(list->GetItem(i), visible);
        const auto found =
            std::find_if(controls.begin(), controls.end(),
                         [&](const IItemControlsProvider::ControlItem& c) { return c.name == control.name; });
        if (found != controls.end()) {
            if (visible) {
                *found = std::move(control);
            } else {
                // The last control takes the place of the one dropped.
                std::swap(*found, controls.back());
                // Removal can change the order: dropping a from a, b, c leaves c, b.
                controls.pop_back();
            }
        } else if (visible) {
            controls.push_back(std::move(control));
        }
    }
}

// Names listed in `priority` first, in their order; the others keep theirs.
void OrderControls(const std::string& priority, ItemModelBorder::Controls& controls)
{
    std::vector<std::string> words;
    std::istringstream stream(priority);
    for (std::string word; stream >> word;)
        words.push_back(word);
    // Adding every control's own name after the priority words guarantees that position.at() finds
    // each of them in the sort.
    for (const auto& control : controls)
        words.push_back(control.name);
    std::map<std::string, std::size_t> position;
    // emplace keeps the first position of a repeated word. Priority "c a" with controls a, b, c
    // gives the words c a a b c, hence c = 1, a = 2, b = 4 and the order c, a, b.
    for (std::size_t i = 0; i < words.size(); ++i)
        position.emplace(words[i], i + 1);
    // Controls of the same name share a position; the stable sort keeps their order.
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const auto& a, const auto& b) { return position.at(a.name) < position.at(b.name); });
}

} // namespace

struct ItemModelBorder::Impl
{
    PictureCore::ShapeInfo info;
    PictureCore::ShapeInfo previewInfo;
    Controls controls;
};

IItemControlsProvider::ControlItem ItemModelBorder::ReadControl(const PictureUtil::ConstSerializerPtr& node,
                                                                bool& visible)
{
    ControlItem control;
    control.name = node->Get("name", control.name);
    control.title = node->Get("title", control.title);
    // Visibility is returned separately because it only steers the merge and is not stored in the
    // control.
    visible = node->Get("visible", true);
    ReadRange(node, "min", control.uiMin, control.coreMin);
    ReadRange(node, "max", control.uiMax, control.coreMax);
    // Both flags may be set together, giving 3; without a "line" child the value stays 0.
    if (const auto line = node->GetChild("line")) {
        if (line->Get("before", false))
            control.lineFlags |= LineBefore;
        if (line->Get("after", false))
            control.lineFlags |= LineAfter;
    }
    return control;
}

ItemModelBorder::ItemModelBorder(const PictureUtil::ConstSerializerPtr& entry, const Controls& defaults)
    : d(std::make_unique<Impl>())
{
    d->controls = defaults;
    d->info = ReadBorder(entry, PictureCore::SerializeNames::Common::INFO);
    d->previewInfo = ReadBorder(entry, "PreviewInfo");

    const auto settings = entry->GetChild("settings");
    // An entry without settings keeps the default controls in the catalogue's order.
    if (!settings)
        return;
    MergeControls(settings, d->controls);
    const std::string priority = settings->Get("priority", "");
    if (!priority.empty())
        OrderControls(priority, d->controls);
}

// Defined where Impl is complete, as the unique_ptr needs that to delete it.
ItemModelBorder::~ItemModelBorder() = default;

const ItemModelBorder::Controls& ItemModelBorder::GetControls() const
{
    return d->controls;
}

PictureCore::BorderInfo& ItemModelBorder::GetInfo()
{
    // Dereferenced without a test because ReadBorder makes sure that both records hold a
    // BorderInfo.
    return *d->info->As<PictureCore::BorderInfo>();
}

const PictureCore::BorderInfo& ItemModelBorder::GetInfo() const
{
    return *d->info->As<PictureCore::BorderInfo>();
}

const PictureCore::BorderInfo& ItemModelBorder::GetPreviewInfo() const
{
    return *d->previewInfo->As<PictureCore::BorderInfo>();
}

IItemControlsProvider* ItemModelBorder::GetControlsProvider()
{
    return this;
}

IItemInfoProvider* ItemModelBorder::GetInfoProvider()
{
    return this;
}

} // namespace Zantro::Varnel::VarnelBorder
