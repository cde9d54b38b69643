#include "DemoModeController.h"

#include "DemoConfigParser.h"
#include "DemoWidget.h"

#include <VarnelUI/UI/Constants.h>

#include <VarnelUtil/UI/RectItemWidget.h>
#include <VarnelUtil/UI/WindowDimmerFrame.h>
#include <VarnelUtil/Workspace/IObjectsConnectorID.h>

#include <ConfStore/BaseConfig.h>
#include <EffectParams/SettingsEffectAutoEnhance.h>
#include <Interfaces/IWorkspaceController.h>
#include <PictureCore/EffectSettingsImpl.h>
#include <PictureCore/EffectsSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <QtPixmapUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPixmap>
#include <QPointer>
#include <QShortcut>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <vector>

namespace Zantro::Varnel {

namespace {

using VarnelUI::Constants;

WindowDimmerFrame::ColorsConfig DimmerColors()
{
    return {Constants::DEMO_DIMMER_COLOR_FIRST, Constants::DEMO_DIMMER_COLOR_SECOND, Constants::DEMO_DIMMER_COLOR_THIRD,
            1};
}

} // namespace

struct DemoModeController::Impl
{
    std::size_t index = 0;
    std::vector<DemoItem> items;
    QPointer<QWidget> window;
    QPointer<QWidget> view;
    // Read by the dimmer on every paint, so it lives as long as the dimmer.
    WindowDimmerFrame::WidgetsConfig widgets;
    bool autoEnhancePending = true;
    QPointer<DemoWidget> tip;
    QPointer<WindowDimmerFrame> dimmer;
    bool ended = false;
    // The button whose click ends the current step, and whether the tour itself is clicking.
    QPointer<QAbstractButton> finishButton;
    QMetaObject::Connection finishConnection;
    bool clicking = false;

