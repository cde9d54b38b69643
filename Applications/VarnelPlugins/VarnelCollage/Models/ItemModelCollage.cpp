/*
 * Turns one layout node of the catalogue into a row that serves as its own controls provider and
 * its own description provider. The constructor does the reading: it deserializes the description,
 * refuses the layout unless the grid is well formed as written, then merges the layout's controls
 * into the catalogue's defaults and sorts them by the layout's priority. After that the controls
 * stay fixed, while the description can still be changed through the non-const GetInfo.
 */
#include "ItemModelCollage.h"

#include <PictureCore/CollageInfo.h>
#include <PictureCore/IToolsId.h>
#include <PictureCore/SerializeNames.h>
#include <PictureCore/ShapeInfo.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Zantro::Varnel::VarnelCollage {

IItemControlsProvider::~IItemControlsProvider() = default;
IItemInfoProvider::~IItemInfoProvider() = default;
IItemModelCollage::~IItemModelCollage() = default;

namespace {

constexpr int COLLAGE_TOOL_ID = 25;

// Exists for the calls in its initialiser, which register both pointer types by their qualified
// names when the module's statics are built.
const int META_TYPE_IDS[] = {
    qRegisterMetaType<IItemControlsProvider::Ptr>("Zantro::Varnel::VarnelCollage::IItemControlsProvider::Ptr"),
    qRegisterMetaType<IItemInfoProvider::Ptr>("Zantro::Varnel::VarnelCollage::IItemInfoProvider::Ptr"),
};

// A field the node lacks keeps the value already in range, so a control without "max" stays at
// ControlItem's 100 and 1.0.
void ReadRange(const PictureUtil::ConstSerializerPtr& node, const char* key, IItemControlsProvider::Range& range)
{
    if (const auto child = node->GetChild(key)) {
        range.ui = child->Get("ui", range.ui);
        range.core = child->Get("core", range.core);
    }
}

// The grid as the file states it, before the engine brings it into range: a layout the engine
// would have to mend is refused instead.
bool StatesAWellFormedGrid(const PictureUtil::ConstSerializerPtr& layout)
{
    auto node = layout->GetChild(PictureCore::SerializeNames::Common::INFO);
    // The fields may sit one level deeper: a node without a class id is replaced by its "data"
    // child when it has one.
    if (node && node->GetClassId().empty())
        if (const auto data = node->GetChild("data"))
            node = data;
    if (!node)
        return false;
    PictureCore::CollageInfo stated;
    stated.Deserialize(node);
    return stated.grid.IsWellFormed();
}

} // namespace

struct ItemModelCollage::Impl
{
    PictureCore::ShapeInfo info;
    PictureCore::ShapeInfo unused;
    Controls controls;

    // Valid only once the constructor has checked that info holds a CollageInfo, because the cast
    // result is dereferenced directly.
    PictureCore::CollageInfo& Collage() { return *info->As<PictureCore::CollageInfo>(); }
};

IItemControlsProvider::ControlItem ItemModelCollage::ReadControl(const PictureUtil::ConstSerializerPtr& node,
                                                                 bool& visible)
{
    ControlItem control;
    control.name = node->Get("name", control.name);
    control.title = node->Get("title", control.title);
    visible = node->Get("visible", true);
    ReadRange(node, "min", control.min);
    ReadRange(node, "max", control.max);
    if (const auto line = node->GetChild("line")) {
        if (line->Get("before", false))
            control.line |= ControlItem::LINE_BEFORE;
        if (line->Get("after", false))
            control.line |= ControlItem::LINE_AFTER;
    }
    return control;
}

ItemModelCollage::ItemModelCollage(const PictureUtil::ConstSerializerPtr& node, const Controls& defaultControls)
    : d(std::make_unique<Impl>())
{
    d->controls = defaultControls;
    d->info.Deserialize(node, PictureCore::SerializeNames::Common::INFO);
    if (d->info.IsEmpty() || !d->info->As<PictureCore::CollageInfo>())
        throw std::invalid_argument("A collage layout carries no collage description");
    // Must follow the type check above, since the message reads the name through Collage().
    if (!StatesAWellFormedGrid(node))
        throw std::invalid_argument("Collage layout \"" + d->Collage().name + "\" has a malformed grid");
    d->info->SetToolId(COLLAGE_TOOL_ID);

    const auto settings = node->GetChild("settings");
    if (!settings)
        return;
    if (const auto controls = settings->GetCollection("controls")) {
        for (std::size_t i = 0; i < controls->GetCount(); ++i) {
            bool visible = true;
            ControlItem control = ReadControl(controls->GetItem(i), visible);
            // Controls are matched by name. A visible match replaces the default as a whole, so
            // fields the layout omits fall back to ControlItem's values and not to the
            // catalogue's; a hidden match removes the default, and a hidden control without a
            // match is dropped.
            const auto found = std::find_if(d->controls.begin(), d->controls.end(),
                                            [&](const ControlItem& c) { return c.name == control.name; });
            if (found != d->controls.end()) {
                if (visible)
                    *found = std::move(control);
                else
                    d->controls.erase(found);
            } else if (visible) {
                d->controls.push_back(std::move(control));
            }
        }
    }
    const std::string priority = settings->Get("priority", "");
    if (priority.empty())
        return;
    std::vector<std::string> words;
    std::istringstream stream(priority);
    for (std::string word; stream >> word;)
        words.push_back(word);
    for (const ControlItem& control : d->controls)
        words.push_back(control.name);
    // emplace keeps the first position of a repeated word, so controls named in the priority come
    // first and the rest follow in their existing order. With controls a, b, c and priority "c a"
    // the words are c a a b c, the positions c=1, a=2, b=4, and the result c, a, b. Since each
    // control's name was appended to the words, at() finds every one.
    std::map<std::string, std::size_t> position;
    for (std::size_t i = 0; i < words.size(); ++i)
        position.emplace(words[i], i + 1);
    std::sort(d->controls.begin(), d->controls.end(),
              [&](const ControlItem& a, const ControlItem& b) { return position.at(a.name) < position.at(b.name); });
}

ItemModelCollage::~ItemModelCollage() = default;

const ItemModelCollage::Controls& ItemModelCollage::GetControls() const
{
    return d->controls;
}

PictureCore::CollageInfo& ItemModelCollage::GetInfo()
{
    return d->Collage();
}

const PictureCore::CollageInfo& ItemModelCollage::GetInfo() const
{
    return *d->info->As<PictureCore::CollageInfo>();
}

const PictureCore::CollageInfo& ItemModelCollage::GetPreviewInfo() const
{
    return GetInfo();
}

IItemControlsProvider* ItemModelCollage::GetControlsProvider()
{
    return this;
}

IItemInfoProvider* ItemModelCollage::GetInfoProvider()
{
    return this;
}

} // namespace Zantro::Varnel::VarnelCollage
