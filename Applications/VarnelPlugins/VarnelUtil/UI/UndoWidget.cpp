/*
 * Offers an undo and a redo button, each paired with an action, on top of an undo engine.
 * Triggering an action animates a click on its button, so actions and mouse clicks end in the same
 * slots. Button and action are enabled together from the engine's answers when an engine is set or
 * an undo event arrives, while temporary frame and foreground events switch redo off. Without an
 * engine a click only sends the signals.
 */
#include "UndoWidget.h"

#include <VarnelUtil/DrawingTools/Constants/HotkeyConstants.h>
#include <VarnelUtil/UI/Hotkey/HotkeyManager.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IWorkspaceWindow.h>

#include <PictureCore/IPictureCoreUndoBase.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace Zantro::Varnel {

UndoWidget::UndoWidget(QWidget* parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), undoButton_(new QToolButton(this)), redoButton_(new QToolButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UndoWidget"));
    resize(112, 34);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    undoButton_->setObjectName(QStringLiteral("undoButton"));
    redoButton_->setObjectName(QStringLiteral("redoButton"));
    layout->addWidget(undoButton_);
    layout->addWidget(redoButton_);

    undoAction_ = CreateAction(undoButton_, QStringLiteral("undo"), QStringLiteral("MenuActionUndo"));
    redoAction_ = CreateAction(redoButton_, QStringLiteral("redo"), QStringLiteral("MenuActionRedo"));
    // No engine is set yet, so there is nothing the actions could undo or redo.
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);

    connect(undoButton_, &QToolButton::clicked, this, &UndoWidget::OnUndoButtonClicked);
    connect(redoButton_, &QToolButton::clicked, this, &UndoWidget::OnRedoButtonClicked);

    // The two signals are registered as emitters under their ids, and OnRedoDisable as the
    // receiver for requests to block redo.
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::CORE_DRAWER_LOCK, this,
                                            &UndoWidget::setCoreDrawerLock, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SET_WORKSPACE_FOCUS, this,
                                            &UndoWidget::setWorkspaceFocus, false);
    Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::DISABLE_REDO, this,
                                             &UndoWidget::OnRedoDisable, false);

    // Has to follow CreateAction, which puts the hotkey tag and context on both actions.
    ParseHotkeyActions({undoAction_.data(), redoAction_.data()}, this);
    retranslate();
}

UndoWidget::~UndoWidget() = default;

// The action belongs to this widget and is also added to its action list. The tags are dynamic
// properties, set under names taken from the hotkey constants.
QAction* UndoWidget::CreateAction(QAbstractButton* button, const QString& hotkeyTag, const QString& objectName)
{
    auto* action = new QAction(this);
    action->setObjectName(objectName);
    addAction(action);
    action->setProperty(HotkeyConstants::HOTKEY_TAG_PROPERTY.toLatin1().constData(), hotkeyTag);
    action->setProperty(HotkeyConstants::HOTKEY_CONTEXT_TAG_PROPERTY.toLatin1().constData(),
                        HotkeyConstants::CONTEXT_APPLICATION);
    // The button shows as pressed for 100 ms and only then emits clicked. A disabled button
    // ignores the call, so its state must match the action's.
    connect(action, &QAction::triggered, button, [button] { button->animateClick(100); });
    return action;
}

void UndoWidget::SetUndoEngine(boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> engine)
{
    undoEngine_ = std::move(engine);
    UpdateState();
}

void UndoWidget::SetWorkspaceWindow(IWorkspaceWindow* window)
{
    if (!window)
        return;
    // The window is handed the very action objects that this widget enables, disables and renames.
    window->AddAction(MenuActionUndo, undoAction_.data());
    window->AddAction(MenuActionRedo, redoAction_.data());
}

void UndoWidget::OnUndoButtonClicked()
{
    // The lock is requested before the focus change and lasts until the function is left, after
    // Undo.
    emit setCoreDrawerLock(true);
    // The lock is released however the undo ends.
    struct Unlock
    {
        UndoWidget* widget;
        ~Unlock() { emit widget->setCoreDrawerLock(false); }
    } unlock{this};
    emit setWorkspaceFocus(true);
    // Asked again although the button was enabled: after an action the click comes 100 ms later,
    // and the engine may have changed by then.
    if (undoEngine_ && undoEngine_->CanUndo())
        undoEngine_->Undo();
}

void UndoWidget::OnRedoButtonClicked()
{
    emit setWorkspaceFocus(true);
    if (undoEngine_ && undoEngine_->CanRedo())
        undoEngine_->Redo();
}

// Lifting the block does not simply enable redo but asks the engine, so with nothing to redo the
// button stays disabled.
void UndoWidget::OnRedoDisable(bool isDisable)
{
    if (isDisable)
        DisableRedo();
    else
        UpdateStateRedo();
}

void UndoWidget::HandleUndoInternal(const DrawerEventUndo&)
{
    UpdateState();
}

void UndoWidget::HandleFrameTemporaryInternal(const DrawerEventFrameTemporary&)
{
    DisableRedo();
}

void UndoWidget::HandleForegroundInternal(const DrawerEventForeground&)
{
    DisableRedo();
}

void UndoWidget::UpdateState()
{
    UpdateStateUndo();
    UpdateStateRedo();
}

// Without an engine the button and action keep the state they had.
void UndoWidget::UpdateStateUndo()
{
    if (!undoEngine_)
        return;
    const bool can = undoEngine_->CanUndo();
    undoButton_->setEnabled(can);
    if (undoAction_)
        undoAction_->setEnabled(can);
}

void UndoWidget::UpdateStateRedo()
{
    if (!undoEngine_)
        return;
    const bool can = undoEngine_->CanRedo();
    redoButton_->setEnabled(can);
    if (redoAction_)
        redoAction_->setEnabled(can);
}

// Switches redo off without asking the engine. It lasts until UpdateStateRedo runs again, through
// an undo event, a new engine or OnRedoDisable(false).
void UndoWidget::DisableRedo()
{
    redoButton_->setEnabled(false);
    if (redoAction_)
        redoAction_->setEnabled(false);
}

void UndoWidget::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so the texts follow a
    // language change at run time.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// The source strings are the lookup keys of the translations; altering one, even its line break,
// loses the translated text. The constructor calls this too, after both actions exist.
void UndoWidget::retranslate()
{
    setWindowTitle(QString());
    undoButton_->setToolTip(tr("Undo changes"));
    // The letter after the line break is the Cyrillic es, as the translations expect.
    undoButton_->setText(tr("Undo \n\u0441hanges"));
    redoButton_->setToolTip(tr("Redo changes"));
    redoButton_->setText(tr("Redo \n\u0441hanges"));
    if (undoAction_)
        undoAction_->setText(tr("Undo changes"));
    if (redoAction_)
        redoAction_->setText(tr("Redo changes"));
}

} // namespace Zantro::Varnel
