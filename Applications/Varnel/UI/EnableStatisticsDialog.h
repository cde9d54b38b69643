#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

namespace Zantro::Varnel {

// Asks, in a small frameless dialog, to allow sending anonymous usage data.
class EnableStatisticsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EnableStatisticsDialog(QWidget* parent);
    ~EnableStatisticsDialog() override;

protected:
    // Escape declines, Return and Enter allow; other keys do nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QToolButton* closeButton_;
    QLabel* headLabel_;
    QToolButton* okButton_;
};

// Shows the dialog when it is due (consent off, at least 28 days since the first start and since
// the last showing, at most twice in all) and stores the answer.
void ShowEnableStatisticsDialogIfNeeded(QWidget* parent);

} // namespace Zantro::Varnel
