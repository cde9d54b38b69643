/*
 * Builds a column of setting widgets from a list of named entries and moves values between those
 * widgets and a CollageInfo. The name drives everything: its prefix picks the factory in Kinds,
 * and the full name picks the edited field in Values. Load must have built the controls before
 * Show, Read or Retitle can do anything, because they look widgets up by name and skip the ones
 * they do not find. User changes leave through the one Changed callback, which carries no value,
 * so its receiver calls Read to get them.
 */
#include "CollageSettingsControls.h"

#include <VarnelCollage/Helpers/CollageColor.h>

#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>

#include <PictureCore/CollageInfo.h>

#include <algorithm>

#include <QCoreApplication>
#include <QFrame>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelCollage {

namespace {

using ControlItem = CollageSettingsControls::ControlItem;
using Changed = CollageSettingsControls::Changed;
using Factory = std::function<QWidget*(const ControlItem&, const Changed&, QWidget*)>;

// The lambdas hold their own copy of the callback, and the slider is the context object of both
// connections, so they end when Clear deletes it.
QWidget* MakeSlider(const ControlItem& item, const Changed& changed, QWidget* parent)
{
    auto* slider = new LinearConversionSlider(parent);
    slider->Initialize(item.min.ui, item.min.core, item.max.ui, item.max.core, 0);
    QObject::connect(
        slider, &LinearConversionSlider::valueChanging, slider, [changed] { changed(false); }, Qt::DirectConnection);
    QObject::connect(
        slider, &LinearConversionSlider::valueChangeFinished, slider, [changed] { changed(true); },
        Qt::DirectConnection);
    return slider;
}

// A pick has no moving phase, so each colour change is reported as finished.
QWidget* MakeColorPicker(const ControlItem&, const Changed& changed, QWidget* parent)
{
    auto* picker = new ColorPickerWidgetLabeled(parent);
    picker->GetColorPicker()->SetOpacityEnabled(true);
    QObject::connect(
        picker->GetColorPicker(), &ColorPickerWidget::colorChanged, picker, [changed] { changed(true); },
        Qt::DirectConnection);
    return picker;
}

// The kinds of control by name prefix, in the order they are tried.
const std::vector<std::pair<QString, Factory>>& Kinds()
{
    // A prefix match: both "color" and "colorOutline" make pickers, while a name such as "radius"
    // fits neither kind and gets no control.
    static const std::vector<std::pair<QString, Factory>> kinds{{QStringLiteral("slider"), &MakeSlider},
                                                                {QStringLiteral("color"), &MakeColorPicker}};
    return kinds;
}

// The values the controls edit, by control name.
struct Value
{
    // An entry sets one of these two member pointers and leaves the other null. Show and Read test
    // the pointer together with the widget's type, so a name paired with the wrong kind of widget
    // is passed over.
    double PictureCore::CollageInfo::*number = nullptr;
    std::uint32_t PictureCore::CollageInfo::*color = nullptr;
};

// Here the whole name has to match, unlike in Kinds: "sliderOther" would get a slider but no field
// to edit.
const std::map<std::string, Value>& Values()
{
    static const std::map<std::string, Value> values{
        {"color", {nullptr, &PictureCore::CollageInfo::backgroundColor}},
        {"colorOutline", {nullptr, &PictureCore::CollageInfo::outlineColor}},
        {"sliderRadius", {&PictureCore::CollageInfo::rounding, nullptr}},
        {"sliderWidth", {&PictureCore::CollageInfo::spacing, nullptr}},
    };
    return values;
}

QFrame* Separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void SetTitle(QWidget* control, const QString& title)
{
    if (auto* slider = dynamic_cast<LinearConversionSlider*>(control))
        slider->setAccessibleName(title);
    else if (auto* picker = dynamic_cast<ColorPickerWidgetLabeled*>(control))
        picker->setAccessibleName(title);
}

} // namespace

struct CollageSettingsControls::Impl
{
    struct Built
    {
        // The control and its separator lines are kept together so that Clear can remove a whole
        // entry, lines included.
        QWidget* control = nullptr;
        std::vector<QFrame*> lines;
    };

    QWidget* parent;
    QVBoxLayout* layout;
    Changed changed;
    std::string layoutName;
    std::map<std::string, Built> controls;
    // Controls of a repeated name: shown, but neither filled nor read.
    std::vector<Built> unfiled;

