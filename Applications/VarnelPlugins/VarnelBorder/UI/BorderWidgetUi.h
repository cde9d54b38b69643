/*
 * Builds the border panel's form in code and holds the state its methods share. The form is a
 * stack with the border list at index 0 and the settings page at index 1, and other methods switch
 * pages by these numbers. Build has to run before any form pointer is used; it ends with
 * Retranslate, which can later be run alone to renew the texts. The settings page starts with an
 * empty layout that CreateControls fills for the chosen border, noting each widget and line in
 * controlWidgets so that they can be deleted for the next one.
 */
#pragma once

#include "BorderWidget.h"

#include <VarnelBorder/Models/BorderPreview.h>
#include <VarnelBorder/Models/ModelBorder.h>

#include <VarnelUtil/UI/ToolActivator.h>
#include <VarnelUtil/UI/Widgets/IWidgetNameAccessible.h>
#include <VarnelUtil/Workspace/WorkspaceEventRegistration.h>

#include <PictureCore/ShapeInfo.h>

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelBorder {

// One control of the settings page and the separator lines made for it.
struct ControlWidgets
{
    // Null when no factory fits the control's name. The record does not own the widget: copying or
    // dropping it deletes nothing, and CreateControls deletes the widget itself before clearing
    // the map.
    IWidgetNameAccessible* widget = nullptr;
    // Holds none, one or two lines, kept so that they go together with their control.
    std::vector<QFrame*> lines;
};

class BorderDelegate;

// The panel's own state.
struct BorderWidget::Impl
{
    // As the last member, registration is built after the rest of the state and destroyed before
    // it.
    explicit Impl(BorderWidget* owner) : registration(owner) {}

    std::unique_ptr<BorderPreview> preview = std::make_unique<BorderPreview>();
    // A QPointer turns null when its object is destroyed, so this and the model can be tested
    // before use.
    QPointer<ToolActivator> activator;
    QPointer<ModelBorder> model;
    BorderDelegate* delegate = nullptr;
    // The border as it was when the settings page was opened; empty until then, so users check
    // GetImpl first.
    PictureCore::ShapeInfo settingsSnapshot;
    // Keyed by control name. The map sorts by name, while the order on the page comes from the
    // layout.
    std::map<std::string, ControlWidgets> controlWidgets;
    // The border the present controls were made for, which lets CreateControls skip a needless
    // rebuild.
    std::string controlsItemName;
    // The previous image's events must not reach the panel any more.
    WorkspaceEventRegistration registration;
};

// The panel's form: the list page and the settings page in a stack.
struct BorderWidget::Ui
{
    // These pointers are null until Build has run. The widgets belong to their Qt parents, so Ui
    // deletes nothing.
    QStackedWidget* stackedWidget = nullptr;
    QListView* listView = nullptr;
    QFrame* returnFrame = nullptr;
    QToolButton* btnBack = nullptr;
    QLabel* lblSettings = nullptr;
    QVBoxLayout* verticalLayoutSettings = nullptr;
    QToolButton* btnOk = nullptr;
    QToolButton* btnCancel = nullptr;

    // To be called once, on a panel that has no layout yet, because the outer layout installs
    // itself on it.
    void Build(QWidget* panel)
    {
        if (panel->objectName().isEmpty())
            panel->setObjectName(QStringLiteral("BorderWidget"));
        panel->resize(963, 1255);
        auto* outer = new QVBoxLayout(panel);
        outer->setObjectName(QStringLiteral("verticalLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        stackedWidget = new QStackedWidget(panel);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

        // Made without a parent; the stack takes ownership when the page is added.
        auto* pageListView = new QWidget();
        pageListView->setObjectName(QStringLiteral("pageListView"));
        auto* listLayout = new QVBoxLayout(pageListView);
        listLayout->setObjectName(QStringLiteral("verticalLayout"));
        listLayout->setSpacing(12);
        listLayout->setContentsMargins(12, 12, 12, 12);
        listView = new QListView(pageListView);
        listView->setObjectName(QStringLiteral("listView"));
        listView->setFrameShape(QFrame::NoFrame);
        listView->setFrameShadow(QFrame::Plain);
        listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        listView->setSpacing(0);
        listLayout->addWidget(listView);
        // The order of the addWidget calls sets the page numbers: the list becomes 0 and the
        // settings page below becomes 1.
        stackedWidget->addWidget(pageListView);

        auto* pageSettings = new QWidget();
        pageSettings->setObjectName(QStringLiteral("pageSettings"));
        auto* settingsLayout = new QVBoxLayout(pageSettings);
        settingsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        settingsLayout->setSpacing(12);
        settingsLayout->setContentsMargins(0, 0, 0, 0);
        returnFrame = new QFrame(pageSettings);
        returnFrame->setObjectName(QStringLiteral("returnFrame"));
        auto* top = new QHBoxLayout(returnFrame);
        top->setObjectName(QStringLiteral("horizontalLayoutTop"));
        top->setSpacing(0);
        top->setContentsMargins(13, 13, 13, 13);
        btnBack = new QToolButton(returnFrame);
        btnBack->setObjectName(QStringLiteral("btnBack"));
        top->addWidget(btnBack, 0, Qt::AlignVCenter);
        lblSettings = new QLabel(returnFrame);
        lblSettings->setObjectName(QStringLiteral("lblSettings"));
        top->addWidget(lblSettings, 0, Qt::AlignHCenter);
        settingsLayout->addWidget(returnFrame);
        // Has no parent until addLayout places it between the header and the closing line.
        // Controls added later then become children of the settings page, whatever parent they
        // were created with.
        verticalLayoutSettings = new QVBoxLayout();
        verticalLayoutSettings->setObjectName(QStringLiteral("verticalLayoutSettings"));
        verticalLayoutSettings->setSpacing(12);
        // The space above and below the controls follows the current style rather than a fixed
        // number.
        const int margin = panel->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
        verticalLayoutSettings->setContentsMargins(0, margin, 12, margin);
        settingsLayout->addLayout(verticalLayoutSettings);
        auto* line = new QFrame(pageSettings);
        line->setObjectName(QStringLiteral("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        settingsLayout->addWidget(line);
        auto* okCancel = new QHBoxLayout();
        okCancel->setObjectName(QStringLiteral("horizontalLayoutOkCancel"));
        btnOk = new QToolButton(pageSettings);
        btnOk->setObjectName(QStringLiteral("btnOk"));
        // QToolButton declares no such property, so this creates a dynamic one that style sheets
        // or other code can read.
        btnOk->setProperty("manageTag", QStringLiteral("reset"));
        okCancel->addWidget(btnOk);
        btnCancel = new QToolButton(pageSettings);
        btnCancel->setObjectName(QStringLiteral("btnCancel"));
        btnCancel->setProperty("manageTag", QStringLiteral("reset"));
        okCancel->addWidget(btnCancel);
        settingsLayout->addLayout(okCancel);
        // The spacer takes up the spare height, which keeps the controls and buttons together at
        // the top of the page.
        settingsLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        stackedWidget->addWidget(pageSettings);

        outer->addWidget(stackedWidget);
        // Must follow the creation of the buttons and the label, since Retranslate uses their
        // pointers unchecked.
        Retranslate(panel);
        stackedWidget->setCurrentIndex(0);
    }

    // Texts are looked up under the plain context "BorderWidget". The tr() calls in the panel's
    // own methods use the class name with its namespaces, so the captions of the controls belong
    // to a different translation context.
    void Retranslate(QWidget* panel)
    {
        panel->setToolTip(QString());
        btnBack->setText(QCoreApplication::translate("BorderWidget", "<-"));
        btnBack->setToolTip(QCoreApplication::translate("BorderWidget", "Back"));
        lblSettings->setText(QCoreApplication::translate("BorderWidget", "Settings"));
        btnOk->setText(QCoreApplication::translate("BorderWidget", "Ok"));
        btnOk->setToolTip(QCoreApplication::translate("BorderWidget", "Ok"));
        btnCancel->setText(QCoreApplication::translate("BorderWidget", "Cancel"));
        btnCancel->setToolTip(QCoreApplication::translate("BorderWidget", "Cancel"));
    }
};

} // namespace Zantro::Varnel::VarnelBorder
