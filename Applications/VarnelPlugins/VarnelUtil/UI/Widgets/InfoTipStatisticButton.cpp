/*
 * Ties one QAction to both the button and the help menu, so a click and a menu choice run the same
 * code: announce, show the tip, report the use. Setup creates the action; until then there is
 * nothing to trigger or offer. After that the button's visibility and enabled changes are passed
 * on for the menu, which is reached only through the addAction and removeAction signals.
 */
#include <VarnelUtil/UI/Widgets/InfoTipStatisticButton.h>

#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/PropertyConstants.h>

#include <PictureCore/IStatisticsEventHandler.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QAction>
#include <QEvent>

#include <limits>

namespace Zantro::Varnel {

InfoTipStatisticButton::InfoTipStatisticButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    SetDefaultToolTip();
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::TRACK_ONCE_EVENT_STRING, this,
                                            &InfoTipStatisticButton::trackOnceEventString, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::ADD_HELP_ACTION, this,
                                            &InfoTipStatisticButton::addAction, false);
    Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REMOVE_HELP_ACTION, this,
                                            &InfoTipStatisticButton::removeAction, false);
}

InfoTipStatisticButton::~InfoTipStatisticButton() = default;

void InfoTipStatisticButton::Setup(QPointer<InfoTipWidget> tip, bool addToMenu, const std::string& name)
{
    if (!tip)
        return;
    toolName = name;
    disconnect(clickConnection);
    // Withdrawn before the deletion, while the pointer can still identify the menu entry.
    emit removeAction(action);
    delete action;

    action = new QAction(tr("Infotip for the current tool"), this);
    // The action is the context object, so deleting it in a later Setup also drops this
    // connection. The tip is held weakly and may be gone by the click; toolName is read then too,
    // so SetStatisticToolName takes effect without a new Setup.
    connect(action, &QAction::triggered, action, [this, tip] {
        if (!tip)
            return;
        emit tryShowInfoTip();
        tip->show(false);
        emit trackOnceEventString(PictureCore::IStatisticsEventHandler::NAME_HINT_CLICK,
                                  {{PictureCore::IStatisticsEventHandler::KEY_HINT_NAME, toolName}});
    });
    clickConnection = connect(this, &QPushButton::clicked, action, &QAction::trigger);

    addToHelpMenu = addToMenu;
    if (addToHelpMenu) {
        action->setProperty(PropertyConstants::DYNAMIC_MENU_ACTION_PRIORITY, std::numeric_limits<int>::max());
        // A button already on screen gets no Show event now that would add the action.
        if (isVisible())
            emit addAction(action);
    }
}

void InfoTipStatisticButton::SetStatisticToolName(const std::string& name)
{
    toolName = name;
}

bool InfoTipStatisticButton::event(QEvent* e)
{
    if (addToHelpMenu && action) {
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::Hide:
            // Visibility is asked rather than the event type: minimising the window sends a Hide
            // but leaves isVisible true, so the action stays offered.
            if (isVisible())
                emit addAction(action);
            else
                emit removeAction(action);
            action->setEnabled(isEnabled());
            break;
        case QEvent::EnabledChange:
            action->setEnabled(isEnabled());
            break;
        default:
            break;
        }
    }
    return QPushButton::event(e);
}

void InfoTipStatisticButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    if (e->type() != QEvent::LanguageChange)
        return;
    if (action)
        action->setText(tr("Infotip for the current tool"));
    SetDefaultToolTip();
}

void InfoTipStatisticButton::SetDefaultToolTip()
{
    // The button shows only the info sign: its tip is also its name to a reader. A tip its owner
    // gave it stays.
    if (!toolTip().isEmpty() && toolTip() != defaultToolTip)
        return;
    // Remembered so that after a language change the old default is recognised and replaced,
    // unlike an owner's tip.
    defaultToolTip = tr("Show tip");
    setToolTip(defaultToolTip);
}

} // namespace Zantro::Varnel
