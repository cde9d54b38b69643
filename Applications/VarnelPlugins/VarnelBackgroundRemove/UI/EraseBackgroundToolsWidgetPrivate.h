#pragma once

// The panel's form and record, shared by its two sources.
#include "EraseBackgroundToolsWidget.h"
#include "ui_EraseBackgroundToolsWidget.h"

#include <VarnelBackgroundRemove/Constants.h>

#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/Utils/LongOperation.h>
#include <VarnelUtil/Utils/SlotFailure.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <QButtonGroup>
#include <QPointer>

namespace Zantro::Varnel::VarnelBackgroundRemove {

constexpr int PAGE_SELECT = 0;
constexpr int PAGE_EDGES = 1;
constexpr int PAGE_BACKGROUND = 2;

struct EraseBackgroundToolsWidget::Ui : ::Ui::EraseBackgroundToolsWidget
{};

struct EraseBackgroundToolsWidget::Private
{
    explicit Private(EraseBackgroundToolsWidget* owner) : registration(owner) {}

    QPointer<ToolActivator> dragImageActivator;
    QPointer<ToolActivator> magneticLassoActivator;
    QPointer<QAbstractButton> lastSelectButton;
    QPointer<QAbstractButton> lastEdgeButton;
    QPointer<QAbstractButton> lastLassoButton;
    QButtonGroup backgroundButtons;
    bool isImageMode = false;
    Color color = UNSET_PAD_COLOR;
    // UNSET_PAD_COLOR is also a colour the picker can give: this tells whether one was chosen.
    bool colorChosen = false;
    QString file;
    int imageType = 0;
    bool isForegroundScaleCorrected = false;
    bool userStepChange = true;
    int prevStep = 0;
    bool effectPainting = false;
    QPointer<QAction> guideAction;
    bool autoSegmentationRunning = false;
    // Another picture's events must not reach this panel, nor any reach a destroyed one.
    WorkspaceEventRegistration registration;
    PictureCore::IStatisticsEventHandler* controllerStatistics = nullptr;
};

template <class Work>
void EraseBackgroundToolsWidget::Guarded(const char* what, Work&& work)
{
    try {
        work();
    } catch (const LongOperationCancelled&) {
        // The user stopped it: the photo is as it was.
    } catch (...) {
        emit throwEvent(CurrentFailure(what));
    }
}

} // namespace Zantro::Varnel::VarnelBackgroundRemove
