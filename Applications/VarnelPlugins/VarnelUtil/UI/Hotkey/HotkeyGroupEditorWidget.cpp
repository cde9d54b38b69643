/*
 * Builds a grid of key-sequence edits over a private copy of a hotkey table and keeps the two in
 * step. Each edit carries its hotkey's name and priority as dynamic properties, and Entry uses
 * them to find the value in table_ that the edit stands for. User input reaches the table only if
 * the validator accepts it; otherwise the edit goes back to the stored value. The reset button
 * just emits a signal with the group name, and the values change when updateEdits is called with
 * true.
 */
#include "HotkeyGroupEditorWidget.h"

#include "KeySequenceEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zantro::Varnel {
namespace {

const char* const NAME_PROPERTY = "HotkeyName";
const char* const PRIORITY_PROPERTY = "SequencePriority";

} // namespace

HotkeyGroupEditorWidget::HotkeyGroupEditorWidget(const HotkeysHelper::HotkeyMap& table, const std::list<QString>& order,
                                                 Validator validator, const QString& groupName, QWidget* parent)
    : QWidget(parent), table_(table), validator_(std::move(validator)), groupName_(groupName.toStdString())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HotkeyEditorWidget"));
    resize(400, 342);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumSize(400, 0);
    setWindowTitle(QStringLiteral("Form"));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(12, 0, 12, 0);
    auto* top = new QHBoxLayout();
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(0);
    // Sets three margins and keeps the bottom one that the layout already has.
    top->setContentsMargins(0, 8, 0, top->contentsMargins().bottom());
    top->addItem(new QSpacerItem(24, 24, QSizePolicy::Fixed, QSizePolicy::Minimum));
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("header"));
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    header_->setAlignment(Qt::AlignCenter);
    top->addWidget(header_);
    auto* resetButton = new QToolButton(this);
    resetButton->setObjectName(QStringLiteral("resetButton"));
    resetButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    resetButton->setText(tr("Reset"));
    resetButton->setToolTip(tr("Reset hotkeys group to default"));
    top->addWidget(resetButton);
    column->addLayout(top);
    layout_ = new QGridLayout();
    layout_->setObjectName(QStringLiteral("layout"));
    layout_->setHorizontalSpacing(12);
    layout_->setVerticalSpacing(6);
    layout_->setContentsMargins(0, 7, 0, layout_->contentsMargins().bottom());
    column->addLayout(layout_);

    header_->setText(tr(groupName.toUtf8().constData()));
    for (const QString& name : order) {
        const auto found = table_.find(name);
        // The table promises two values for every listed name; a row without them is left out.
        if (found == table_.end() || found->size() < 2)
            continue;
        // An empty QGridLayout already counts one row, so the first hotkey lands in row 1 and the
        // next in row 2. The count must be read before the label is added, as that raises it.
        const int row = layout_->rowCount();
        auto* label = new QLabel(tr(name.toUtf8().constData()), this);
        label->setObjectName(QStringLiteral("hotkeyLabel"));
        layout_->addWidget(label, row, 0);
        for (int priority = 0; priority < 2; ++priority) {
            const KeySequence& value = found->at(priority);
            auto* edit = new KeySequenceEdit(value, this, value.Editable());
            // Entry depends on these two properties; an edit without a name that the table knows
            // is ignored by the methods below.
            edit->setProperty(NAME_PROPERTY, name);
            edit->setProperty(PRIORITY_PROPERTY, priority);
            // Column 0 holds the label, so priority 0 goes to column 1 and priority 1 to column 2.
            layout_->addWidget(edit, row, priority + 1);
            connect(edit, &QLineEdit::editingFinished, this, &HotkeyGroupEditorWidget::onHotkeyChanged);
        }
    }
    connect(resetButton, &QToolButton::clicked, this, [this]() { emit reset(groupName_); });
}

HotkeyGroupEditorWidget::~HotkeyGroupEditorWidget() = default;

const HotkeysHelper::HotkeyMap& HotkeyGroupEditorWidget::table() const
{
    return table_;
}

// Returns a pointer into table_, so writing through it changes what table() hands out. An unknown
// name or a priority outside the stored list gives null, which callers must check.
KeySequence* HotkeyGroupEditorWidget::Entry(const QObject& edit)
{
    const auto found = table_.find(edit.property(NAME_PROPERTY).toString());
    const int priority = edit.property(PRIORITY_PROPERTY).toInt();
    if (found == table_.end() || priority < 0 || priority >= found->size())
        return nullptr;
    return &(*found)[priority];
}

void HotkeyGroupEditorWidget::onHotkeyChanged()
{
    auto* edit = qobject_cast<KeySequenceEdit*>(sender());
    KeySequence* entry = edit ? Entry(*edit) : nullptr;
    if (!entry)
        return;
    const KeySequence value = edit->keySequence();
    // Editing can finish without a change. Stopping here keeps an unchanged value from the
    // validator, which with an empty group name leaves no group out and could count this very
    // entry as the conflict.
    if (value.matches(*entry) == QKeySequence::ExactMatch)
        return;
    // The empty name excludes no group, so a key used elsewhere in this same group is refused as
    // well.
    if (validator_(value, std::string())) {
        *entry = value;
        return;
    }
    // The table still holds the last accepted value, so the edit is put back to it before the
    // refusal is shown.
    edit->setKeySequence(*entry);
    edit->ShowRefusal(tr("Chosen hotkey already used. Please select a different one."));
}

// The table is changed first and the edit then filled from it, so both agree afterwards. Edits
// without a hotkey name are skipped.
void HotkeyGroupEditorWidget::updateEdits(bool resetToDefaults)
{
    for (KeySequenceEdit* edit : findChildren<KeySequenceEdit*>()) {
        if (edit->property(NAME_PROPERTY).toString().isEmpty())
            continue;
        if (KeySequence* entry = Entry(*edit)) {
            if (resetToDefaults)
                entry->Reset();
            edit->setKeySequence(*entry);
        }
    }
}

// The set merges equal defaults, and the empty sequence is taken out because an unset default is
// no key to compare: "Ctrl+Z", "" and "Ctrl+Z" give one element.
HotkeyGroupEditorWidget::Sequences HotkeyGroupEditorWidget::defaultSequences() const
{
    Sequences defaults;
    for (const QList<KeySequence>& values : table_)
        for (const KeySequence& value : values)
            defaults.insert(QKeySequence(value.Default(), QKeySequence::NativeText));
    defaults.erase(QKeySequence());
    return defaults;
}

// Changes nothing and stops at the first refusal; an empty set has no conflicts.
bool HotkeyGroupEditorWidget::hasConflicts(const Sequences& sequences, const std::string& groupName) const
{
    return std::any_of(sequences.begin(), sequences.end(),
                       [&](const QKeySequence& sequence) { return !validator_(sequence, groupName); });
}

// Asks the validator about every sequence before emptying a value, so its answers cannot shift
// while the table changes. The group left out is the one passed in, not this widget's own
// groupName_.
void HotkeyGroupEditorWidget::clearConflicts(const Sequences& sequences, const std::string& groupName)
{
    Sequences refused;
    for (const QKeySequence& sequence : sequences)
        if (!validator_(sequence, groupName))
            refused.insert(sequence);
    for (KeySequenceEdit* edit : findChildren<KeySequenceEdit*>()) {
        KeySequence* entry = Entry(*edit);
        if (entry && refused.count(*entry) != 0) {
            *entry = KeySequence();
            edit->setKeySequence(*entry);
        }
    }
}

} // namespace Zantro::Varnel
