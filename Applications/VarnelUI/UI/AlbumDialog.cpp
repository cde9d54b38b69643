/*
 * Builds the form for a new album and copies its fields into the caller's Album record when the
 * user presses Create. Impl::Build makes the widgets and layouts; the constructor then fills the
 * privacy list and connects the signals, so it has to run Build first. The Create button follows
 * the name field and is enabled only while that holds text. Cancel goes straight to reject and
 * never touches the record.
 */
#include "AlbumDialog.h"

#include <VarnelUtil/UI/Widgets/CustomSelectionTextEdit.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {

namespace {

using Albums = Social::Ability::Albums;

} // namespace

// The widget pointers do not own anything: the widgets are children of the dialog, and Qt deletes
// them with it.
struct AlbumDialog::Impl
{
    // Belongs to the caller. It must be non-null and stay alive until the dialog is accepted,
    // since Create writes through it.
    Albums::Album* album = nullptr;
    QLabel* labelCaption = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* privacyLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QComboBox* privacy = nullptr;
    QLabel* messageLabel = nullptr;
    CustomSelectionTextEdit* message = nullptr;
    QToolButton* cancelButton = nullptr;
    QToolButton* createButton = nullptr;

    // Creates the controls in the order in which Tab visits them: name, privacy, message, Cancel,
    // Create. Reordering the constructions changes the keyboard path even if the layout looks the
    // same.
    void Build(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("AlbumDialog"));
        dialog->resize(657, 583);
        dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        auto* verticalLayout2 = new QVBoxLayout(dialog);
        verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout2->setSpacing(0);
        verticalLayout2->setContentsMargins(12, 15, 12, 12);

        labelCaption = new QLabel(dialog);
        labelCaption->setObjectName(QStringLiteral("labelCaption"));
        labelCaption->setIndent(0);
        verticalLayout2->addWidget(labelCaption);

        // Labels go in row 0 and their fields in row 1, so name and privacy stand side by side,
        // each under its own label.
        auto* gridLayout2 = new QGridLayout;
        gridLayout2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout2->setHorizontalSpacing(20);
        gridLayout2->setVerticalSpacing(4);
        gridLayout2->setContentsMargins(0, 22, 0, 12);
        nameLabel = new QLabel(dialog);
        nameLabel->setObjectName(QStringLiteral("nameLabel"));
        gridLayout2->addWidget(nameLabel, 0, 0);
        privacyLabel = new QLabel(dialog);
        privacyLabel->setObjectName(QStringLiteral("privacyLabel"));
        gridLayout2->addWidget(privacyLabel, 0, 1);
        nameEdit = new QLineEdit(dialog);
        nameEdit->setObjectName(QStringLiteral("nameEdit"));
        // The line edit cuts longer input, pasted text included, so the name that Create reads is
        // at most 255 characters long.
        nameEdit->setMaxLength(MAX_NAME_LENGTH);
        nameEdit->setFrame(true);
        gridLayout2->addWidget(nameEdit, 1, 0);
        privacy = new QComboBox(dialog);
        privacy->setObjectName(QStringLiteral("privacy"));
        gridLayout2->addWidget(privacy, 1, 1);
        verticalLayout2->addLayout(gridLayout2);

        auto* verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(4);
        messageLabel = new QLabel(dialog);
        messageLabel->setObjectName(QStringLiteral("messageLabel"));
        verticalLayout->addWidget(messageLabel);
        message = new CustomSelectionTextEdit(dialog);
        message->setObjectName(QStringLiteral("message"));
        verticalLayout->addWidget(message);
        verticalLayout2->addLayout(verticalLayout);

        auto* horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(12);
        // A margin of -1 leaves that side at the layout's default; only the gap of 28 above the
        // buttons is set here.
        horizontalLayout->setContentsMargins(-1, 28, -1, -1);
        // The expanding spacer takes the spare width and pushes both buttons to the far end of the
        // row.
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        cancelButton = new QToolButton(dialog);
        cancelButton->setObjectName(QStringLiteral("cancelButton"));
        horizontalLayout->addWidget(cancelButton);
        createButton = new QToolButton(dialog);
        createButton->setObjectName(QStringLiteral("createButton"));
        // The name starts empty and textChanged fires only on a change, so the button has to be
        // disabled here to match.
        createButton->setEnabled(false);
        horizontalLayout->addWidget(createButton);
        verticalLayout2->addLayout(horizontalLayout);

        // Impl has no tr() of its own, so the translation context is named explicitly. It must
        // stay "AlbumDialog" for these texts to be found beside those the dialog translates with
        // tr().
        dialog->setWindowTitle(QCoreApplication::translate("AlbumDialog", "Dialog"));
        labelCaption->setText(QCoreApplication::translate("AlbumDialog", "Create new album"));
        privacyLabel->setText(QCoreApplication::translate("AlbumDialog", "Privacy:"));
        nameLabel->setText(QCoreApplication::translate("AlbumDialog", "Album name:"));
        nameEdit->setPlaceholderText(QCoreApplication::translate("AlbumDialog", "Input album name"));
        messageLabel->setText(QCoreApplication::translate("AlbumDialog", "Album message:"));
        message->setPlaceholderText(QCoreApplication::translate("AlbumDialog", "Input message text"));
        cancelButton->setText(QCoreApplication::translate("AlbumDialog", "Cancel"));
        createButton->setText(QCoreApplication::translate("AlbumDialog", "Create"));
    }
};

// CustomizeWindowHint turns off the default window decorations, which leaves the title and the
// close button.
AlbumDialog::AlbumDialog(Albums::Album* album, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      d(std::make_unique<Impl>())
{
    d->album = album;
    d->Build(this);
    // Each entry carries its enum value as item data. Create reads that data and not the index, so
    // entries can be reordered or translated without changing what is stored.
    d->privacy->addItem(QIcon(), tr("Privacy All"), QVariant::fromValue(Albums::All));
    d->privacy->addItem(QIcon(), tr("Privacy Friends"), QVariant::fromValue(Albums::Friends));
    d->privacy->addItem(QIcon(), tr("Privacy Me"), QVariant::fromValue(Albums::Me));
    d->privacy->setCurrentIndex(0);
    // Typing the first character enables Create and deleting the last one disables it again, so
    // Create does not run from its button with an empty name.
    connect(d->nameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { d->createButton->setEnabled(!text.isEmpty()); });
    connect(d->createButton, &QToolButton::clicked, this, &AlbumDialog::Create);
    connect(d->cancelButton, &QToolButton::clicked, this, &QDialog::reject);
}

AlbumDialog::~AlbumDialog() = default;

// Fills the record before accept(), because accept() ends the dialog and the caller may read the
// album as soon as it does.
void AlbumDialog::Create()
{
    d->album->name = d->nameEdit->text();
    d->album->description = d->message->toPlainText();
    const QVariant data = d->privacy->currentData();
    // Starts from Me, so an entry without usable data, or no selection at all, gives the album the
    // Me setting and not a wider one.
    Albums::Privacy privacy = Albums::Me;
    if (data.canConvert<Albums::Privacy>())
        privacy = data.value<Albums::Privacy>();
    d->album->privacy = privacy;
    accept();
}

} // namespace Zantro::Varnel