    QWidget* Find(const QString& name) const
    {
        return window && !name.isEmpty() ? window->findChild<QWidget*>(name) : nullptr;
    }
};

DemoModeController::DemoModeController(QWidget* view, QWidget* window, const QString& demoImagePath)
    : d(std::make_unique<Impl>())
{
    DemoConfigParser parser;
    ConfStore::BaseConfig().Parse(parser, Constants::DEMO_CONFIG_MODULE_NAME, Constants::DEMO_CONFIG_FILE_NAME, true);
    d->items = parser.Items();
    d->window = window;
    d->view = view;

    d->tip = new DemoWidget(int(d->items.size()), window);
    connect(d->tip, &DemoWidget::finishStep, this, &DemoModeController::OnFinishAction);
    d->widgets.content = d->tip;
    d->dimmer = new WindowDimmerFrame(window, DimmerColors(), d->widgets);
    d->dimmer->installEventFilter(this);

    Util::ObjectsConnector::RegisterEmitter(Workspace::IObjectsConnectorID::OPEN_FILE_IMAGE_DROP, this,
                                            &DemoModeController::openImage, false);
    QFile image(demoImagePath);
    if (image.open(QIODevice::ReadOnly))
        emit openImage(PictureUtil::ImageUtils::LoadPixmap(image.readAll()));

    if (d->items.empty())
        EndTour();
    else
        ShowStep();
}

DemoModeController::~DemoModeController()
{
    // The dimmer reads the rectangles while it lives; it goes first.
    delete d->dimmer.data();
}

void DemoModeController::OnFinishAction(bool continueDemoMode, bool goForward)
{
    if (d->ended || d->index >= d->items.size())
        return;
    ClickButton(d->items[d->index].finishClick);
    if (!continueDemoMode)
        return AnnounceEnd(d->index + 1 != d->items.size());
    if (goForward && d->index + 1 < d->items.size())
        ++d->index;
    else if (!goForward && d->index > 0)
        --d->index;
    ShowStep();
}

void DemoModeController::ShowStep()
{
    ApplyAutoEnhanceOnce();
    const DemoItem item = d->items[d->index];
    d->tip->SetStep(int(d->index) + 1, item.showGif, item.margins);
    QWidget* anchor = d->Find(item.anchorTo);
    QWidget* highlight = d->Find(item.highlight);
    // A step that cannot point anywhere would leave the window dark and the tip out of reach.
    if (!anchor || !highlight) {
        LOG(ERROR) << "The training step " << d->index + 1 << " names no widget \""
                   << (anchor ? item.highlight : item.anchorTo).toStdString() << "\"; the training ends";
        return EndTour();
    }
    d->tip->SetAnchorWidget(anchor);
    d->tip->UpdatePositionSettings({item.anchorToPosition, item.tipPosition});
    d->widgets.uncoveredItems.clear();
    d->widgets.highlightedItems.clear();
    d->widgets.uncoveredItems.push_back(std::make_unique<RectItemWidget>(d->view));
    d->widgets.highlightedItems.push_back(std::make_unique<RectItemWidget>(highlight));
    WatchFinishButton(item.finishClick);
    if (!item.startClick.isEmpty()) {
        ClickButton(item.startClick);
        QCoreApplication::processEvents();
    }
    if (!d->tip || !d->dimmer)
        return;
    d->tip->hide();
    d->dimmer->repaint();
    d->tip->show();
}

void DemoModeController::ApplyAutoEnhanceOnce()
{
    if (d->index != 1 || !d->autoEnhancePending)
        return;
    d->autoEnhancePending = false;
    try {
        PictureCore::EffectsSettings settings(
            PictureCore::EffectSettingsImpl<Proc::SettingsEffectAutoEnhance,
                                            PictureCore::AutoEnhanceSettings>::Create());
        settings.SetWaitApply(true);
        settings.SetPackageName(PictureCore::IPictureCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE);
        GetWorkspaceController(true)->GetVarnelDrawer()->ApplyEffectsSettings(settings, {});
    } catch (...) {
        // Runs from the tip's buttons: the tour goes on without the enhancement.
        LOG(WARNING) << "Training: automatic enhancement failed: " << boost::current_exception_diagnostic_information();
    }
}

void DemoModeController::EndTour()
{
    delete d->dimmer.data();
    d->widgets.uncoveredItems.clear();
    d->widgets.highlightedItems.clear();
    if (d->ended)
        return;
    d->ended = true;
    // Queued: the window connects to the signal only after the controller is built.
    QMetaObject::invokeMethod(
        this, [this] { emit deactivateDemoMode(true); }, Qt::QueuedConnection);
}

void DemoModeController::AnnounceEnd(bool skipped)
{
    // The window shows its closing dialog while this controller still lives: the shade and the
    // tip leave the screen first.
    if (d->tip)
        d->tip->hide();
    if (d->dimmer)
        d->dimmer->hide();
    emit deactivateDemoMode(skipped);
}

void DemoModeController::ClickButton(const QString& name) const
{
    if (name.isEmpty() || !d->window)
        return;
    if (auto* button = d->window->findChild<QAbstractButton*>(name)) {
        d->clicking = true;
        button->click();
        d->clicking = false;
    }
}

void DemoModeController::WatchFinishButton(const QString& name)
{
    disconnect(d->finishConnection);
    d->finishButton = name.isEmpty() || !d->window ? nullptr : d->window->findChild<QAbstractButton*>(name);
    if (d->finishButton)
        d->finishConnection =
            connect(d->finishButton, &QAbstractButton::clicked, this, &DemoModeController::OnFinishButtonClicked);
}

void DemoModeController::OnFinishButtonClicked()
{
    if (d->clicking || d->ended)
        return;
    // Queued: the button finishes its own click before the next step clicks other buttons.
    const std::size_t step = d->index;
    QMetaObject::invokeMethod(
        this,
        [this, step] {
            if (d->ended || d->index != step)
                return;
            if (d->index + 1 == d->items.size())
                return AnnounceEnd(false);
            ++d->index;
            ShowStep();
        },
        Qt::QueuedConnection);
}

bool DemoModeController::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the dimmer's guarded pointer is read only for a key press, never while the
    // dimmer, half destroyed, announces its end.
    if (event->type() != QEvent::KeyPress || watched != d->dimmer || !d->finishButton ||
        !d->finishButton->isEnabled() || !d->finishButton->isVisible())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(key->key() | int(modifiers));
    // The hotkey handler binds a button's hotkeys as shortcuts that are its children.
    for (const QShortcut* shortcut : d->finishButton->findChildren<QShortcut*>()) {
        if (shortcut->isEnabled() && shortcut->key() == pressed) {
            d->finishButton->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Zantro::Varnel
