/*
 * Collects one preset name and validates it in two stages. While the user types, UpdateState
 * enables the save button only for a non-empty, changed name; on accept, the name is compared with
 * the list copied at construction. Both stages read the name through GetName, so they judge the
 * same trimmed text.
 */
#include "NewPresetDialog.h"

#include "ui_NewPresetDialog.h"

#include <VarnelUtil/Utils/QtDialogs.h>

#include <ZQtUtil/AlertBox.h>

#include <QKeyEvent>

namespace Zantro::Varnel::VarnelPresets {

NewPresetDialog::NewPresetDialog(const QStringList& existingNames, Mode mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::NewPresetDialog), existingNames_(existingNames)
{
    ui->setupUi(this);
    ui->lineEdit->setMaxLength(MAX_NAME_LENGTH);
    ui->captionLabel->setText(mode == Create ? tr("Create new preset") : tr("Rename preset"));
    connect(ui->lineEdit, &QLineEdit::textChanged, this, [this] { UpdateState(); });
    // The style must be applied before sizeHint is asked, or the fixed size would be measured from
    // unstyled contents.
    ensurePolished();
    // At least what the themed contents ask for: the name field keeps its full height.
    setFixedSize(size().expandedTo(sizeHint()));
}

NewPresetDialog::~NewPresetDialog()
{
    delete ui;
}

QString NewPresetDialog::GetName() const
{
    return ui->lineEdit->text().trimmed();
}

void NewPresetDialog::SetName(const QString& name)
{
    // Set before the text, because setText emits textChanged and UpdateState then compares against
    // this name.
    initialName_ = name;
    ui->lineEdit->setText(name);
    // Needed as well as the signal: setText emits nothing when the text stays the same.
    UpdateState();
}

void NewPresetDialog::UpdateState()
{
    const QString name = GetName();
    // Compares the trimmed name, so turning "Mine" into "Mine " does not count as a change.
    ui->saveButton->setEnabled(!name.isEmpty() && name != initialName_);
}

void NewPresetDialog::accept()
{
    const QString name = GetName();
    if (!existingNames_.contains(name, Qt::CaseSensitive)) {
        QDialog::accept();
        return;
    }
    Util::AlertBox box(
        Util::AlertBox::Error, QString(),
        QCoreApplication::translate("NewPresetDialog", "Name \"%1\" already exists, choose another one.").arg(name),
        QMessageBox::Ok, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    StyleAlertBox(box, {}, QMessageBox::NoButton)();
}

void NewPresetDialog::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ui->saveButton->isEnabled())
        accept();
    QDialog::keyPressEvent(event);
}

} // namespace Zantro::Varnel::VarnelPresets