    // Deleting a widget also takes it out of its Qt layout and parent, so nothing else needs
    // undoing. The pointers dangle until the two containers are emptied.
    void Clear()
    {
        for (auto& [name, built] : controls)
            Delete(built);
        for (Built& built : unfiled)
            Delete(built);
        controls.clear();
        unfiled.clear();
    }
    static void Delete(Built& built)
    {
        delete built.control;
        for (QFrame* line : built.lines)
            delete line;
    }
};

CollageSettingsControls::CollageSettingsControls(QWidget* parent, QVBoxLayout* layout, Changed changed)
    : d(std::make_unique<Impl>())
{
    d->parent = parent;
    d->layout = layout;
    d->changed = std::move(changed);
}

// The widgets are the parent's children and go with it.
CollageSettingsControls::~CollageSettingsControls() = default;

void CollageSettingsControls::Load(const std::string& layoutName, const std::vector<ControlItem>& items,
                                   const char* context)
{
    // The name alone decides: calling again for the same layout keeps the widgets and the values
    // on them, even if the items differ.
    if (layoutName == d->layoutName)
        return;
    d->layoutName = layoutName;
    d->Clear();
    for (const ControlItem& item : items) {
        const QString name = QString::fromStdString(item.name);
        const auto kind = std::find_if(Kinds().begin(), Kinds().end(),
                                       [&](const auto& entry) { return name.startsWith(entry.first); });
        // An entry of unknown kind is dropped together with its separator lines.
        if (kind == Kinds().end())
            continue;
        Impl::Built built;
        built.control = kind->second(item, d->changed, d->parent);
        if (item.line & ControlItem::LINE_BEFORE) {
            built.lines.push_back(Separator(d->parent));
            d->layout->addWidget(built.lines.back());
        }
        d->layout->addWidget(built.control);
        built.control->setObjectName(name);
        if (item.line & ControlItem::LINE_AFTER) {
            built.lines.push_back(Separator(d->parent));
            d->layout->addWidget(built.lines.back());
        }
        SetTitle(built.control, QCoreApplication::translate(context, item.title.c_str()));
        // emplace keeps the first control of a name. A later one goes to unfiled, since Clear
        // could not find and delete it otherwise.
        if (!d->controls.emplace(item.name, built).second)
            d->unfiled.push_back(built);
    }
}

const std::string& CollageSettingsControls::GetLayoutName() const
{
    return d->layoutName;
}

void CollageSettingsControls::Show(const PictureCore::CollageInfo& info)
{
    // GetControl may return null for a field the layout does not offer; dynamic_cast of null is
    // null, so neither branch runs.
    for (const auto& [name, value] : Values()) {
        QWidget* control = GetControl(name);
        if (auto* slider = dynamic_cast<LinearConversionSlider*>(control); slider && value.number) {
            slider->SetValue(info.*value.number);
        } else if (auto* picker = dynamic_cast<ColorPickerWidgetLabeled*>(control); picker && value.color) {
            ColorPickerWidget* colors = picker->GetColorPicker();
            // Without the block, a colour set by the program would come back through the callback
            // as a user's edit. The earlier blocking state is put back, not simply cleared.
            const bool blocked = colors->blockSignals(true);
            colors->SetColor(ToQColor(info.*value.color));
            colors->blockSignals(blocked);
        }
    }
}

void CollageSettingsControls::Read(PictureCore::CollageInfo& info) const
{
    for (const auto& [name, value] : Values()) {
        QWidget* control = GetControl(name);
        if (auto* slider = dynamic_cast<const LinearConversionSlider*>(control); slider && value.number)
            info.*value.number = slider->GetValue();
        else if (auto* picker = dynamic_cast<ColorPickerWidgetLabeled*>(control); picker && value.color)
            info.*value.color = ToPacked(picker->GetColorPicker()->GetColor());
    }
}

void CollageSettingsControls::Retitle(const std::vector<ControlItem>& items, const char* context)
{
    for (const ControlItem& item : items)
        if (QWidget* control = GetControl(item.name))
            SetTitle(control, QCoreApplication::translate(context, item.title.c_str()));
}

QWidget* CollageSettingsControls::GetControl(const std::string& name) const
{
    const auto found = d->controls.find(name);
    return found == d->controls.end() ? nullptr : found->second.control;
}

} // namespace Zantro::Varnel::VarnelCollage
