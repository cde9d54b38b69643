#pragma once

#include <QDialog>

#include <functional>

class QMenuBar;
class QTextBrowser;

namespace Zantro::Varnel {

// The user guide shipped with the program, shown in a window of its own at one topic.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);
    ~HelpWindow() override;

    // The topic is a link key of the help menus; an unknown one shows the guide's start.
    void ShowTopic(const QString& linkKey);
    QString CurrentTopic() const;

    // The one help window of parent, made on first use.
    static HelpWindow& Of(QWidget* parent);

private:
    QTextBrowser* browser_;
};

// Menu entries whose link key has no address: a help topic opens the shipped guide, any other
// entry is hidden, since it leads nowhere. Entries with an address are left to the link handler.
// Runs before the link handler sees the menus.
void RouteLinksWithoutAddress(QMenuBar* menus, const std::function<QString(const QString&)>& addressOf,
                              QWidget* helpParent);

} // namespace Zantro::Varnel
