#pragma once

#include <Application/ApplicationExport.h>

#include <QObject>

#include <functional>

class QMenuBar;
class QWidget;

namespace Zantro::App {

// Wires the standard application-menu and Window-menu entries of a menu bar, found by object
// name: shortcuts for hide, hide others, preferences and quit; minimise and zoom act on the
// active window when the predicate allows it.
class APPLICATION_EXPORT MacMenuActionHandler : public QObject
{
    Q_OBJECT

public:
    MacMenuActionHandler(QMenuBar* menuBar, std::function<bool(QWidget*)> canManipulate);
    ~MacMenuActionHandler() override;

private slots:
    void onHideItself();
    void onHideOthers();
    void onMinimize();
    void onZoom();
    void onBringAllToFront();

private:
    virtual bool canManipulateWithWidget(QWidget* widget);

    std::function<bool(QWidget*)> canManipulate_;
};

} // namespace Zantro::App
