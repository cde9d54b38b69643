#pragma once

#include <VarnelPresetsUtil/VarnelPresetsUtilExport.h>

#include <QDialog>
#include <QStringList>

namespace Ui {
class NewPresetDialog;
}

namespace Zantro::Varnel::VarnelPresets {

// The modal dialog in which the user names a new user preset or renames one. It refuses a name
// already in use (case-sensitive, after trimming) with an alert and stays open; an empty or
// unchanged name cannot be accepted. It never touches the model: the tool reads GetName after
// exec() returned Accepted.
class VARNELPRESETSUTIL_EXPORT NewPresetDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        Rename = 0,
        Create = 1,
    };

    static constexpr int MAX_NAME_LENGTH = 50;

    NewPresetDialog(const QStringList& existingNames, Mode mode, QWidget* parent = nullptr);
    ~NewPresetDialog() override;

    // The typed name without leading and trailing white space.
    QString GetName() const;
    // Pre-fills the name; it must change before it can be accepted.
    void SetName(const QString& name);

    void accept() override;

protected:
    // Return and Enter accept while the name can be accepted.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateState();

    Ui::NewPresetDialog* ui;
    QStringList existingNames_;
    QString initialName_;
};

} // namespace Zantro::Varnel::VarnelPresets
