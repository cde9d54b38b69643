// The settings page of the border panel: one control per entry of the chosen border's control
// list; every change previews or commits the border, Ok keeps it as the border's last settings.
#include "BorderWidget.h"
#include "BorderWidgetUi.h"

#include <VarnelBorder/BorderConstants.h>
#include <VarnelBorder/BorderPainter.h>
#include <VarnelBorder/Models/IItemControlsProvider.h>
#include <VarnelBorder/Models/ModelBorder.h>

#include <VarnelUtil/UI/Widgets/ColorPickerWidget.h>
#include <VarnelUtil/UI/Widgets/ColorPickerWidgetLabeled.h>
#include <VarnelUtil/UI/Widgets/LinearConversionSlider.h>
#include <VarnelUtil/Utils/SlotFailure.h>

#include <Interfaces/IWorkspaceController.h>

#include <PictureCore/BorderInfo.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureUtilInt/SerializerString.h>
#include <PrefsHub/ISettingsManager.h>

#include <functional>

namespace Zantro::Varnel::VarnelBorder {

namespace {

using PictureCore::BorderInfo;
using ControlItem = IItemControlsProvider::ControlItem;
using Callback = std::function<void(bool changeFinished)>;
using Factory = IWidgetNameAccessible* (*)(const ControlItem&, const Callback&, QWidget*);

// Both signals end in the same callback and differ only in the flag: valueChanging passes false
// for a preview while the value moves, valueChangeFinished passes true for the commit. The slider
// is also the context object of its connections, so they end with it when CreateControls deletes
// the control. Each lambda holds its own copy of the callback, which therefore outlives the
// caller's local one.
IWidgetNameAccessible* CreateSlider(const ControlItem& item, const Callback& changed, QWidget* parent)
{
    auto* slider = new LinearConversionSlider(parent);
    // The range goes in as pairs, the UI end followed by the core end: uiMin with coreMin, then
    // uiMax with coreMax. UpdateControls and OnControlChanged pass the slider's value to and from
    // the border without converting it.
    slider->Initialize(item.uiMin, item.coreMin, item.uiMax, item.coreMax, 0);
    QObject::connect(
        slider, &AbstractSliderWidget::valueChangeFinished, slider, [changed] { changed(true); }, Qt::DirectConnection);
    QObject::connect(
        slider, &AbstractSliderWidget::valueChanging, slider, [changed] { changed(false); }, Qt::DirectConnection);
    return slider;
}

// The item's ranges and flags play no part here. Each colour change is reported as finished, so a
// colour is committed at once and has no preview step.
IWidgetNameAccessible* CreateColorPicker(const ControlItem&, const Callback& changed, QWidget* parent)
{
    auto* picker = new ColorPickerWidgetLabeled(parent);
    ColorPickerWidget* inner = picker->GetColorPicker();
    inner->SetOpacityEnabled(true);
    QObject::connect(
        inner, &ColorPickerWidget::colorChanged, inner, [changed] { changed(true); }, Qt::DirectConnection);
    return picker;
}

// By the prefix of the control's name; a control of another kind is left out.
Factory FactoryOf(const std::string& name)
{
    // The prefix length decides how much of the name is compared: "sliderABC" matches on its first
    // six characters, while "slid" is too short to match and gives null. A new kind of control
    // needs an entry here and a branch in SetCaption.
    static const std::pair<std::string, Factory> factories[] = {{"slider", &CreateSlider},
                                                                {"color", &CreateColorPicker}};
    for (const auto& [prefix, factory] : factories) {
        if (name.compare(0, prefix.size(), prefix) == 0)
            return factory;
    }
    return nullptr;
}

// The control interface is not itself a QWidget, so this casts across to the widget side of the
// same object. A null control gives null, which delete accepts.
QWidget* WidgetOf(IWidgetNameAccessible* control)
{
    return dynamic_cast<QWidget*>(control);
}

// The name is set through the concrete widget class, hence one cast per kind. A control of a kind
// without a branch here keeps its caption unset.
void SetCaption(IWidgetNameAccessible* control, const QString& caption)
{
    if (auto* slider = dynamic_cast<LinearConversionSlider*>(control))
        slider->setAccessibleName(caption);
    else if (auto* picker = dynamic_cast<ColorPickerWidgetLabeled*>(control))
        picker->setAccessibleName(caption);
}

QFrame* AddLine(QVBoxLayout* layout, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    return line;
}

// Returns an empty record, with nothing added to the layout, when no factory fits the name. The
// widget is made before its leading line, but the place on the page follows the order of the
// addWidget calls: line, control, line. The flags are tested separately, so an item with both set
// gets two lines.
ControlWidgets CreateControl(const ControlItem& item, QVBoxLayout* layout, const Callback& changed, QWidget* parent)
{
    ControlWidgets record;
    const Factory factory = FactoryOf(item.name);
    if (!factory)
        return record;
    record.widget = factory(item, changed, parent);
    if (item.lineFlags & IItemControlsProvider::LineBefore)
        record.lines.push_back(AddLine(layout, parent));
    QWidget* widget = WidgetOf(record.widget);
    layout->addWidget(widget);
    widget->setObjectName(QString::fromStdString(item.name));
    if (item.lineFlags & IItemControlsProvider::LineAfter)
        record.lines.push_back(AddLine(layout, parent));
    return record;
}

// An invalid index yields an empty variant and thus a null provider, so callers must check the
// result.
const IItemControlsProvider* ControlsOf(const QModelIndex& index)
{
    return index.data(ModelBorder::RoleControlsProvider).value<IItemControlsProvider::Ptr>();
}

} // namespace

void BorderWidget::OnSettingsOpened()
{
    try {
        // With no border on the image, the current list row is treated as clicked and the image is
        // asked again, because the click may have put a border there.
        std::vector<PictureCore::ShapeInfo> borders = Borders();
        if (borders.empty()) {
            OnItemClicked(ui->listView->currentIndex());
            borders = Borders();
        }
        // Nothing shown to edit: the list stays.
        if (borders.empty())
            return;
        // The snapshot is taken before any control can change the border. OnSettingsCancel returns
        // to it and OnControlChanged builds each new version from it.
        d->settingsSnapshot = borders.front();
        // The page has to be switched first, since CreateControls does nothing unless page 1 is
        // current. UpdateControls comes last because it fills the controls just made.
        ui->stackedWidget->setCurrentIndex(1);
        CreateControls();
        UpdateControls(*d->settingsSnapshot->As<BorderInfo>());
    } catch (...) {
        emit throwEvent(CurrentFailure("Opening the border settings"));
    }
}

// Rebuilds the page only when the current row's name differs from the one the controls were made
// for. Reopening the same border keeps its widgets, and UpdateControls merely gives them new
// values.
void BorderWidget::CreateControls()
{
    if (ui->stackedWidget->currentIndex() != 1)
        return;
    const QModelIndex current = ui->listView->currentIndex();
    const std::string name = current.data(ModelBorder::RoleName).toString().toStdString();
    if (name == d->controlsItemName)
        return;
    // Recorded before the provider is looked up, so a border without controls also counts as
    // handled and its empty page is not rebuilt.
    d->controlsItemName = name;
    // Deleting a widget also takes it out of its layout, so the old controls and their lines leave
    // no gaps for the new ones.
    for (auto& [id, record] : d->controlWidgets) {
        delete WidgetOf(record.widget);
        for (QFrame* line : record.lines)
            delete line;
    }
    d->controlWidgets.clear();
    const IItemControlsProvider* controls = ControlsOf(current);
    if (!controls)
        return;
    for (const ControlItem& item : controls->GetControls()) {
        // Names are the keys of the map, so when a name occurs twice the first item wins and no
        // second widget is made.
        if (d->controlWidgets.count(item.name))
            continue;
        // The callback runs inside a widget's signal, and exceptions must not pass through Qt's
        // signal delivery. They are caught here and sent on as throwEvent.
        const Callback changed = [this](bool changeFinished) {
            try {
                OnControlChanged(changeFinished);
            } catch (...) {
                emit throwEvent(CurrentFailure("Changing the border"));
            }
        };
        ControlWidgets record = CreateControl(item, ui->verticalLayoutSettings, changed, this);
        if (!record.widget)
            continue;
        SetCaption(record.widget, tr(item.title.c_str()));
        d->controlWidgets.emplace(item.name, std::move(record));
    }
}

// A disabled border sends the panel back to the list and leaves the controls as they are.
// Otherwise each known id is looked up, and an id without a control, or with one of another kind,
// is skipped because the cast gives null.
void BorderWidget::UpdateControls(const PictureCore::BorderInfo& info)
{
    if (!info.IsEnabled()) {
        ui->stackedWidget->setCurrentIndex(0);
        return;
    }
    const auto control = [this](const std::string& id) -> IWidgetNameAccessible* {
        const auto found = d->controlWidgets.find(id);
        return found == d->controlWidgets.end() ? nullptr : found->second.widget;
    };
    for (const auto& [id, color] :
         {std::make_pair(CONTROL_COLOR, info.color), std::make_pair(CONTROL_COLOR_OUTLINE, info.colorOutline)}) {
        if (auto* picker = dynamic_cast<ColorPickerWidgetLabeled*>(control(id)))
            picker->GetColorPicker()->SetColor(BorderPainter::ToQColor(color));
    }
    for (const auto& [id, value] :
         {std::make_pair(CONTROL_RADIUS, info.radius), std::make_pair(CONTROL_WIDTH, info.width),
          std::make_pair(CONTROL_WIDTH_EXTRA, info.widthExtra)}) {
        if (auto* slider = dynamic_cast<LinearConversionSlider*>(control(id)))
            slider->SetValue(value);
    }
}

// Starts from a copy of the snapshot and overwrites just the fields that have a control. If a
// border offers only a width slider, its colours and radius keep the snapshot's values. Without a
// snapshot there is nothing to build on, so the change is dropped.
void BorderWidget::OnControlChanged(bool changeFinished)
{
    const auto* snapshot = d->settingsSnapshot.GetImpl() ? d->settingsSnapshot->As<BorderInfo>() : nullptr;
    if (!snapshot)
        return;
    BorderInfo info = *snapshot;
    const auto control = [this](const std::string& id) -> IWidgetNameAccessible* {
        const auto found = d->controlWidgets.find(id);
        return found == d->controlWidgets.end() ? nullptr : found->second.widget;
    };
    // The pairs hold pointers into the local copy, so writing through field changes info and
    // leaves the snapshot untouched.
    for (const auto& [id, field] :
         {std::make_pair(CONTROL_COLOR, &info.color), std::make_pair(CONTROL_COLOR_OUTLINE, &info.colorOutline)}) {
        if (auto* picker = dynamic_cast<ColorPickerWidgetLabeled*>(control(id)))
            *field = BorderPainter::FromQColor(picker->GetColorPicker()->GetColor());
    }
    for (const auto& [id, field] :
         {std::make_pair(CONTROL_RADIUS, &info.radius), std::make_pair(CONTROL_WIDTH, &info.width),
          std::make_pair(CONTROL_WIDTH_EXTRA, &info.widthExtra)}) {
        if (auto* slider = dynamic_cast<LinearConversionSlider*>(control(id)))
            *field = slider->GetValue();
    }
    UpdateBorder(info, changeFinished);
}

// Reads the untranslated titles from the provider again and captions the existing widgets in
// place, so values and connections survive a language change.
void BorderWidget::RetranslateControls()
{
    const IItemControlsProvider* controls = ControlsOf(ui->listView->currentIndex());
    if (!controls)
        return;
    for (const ControlItem& item : controls->GetControls()) {
        const auto found = d->controlWidgets.find(item.name);
        if (found != d->controlWidgets.end())
            SetCaption(found->second.widget, tr(item.title.c_str()));
    }
}

// Leaves the page with the changes still on the image: unlike Cancel it does not restore the
// snapshot, and unlike Ok it stores nothing.
void BorderWidget::OnBack()
{
    ui->stackedWidget->setCurrentIndex(0);
}

// Sends the snapshot as a finished change, which undoes everything edited since the page was
// opened, however many commits that took.
void BorderWidget::OnSettingsCancel()
{
    ui->stackedWidget->setCurrentIndex(0);
    if (const auto* snapshot = d->settingsSnapshot.GetImpl() ? d->settingsSnapshot->As<BorderInfo>() : nullptr)
        UpdateBorder(*snapshot, true);
}

void BorderWidget::OnSettingsOk()
{
    ui->stackedWidget->setCurrentIndex(0);
    // The border is read back from the image rather than from the controls, so what is stored is
    // what is shown. With no border there, earlier last settings stay as they were.
    const std::vector<PictureCore::ShapeInfo> borders = Borders();
    if (borders.empty())
        return;
    BorderInfo info = *borders.front()->As<BorderInfo>();
    // The id belongs to the shape now on the image, so the stored copy must not carry it.
    info.SetId(-1);
    std::string text;
    info.Serialize(PictureUtil::SerializerString::Create(text));
    settingsManager->SetString(LastSettingsKey(info.name), text);
}

} // namespace Zantro::Varnel::VarnelBorder
