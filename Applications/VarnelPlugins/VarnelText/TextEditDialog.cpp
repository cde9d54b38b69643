/*
 * Shows a frameless, modal text editor beside the text being edited. The constructor fills the
 * editor, connects its signals, reads the remembered position and then places the window, in that
 * order, because placing uses what LoadSettings found. While the user types, OnTextChanged sends
 * each version out through textChanged and decides whether OK can be pressed. Dragging with the
 * mouse moves the window, and releasing the button stores the position for the next time.
 */
#include "TextEditDialog.h"

#include "TextToolConstants.h"

#include <PictureUtilInt/SettingsNames.h>
#include <PrefsHub/ISettingsManager.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel::VarnelText {

namespace {

constexpr int GAP = 5;

} // namespace

// Tries the remembered position, then right of the anchor, left, above and below, and at last the
// centre of the parent, which is taken without a check. It works on plain rectangles only, so the
// caller passes in the screens and the index of the parent's screen. The flag in the result tells
// the caller to drop the stored position.
TextEditPlacement PlaceTextEditDialog(const QRect& frame, bool positionKnown, const QRect& anchor,
                                      const std::vector<QRect>& screens, int parentScreen, const QRect& parent)
{
    // The first screen that holds the top-left corner decides: it must be the parent's screen and
    // hold the whole rectangle. A window reaching over to a neighbouring screen therefore does not
    // fit, and with a parentScreen of -1 nothing does.
    auto fits = [&](const QRect& rect) {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (screens[i].contains(rect.topLeft()))
                return int(i) == parentScreen && screens[i].contains(rect);
        }
        return false;
    };
    // A remembered position is given up if the dialog would cover the text being edited.
    if (positionKnown && !frame.intersects(anchor) && fits(frame))
        return {frame.topLeft(), false};

    const int w = frame.width();
    const int h = frame.height();
    const QPoint centre = anchor.center();
    // QRect::right() is left + width - 1, so an anchor at x = 600 that is 200 wide puts the first
    // candidate at 799 + 5 = 804. The left and upper candidates also subtract the dialog's own
    // size to keep clear of the anchor.
    const QPoint candidates[] = {
        {anchor.right() + GAP, anchor.top()},
        {anchor.left() - w - GAP, anchor.top()},
        {centre.x() - w / 2, centre.y() - anchor.height() / 2 - h - GAP},
        {centre.x() - w / 2, centre.y() + anchor.height() / 2 + GAP},
    };
    for (const QPoint& candidate : candidates) {
        if (fits(QRect(candidate, frame.size())))
            return {candidate, true};
    }
    return {parent.topLeft() + QPoint(parent.width() / 2 - w / 2, parent.height() / 2 - h / 2), true};
}

// Builds the widgets and holds plain pointers to them. The dialog is their parent and deletes
// them, so this struct must not.
struct TextEditDialog::Form
{
    explicit Form(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName("TextEditDialog");
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->resize(400, 300);
        dialog->setModal(true);
        verticalLayout = new QVBoxLayout(dialog);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setSpacing(12);
        verticalLayout->setContentsMargins(12, 12, 12, 12);
        // Created without a parent; addLayout() below hands it over to the vertical layout.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(dialog);
        label->setObjectName("label");
        horizontalLayout->addWidget(label);
        closeButton = new QToolButton(dialog);
        closeButton->setObjectName("closeButton");
        horizontalLayout->addWidget(closeButton);
        verticalLayout->addLayout(horizontalLayout);
        inputPlainTextEdit = new QPlainTextEdit(dialog);
        inputPlainTextEdit->setObjectName("inputPlainTextEdit");
        // The Tab key does not reach the editor with this policy, so the dialog gives it the focus
        // in code.
        inputPlainTextEdit->setFocusPolicy(Qt::ClickFocus);
        inputPlainTextEdit->setFrameShape(QFrame::NoFrame);
        inputPlainTextEdit->setFrameShadow(QFrame::Plain);
        inputPlainTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        verticalLayout->addWidget(inputPlainTextEdit);
        okButton = new QToolButton(dialog);
        okButton->setObjectName("okButton");
        verticalLayout->addWidget(okButton, 0, Qt::AlignRight);
        // Has to follow the creation of the widgets whose texts it sets.
        Translate(dialog);
    }

    // Also called on a language change, so it sets texts only and leaves the user's input
    // untouched.
    void Translate(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("TextEditDialog", "Dialog"));
        label->setText(QCoreApplication::translate("TextEditDialog", "Input text"));
        closeButton->setText(QString());
        okButton->setText(QCoreApplication::translate("TextEditDialog", "OK"));
    }

    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* label;
    QToolButton* closeButton;
    QPlainTextEdit* inputPlainTextEdit;
    QToolButton* okButton;
};

