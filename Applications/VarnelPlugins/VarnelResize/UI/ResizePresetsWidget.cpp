/*
 * Offers the fixed sizes in two places: picture buttons for the main ones, on one stacked page per
 * unit, and a popup with a tab per unit that lists them all. Two button groups use the same ids,
 * the table index plus one, and a click in one group is mirrored in the other before presetChanged
 * is emitted. The popup group knows the full table, so the current preset is read from it alone.
 * The owner calls UpdatePresets to put sizes on the buttons and to turn to a unit's page.
 */
#include "ResizePresetsWidget.h"

#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Widgets/ButtonWithPopup.h>
#include <VarnelUtil/UI/Widgets/UncheckableButtonGroup.h>
#include <VarnelUtil/Utils/StyleProvider.h>
#include <VarnelUtil/Utils/UOMItems.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <map>

namespace Zantro::Varnel::VarnelResize {

namespace {

// Property with the zero-based index into s_presets; group ids are one higher, which keeps 0 free
// for "no preset".
const char* const PRESET_ID = "PresetID";

} // namespace

struct ResizePresetsWidget::Impl
{
    QStackedWidget* mainPresets = nullptr;
    ButtonWithPopup<QPushButton>* additionalSizes = nullptr;
    // Created with the parent of this widget and not the widget itself, so their lifetime is not
    // tied to it; QPointer turns null if they are deleted first.
    QPointer<ToolActivator> mainNone;
    QPointer<ToolActivator> popupNone;
    std::unique_ptr<UncheckableButtonGroup> mainGroup;
    std::unique_ptr<UncheckableButtonGroup> popupGroup;
    QPointer<QTabWidget> tabWidget;
    // One index serves both the stack and the tab widget, because finish in BuildPages adds a page
    // and a tab together.
    std::map<SizeUOM, int> unitPages;
    // Tells whether the latest choice was made in the popup or on a picture button.
    bool popupChoice = false;

    // Ids of 0 or less, and ids without a button, give null. The lookup uses the popup group
    // because the main group lacks the sizes that are not main.
    IPresetInfo::Ptr PresetOf(int id) const
    {
        QAbstractButton* button = id > 0 ? popupGroup->button(id) : nullptr;
        return button ? s_presets.at(std::size_t(button->property(PRESET_ID).toInt())) : nullptr;
    }
    void Retranslate()
    {
        additionalSizes->setText(QCoreApplication::translate("ResizePresetsWidget", "Another size"));
        for (const auto& [unit, index] : unitPages)
            tabWidget->setTabText(
                index, QCoreApplication::translate("UOM_Title", UOMItems::GetInfo(unit).title.toUtf8().constData()));
    }
    void BuildPages();
};

void ResizePresetsWidget::Impl::BuildPages()
{
    tabWidget->setObjectName(QStringLiteral("popupTab"));
    // Every unit's tab is in sight: the popup is as wide as all of them.
    tabWidget->setUsesScrollButtons(false);
    auto* popupLayout = new QVBoxLayout(additionalSizes->popup());
    popupLayout->setContentsMargins(0, 0, 0, 0);
    popupLayout->addWidget(tabWidget);

    QFrame* page = nullptr;
    QWidget* tab = nullptr;
    // Matches no unit of the table; the test for a missing page also forces a new page on the
    // first pass.
    SizeUOM unit = SizeUOM(-1);
    int i = 0;
    // Completes the unit collected so far. The first call finds no page yet and returns.
    const auto finish = [&] {
        if (!page || !tab)
            return;
        // The style must be applied before measuring, or the height would ignore it. The fixed
        // height is read back later when the stack changes pages.
        page->ensurePolished();
        page->adjustSize();
        page->setFixedHeight(page->height());
        unitPages[unit] = mainPresets->addWidget(page);
        static_cast<QVBoxLayout*>(tab->layout())->addStretch(0);
        tabWidget->addTab(tab, QString());
    };
    // Counts from 1 so that g is the group id and g - 1 the table index: the first preset has id 1
    // and property 0.
    for (std::size_t g = 1; g <= s_presets.size(); ++g) {
        const auto& preset = static_cast<const PresetInfo&>(*s_presets[g - 1]);
        if (preset.GetUOM() != unit || !page) {
            finish();
            page = new QFrame(mainPresets);
            auto* grid = new QGridLayout(page);
            grid->setContentsMargins(10, 0, 10,
                                     StyleProvider::Option(StyleProvider::ResizePresetWidgetBottomSpacing).toInt());
            grid->setHorizontalSpacing(0);
            grid->setVerticalSpacing(StyleProvider::Option(StyleProvider::ResizePresetWidgetSpacing).toInt());
            tab = new QWidget(tabWidget);
            auto* tabLayout = new QVBoxLayout(tab);
            tabLayout->setContentsMargins(0, 5, 0, 9);
            tabLayout->setSpacing(0);
            tabWidget->setContentsMargins(0, 0, 0, 0);
            unit = preset.GetUOM();
            i = 0;
        }
        if (preset.IsMain()) {
            // The counter i covers main presets of this unit only and fills two columns. The
            // fourth has i = 3, so it gets number 4 and sits in row 1, column 1.
            auto* button = new ResizePresetButton(i + 1, unit, page);
            button->btn()->setProperty(PRESET_ID, int(g - 1));
            static_cast<QGridLayout*>(page->layout())->addWidget(button, i / 2, i % 2);
            mainGroup->addButton(button->btn(), int(g));
            ++i;
        }
        auto* item = new QPushButton(tab);
        item->setCheckable(true);
        item->setProperty(PRESET_ID, int(g - 1));
        tab->layout()->addWidget(item);
        popupGroup->addButton(item, int(g));
    }
    // No change of unit follows the last entry, so its page is added here.
    finish();
}

ResizePresetsWidget::ResizePresetsWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>())
{
    d->mainNone = new ToolActivator(parent);
    d->popupNone = new ToolActivator(parent);
    d->mainGroup = std::make_unique<UncheckableButtonGroup>(d->mainNone.data(), nullptr, 0);
    d->popupGroup = std::make_unique<UncheckableButtonGroup>(d->popupNone.data(), nullptr, 0);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ResizePresetsWidget"));
    resize(345, 91);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 12);
    d->mainPresets = new QStackedWidget(this);
    d->mainPresets->setObjectName(QStringLiteral("mainPresetsWidget"));
    d->mainPresets->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(d->mainPresets);
    d->additionalSizes = new ButtonWithPopup<QPushButton>(this);
    d->additionalSizes->setObjectName(QStringLiteral("additionalSizesButton"));
    d->additionalSizes->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    d->additionalSizes->setCheckable(true);
    d->additionalSizes->setFlat(true);
    layout->addWidget(d->additionalSizes);
    d->additionalSizes->SetPopupOffset(QPoint(12, 12));
    d->additionalSizes->SetPosition(Position(2));
    // Must exist before BuildPages, which puts it into the popup's layout and fills it.
    d->tabWidget = new QTabWidget(d->additionalSizes->popup());
    d->BuildPages();
    d->Retranslate();
    // Runs before the signals are connected, so building the pages and clearing the selection do
    // not reach the handlers.
    ResetSelection();
    connect(d->mainGroup.get(), &UncheckableButtonGroup::currentButtonChanged, this,
            &ResizePresetsWidget::OnMainPresetClicked);
    connect(d->popupGroup.get(), &UncheckableButtonGroup::currentButtonChanged, this,
            &ResizePresetsWidget::OnPopupPresetClicked);
    // Fits the stack to the page being shown, as the units have different numbers of button rows.
    connect(d->mainPresets, &QStackedWidget::currentChanged, this, [this] {
        if (QWidget* page = d->mainPresets->currentWidget())
            d->mainPresets->setFixedHeight(page->height());
    });
}

