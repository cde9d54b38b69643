#pragma once

#include <Application/ApplicationExport.h>

#include <ZQtUtil/AlertBox.h>

#include <memory>
#include <string>

class QCheckBox;

namespace Zantro::App {

class ISettingsManager;

// A question box with "Don't show this again": a ticked answer is remembered under the box's
// confirmation id and given back at once by later boxes with that id and that button.
class APPLICATION_EXPORT ConfirmationAlertBox : public Util::AlertBox
{
    Q_OBJECT

public:
    ConfirmationAlertBox(std::shared_ptr<ISettingsManager> settings, AlertBox::Level level, const QString& title,
                         const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    QMessageBox::StandardButton Exec() override;

    QString GetConfirmationId() const;
    // Answers are remembered only for a box with an id.
    void SetConfirmationId(const QString& id);
    QString GetConfirmationText() const;
    void SetConfirmationText(const QString& text);
    bool IsDontConfirm() const;
    void SetDontConfirm(bool dontConfirm);
    bool RememberOnReject() const;
    void SetRememberOnReject(bool remember);
    QMessageBox::StandardButtons RememberOnly() const;
    void SetRememberOnly(QMessageBox::StandardButtons buttons);
    // Stores answer instead of the clicked button when the answer is remembered.
    void SetForceSaveAnswer(int answer);
    // Asks again next time.
    void Reset();

private:
    std::string GetSettingKey(const std::string& name) const;
    bool ReadDontConfirm() const;
    void WriteDontConfirm(bool dontConfirm);
    int ReadAnswer() const;
    void WriteAnswer(int answer);

    std::shared_ptr<ISettingsManager> settingsManager;
    QString confirmationId;
    QCheckBox* checkBox;
    bool rememberOnReject = false;
    QMessageBox::StandardButtons rememberOnly;
    bool forceSaveAnswer = false;
    int forcedAnswer = 0;
};

} // namespace Zantro::App