struct TextEditDialog::Impl
{
    QString initialText;
    bool dragging = false;
    // The remembered position while placing; the last cursor position while dragging.
    QPoint point;
    QRect anchor;
    bool positionKnown = true;
};

TextEditDialog::TextEditDialog(const QString& text, const QRect& anchor, bool selectAll, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), form(std::make_unique<Form>(this)),
      d(std::make_unique<Impl>())
{
    d->initialText = text;
    d->anchor = anchor;
    // Nothing has been edited yet; OnTextChanged enables the button later.
    form->okButton->setEnabled(false);
    {
        const QSignalBlocker blocker(form->inputPlainTextEdit);
        form->inputPlainTextEdit->setPlainText(text);
    }
    activateWindow();
    form->inputPlainTextEdit->setFocus();
    if (selectAll)
        form->inputPlainTextEdit->selectAll();
    else
        form->inputPlainTextEdit->moveCursor(QTextCursor::End);
    connect(form->closeButton, &QToolButton::clicked, this, &QDialog::reject);
    connect(form->okButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(form->inputPlainTextEdit, &QPlainTextEdit::textChanged, this, &TextEditDialog::OnTextChanged);
    form->inputPlainTextEdit->document()->setDocumentMargin(8);
    LoadSettings();
    Place();
}

TextEditDialog::~TextEditDialog() = default;

std::string TextEditDialog::Key(const std::string& name) const
{
    return PictureUtil::Settings::Name(name, IRestorable::VALUE, className(this));
}

void TextEditDialog::LoadSettings()
{
    // The X key alone stands for the whole position, which is why Place() forgets it by removing
    // just that key. If only Y is missing, the default of 0 is used.
    if (!settingsManager || !settingsManager->Contains(Key(PositionXKey))) {
        d->positionKnown = false;
        return;
    }
    d->point = QPoint(settingsManager->GetInt(Key(PositionXKey), d->point.x()),
                      settingsManager->GetInt(Key(PositionYKey), d->point.y()));
    move(d->point);
}

void TextEditDialog::SaveSettings() const
{
    if (!settingsManager)
        return;
    settingsManager->SetInt(Key(PositionXKey), pos().x());
    settingsManager->SetInt(Key(PositionYKey), pos().y());
}

void TextEditDialog::OnTextChanged()
{
    const QString text = form->inputPlainTextEdit->toPlainText();
    // An emptied editor reports the initial text, so listeners are not sent an empty string unless
    // the dialog was opened with one.
    emit textChanged(text.isEmpty() ? d->initialText : text);
    // OK needs text that is neither empty nor the same as at the start, so typing a change and
    // undoing it disables the button again.
    form->okButton->setEnabled(!text.isEmpty() && text != d->initialText);
}

void TextEditDialog::Place()
{
    // The size must be settled first, since the placement below tests the frame's real extent
    // against the screens.
    adjustSize();
    updateGeometry();
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->geometry());
    const QWidget* parent = parentWidget();
    const QScreen* parentScreen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The index refers to the same screen order as the rectangles collected above; it is -1 if the
    // screen is not in the list.
    const int parentIndex = int(QGuiApplication::screens().indexOf(const_cast<QScreen*>(parentScreen)));
    // The parent's corner is mapped to global coordinates because the anchor, the screens and
    // move() are compared in them.
    const QRect parentRect =
        parent ? QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size()) : parentScreen->geometry();
    const TextEditPlacement placement = PlaceTextEditDialog(QRect(d->point, frameGeometry().size()), d->positionKnown,
                                                            d->anchor, screens, parentIndex, parentRect);
    // Otherwise the next dialog would start from the position that has just been rejected.
    if (placement.forgetRemembered && settingsManager)
        settingsManager->Remove(Key(PositionXKey));
    d->point = placement.position;
    move(d->point);
}

void TextEditDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        form->Translate(this);
    QDialog::changeEvent(event);
}

void TextEditDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        d->dragging = true;
        // From here on the point holds the cursor in global coordinates, no longer the window's
        // position.
        d->point = event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void TextEditDialog::mouseMoveEvent(QMouseEvent* event)
{
    // The flag ignores moves whose press did not reach this dialog.
    if ((event->buttons() & Qt::LeftButton) && d->dragging) {
        // Moves the window by the cursor's step since the last event: from (300, 200), a cursor
        // going from (350, 210) to (360, 215) leads to (310, 205). The point must then be updated,
        // or the next event would add this step again.
        move(pos() + event->globalPos() - d->point);
        d->point = event->globalPos();
        // Keeps the editor ready for typing during and after a drag.
        form->inputPlainTextEdit->setFocus();
    }
    QDialog::mouseMoveEvent(event);
}

void TextEditDialog::mouseReleaseEvent(QMouseEvent* event)
{
    d->dragging = false;
    SaveSettings();
    QDialog::mouseReleaseEvent(event);
}

} // namespace Zantro::Varnel::VarnelText
