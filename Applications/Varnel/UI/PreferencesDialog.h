#pragma once

#include <QDialog>

#include <memory>

class QMenu;

namespace Zantro::Varnel {

enum PreferencesPage : int
{
    General = 0,
    Social = 1,
    Files = 2,
};

// The program's preferences: language, updates, statistics consent, extended logs, the last
// session and the temporary folder. Edits stay in the dialog until OK; the temporary folder is
// checked first, and only changed values are written and announced.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // languageMenu's actions carry locale codes as data; its matching entry is checked on a change.
    PreferencesDialog(QMenu* languageMenu, PreferencesPage page, QWidget* parent, Qt::WindowFlags flags);
    ~PreferencesDialog() override;

signals:
    void sendStatisticsChanged(bool enabled);
    void writeExtendedLogChanged();
    void tempDirPathChanged(const QString& last, const QString& current);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ValidateAndAccept();
    void ApplyChanges();
    void ChooseTempDir();

    struct Form;
    struct PreferencesState;
    std::unique_ptr<Form> form_;
    std::unique_ptr<PreferencesState> state_;
    QMenu* languageMenu_;
};

// Whether extended logs were switched on less than four hours ago.
bool IsWriteExtendedLogActive();

} // namespace Zantro::Varnel