ResizePresetsWidget::~ResizePresetsWidget() = default;

IPresetInfo::Ptr ResizePresetsWidget::GetCurrentPreset() const
{
    return d->PresetOf(d->popupGroup->checkedId());
}

bool ResizePresetsWidget::IsPopupChoice() const
{
    return d->popupChoice;
}

void ResizePresetsWidget::ResetSelection()
{
    d->mainNone->setChecked(true);
    d->popupNone->setChecked(true);
}

// Rewrites the titles for the orientation in both places. With keepPage the visible page stays;
// otherwise it turns to the page of uom, and a unit without presets changes nothing.
void ResizePresetsWidget::UpdatePresets(SizeUOM uom, Orientation orientation, bool keepPage)
{
    for (ResizePresetButton* button : d->mainPresets->findChildren<ResizePresetButton*>()) {
        const IPresetInfo::Ptr& preset = s_presets.at(std::size_t(button->btn()->property(PRESET_ID).toInt()));
        button->UpdateState(preset->GetTitle(orientation, true), orientation);
    }
    for (QPushButton* button : d->tabWidget->findChildren<QPushButton*>()) {
        const QVariant id = button->property(PRESET_ID);
        // Push buttons without the property are not preset entries and keep their text.
        if (id.isValid())
            button->setText(s_presets.at(std::size_t(id.toInt()))->GetTitle(orientation, true));
    }
    if (keepPage)
        return;
    if (const auto page = d->unitPages.find(uom); page != d->unitPages.end()) {
        d->mainPresets->setCurrentIndex(page->second);
        d->tabWidget->setCurrentIndex(page->second);
    }
}

void ResizePresetsWidget::OnMainPresetClicked(int id)
{
    // The popup group is brought in line first, as GetCurrentPreset reads it and listeners may
    // call it during the signal.
    if (QAbstractButton* button = d->popupGroup->button(id))
        button->setChecked(true);
    // Set after the mirroring and before the signal, so a listener that asks IsPopupChoice gets
    // the source of this click.
    d->popupChoice = false;
    emit presetChanged(d->PresetOf(id));
}

void ResizePresetsWidget::OnPopupPresetClicked(int id)
{
    // A size that is not main has no picture button. For 1280 by 800, id 4, the lookup gives null
    // and button 0 is checked, so the previous picture button does not stay selected.
    QAbstractButton* main = d->mainGroup->button(id);
    (main ? main : d->mainGroup->button(0))->setChecked(true);
    d->popupChoice = true;
    emit presetChanged(d->PresetOf(id));
    d->additionalSizes->ShowPopup(false);
}

void ResizePresetsWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Renews the popup button and tab texts only. The size titles depend on the orientation, which
    // is not stored here, so they change with the next UpdatePresets.
    if (event->type() == QEvent::LanguageChange)
        d->Retranslate();
}

} // namespace Zantro::Varnel::VarnelResize
