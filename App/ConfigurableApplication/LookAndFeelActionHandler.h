#pragma once

#include <AppTools/AbstractHandler.h>

#include <QList>
#include <QPointer>

#include <memory>
#include <string>

class QAction;

namespace Zantro::App {

class ILookAndFeelManager;

// Switches the interface language or theme from actions tagged "localeName" or "themeName" with
// the name to switch to, and says when the language changed.
class LookAndFeelActionHandler : public AbstractHandler
{
    Q_OBJECT

public:
    explicit LookAndFeelActionHandler(std::shared_ptr<ILookAndFeelManager> manager, QObject* parent = nullptr);
    ~LookAndFeelActionHandler() override;

    QStringList tags() const override;
    bool handle(QObject* object) override;
    void update() override;

signals:
    void localeChanged(const std::string& locale);

private:
    void OnTriggered(QAction* action);

    std::shared_ptr<ILookAndFeelManager> manager_;
    QList<QPointer<QAction>> actions_;
};

} // namespace Zantro::App
