/*
 * Lets the user edit the hotkey table through one editor widget per group and hands the result
 * back on Save. The constructor copies the helper's table into working_, builds the editors from
 * it and lists them in editors_ in table order. From then on the editors hold the current values:
 * canUse() searches them for clashes, resetGroup() changes them, and onSaveClicked() gathers them
 * into working_ and then into the helper. Until that last step the helper's table is untouched.
 */
#include "ShortcutDialog.h"

#include "HotkeyGroupEditorWidget.h"
#include "HotkeysHelper.h"

#include <VarnelUtil/Utils/ApplicationServices.h>
#include <VarnelUtil/Utils/QtDialogs.h>

#include <AppBase/ICustomizationManager.h>
#include <ZQtUtil/AlertBox.h>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace Zantro::Varnel {

ShortcutDialog::ShortcutDialog(HotkeysHelper& helper, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), RestorableGeometry(QPointer<QWidget>(this)), helper_(helper),
      working_(helper.hotkeysMap())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ShortcutDialog"));
    resize(612, 400);
    setMinimumSize(0, 0);
    setSizeGripEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(6, 6, 6, 0);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setFrameShape(QFrame::Panel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setLineWidth(0);
    // Without a horizontal bar the content has to follow the viewport's width, which the resizable
    // setting below provides.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidgetResizable(true);
    auto* context = new QWidget();
    context->setObjectName(QStringLiteral("context"));
    context->setGeometry(0, 0, 600, 346);
    context->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* groups = new QVBoxLayout(context);
    groups->setObjectName(QStringLiteral("verticalLayout_2"));
    groups->setSpacing(0);
    groups->setContentsMargins(0, 0, 0, 12);
    // The scroll area takes ownership of context. QScrollArea needs the layout to be in place
    // before this call, or the content would not be visible; the editors can still join that
    // layout later.
    scrollArea->setWidget(context);
    column->addWidget(scrollArea);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    frame->setMinimumSize(0, 48);
    frame->setMaximumSize(QWIDGETSIZE_MAX, 48);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(0);
    auto* buttons = new QHBoxLayout(frame);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(12);
    // Only the left and right margins are fixed; top and bottom stay as the style gives them.
    const QMargins defaults = buttons->contentsMargins();
    buttons->setContentsMargins(0, defaults.top(), 18, defaults.bottom());
    buttons->addItem(new QSpacerItem(463, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
    saveButton_ = new QToolButton(frame);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(saveButton_);
    cancelButton_ = new QToolButton(frame);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(cancelButton_);
    column->addWidget(frame);
    Retranslate();
    connect(saveButton_, &QToolButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QToolButton::clicked, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    LoadSettings();

    const HotkeysHelper::Groups& table = working_;
    // Reads editors_ at each call, so a sequence is checked against what the other groups hold at
    // that moment and not against the table the dialog opened with. It captures this, which holds
    // because the editors are destroyed with the dialog.
    const auto validator = [this](const QKeySequence& sequence, const std::string& group) {
        return canUse(sequence, group);
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The order list is looked up by position, so index i must mean the same group in working_
        // and in the helper.
        auto* editor = new HotkeyGroupEditorWidget(table[i].second, helper_.hotkeysOrder(unsigned(i)), validator,
                                                   QString::fromStdString(table[i].first), context);
        editors_.emplace_back(table[i].first, editor);
        groups->addWidget(editor);
        // A line follows each group but the last: three groups get two lines. It goes into the
        // editor's own layout, which must therefore exist once the editor is constructed.
        if (i + 1 < table.size()) {
            auto* line = new QFrame(context);
            line->setObjectName(QStringLiteral("hotkeyLine"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            editor->layout()->addWidget(line);
        }
        connect(editor, &HotkeyGroupEditorWidget::reset, this, &ShortcutDialog::resetGroup);
    }
    // Takes up the spare height, so that a few groups stay together at the top.
    groups->addItem(new QSpacerItem(400, 400, QSizePolicy::Expanding, QSizePolicy::Expanding));

    if (const auto& customization = ApplicationServices::Get().customization)
        customization->UpdateControls(this);
    // After accept(), which the button reached first.
    connect(saveButton_, &QToolButton::clicked, this, &ShortcutDialog::onSaveClicked);
}

ShortcutDialog::~ShortcutDialog()
{
    // Reached however the dialog was closed, Cancel included.
    RestorableGeometry::SaveSettings();
}

bool ShortcutDialog::canUse(const QKeySequence& sequence, const std::string& groupName) const
{
    // Unset hotkeys never clash, so many of them may be empty at once.
    if (sequence.isEmpty())
        return true;
    for (const auto& [name, editor] : editors_) {
        // Clashes inside groupName itself are not looked for here.
        if (name == groupName)
            continue;
        // Primary and secondary values both count. Only an exact match is a clash: Ctrl+K against
        // "Ctrl+K, Ctrl+C" is a partial match and stays free.
        for (const QList<KeySequence>& values : editor->table())
            for (const KeySequence& value : values)
                if (sequence.matches(value) == QKeySequence::ExactMatch)
                    return false;
    }
    return true;
}

void ShortcutDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void ShortcutDialog::onSaveClicked()
{
    // Runs after accept() within the same click: a slot on accepted() or finished() still sees the
    // old table, while code following exec() sees the new one.
    working_.clear();
    // editors_ is in table order, so the groups go back to the positions that hotkeysOrder()
    // relies on.
    for (const auto& [name, editor] : editors_)
        working_.emplace_back(name, editor->table());
    helper_.hotkeysMap() = working_;
}

void ShortcutDialog::resetGroup(std::string groupName)
{
    const auto target =
        std::find_if(editors_.begin(), editors_.end(), [&](const auto& entry) { return entry.first == groupName; });
    if (target == editors_.end())
        return;
    const std::string name = target->first;
    HotkeyGroupEditorWidget* editor = target->second;
    const HotkeyGroupEditorWidget::Sequences defaults = editor->defaultSequences();
    // The group's defaults are compared with every other group before anything is changed, so that
    // Cancel in the prompt leaves all editors as they were.
    const bool conflict = std::any_of(editors_.begin(), editors_.end(), [&](const auto& other) {
        return other.first != name && other.second->hasConflicts(defaults, name);
    });
    if (conflict) {
        Util::AlertBox box(Util::AlertBox::Level(0), tr("Attention"),
                           tr("There are some conflict hotkeys. Do you want to reset?"),
                           QMessageBox::Ok | QMessageBox::Cancel, this, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        StyleAlertBox(box, {}, QMessageBox::NoButton);
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->setText(tr("Continue"));
        if (box.Exec() == QMessageBox::Cancel)
            return;
        // The other groups give up the clashing sequences first, and the group itself is updated
        // last. All of this stays in the editors until Save.
        for (const auto& other : editors_)
            if (other.first != name)
                other.second->clearConflicts(defaults, name);
    }
    editor->updateEdits(true);
}

void ShortcutDialog::Retranslate()
{
    // Needs both buttons to exist, so the constructor calls it only after creating them; a
    // language change calls it again.
    setWindowTitle(tr("Hotkey editor"));
    saveButton_->setText(tr("Save"));
    cancelButton_->setText(tr("Cancel"));
}

} // namespace Zantro::Varnel
