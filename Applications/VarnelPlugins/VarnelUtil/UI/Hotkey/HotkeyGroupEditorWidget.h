#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/Hotkey/HotkeysHelper.h>

#include <QWidget>

#include <functional>
#include <list>
#include <set>
#include <string>

class QLabel;
class QGridLayout;

namespace Zantro::Varnel {

// One group of the hotkey editor: a row per hotkey with its name and its two key-sequence edits.
// It edits a copy of the group's sequences, which the dialog takes on Save.
class VARNELUTIL_EXPORT HotkeyGroupEditorWidget : public QWidget
{
    Q_OBJECT
public:
    // Whether a sequence is free outside the named group (an empty name excludes no group).
    using Validator = std::function<bool(const QKeySequence&, const std::string&)>;
    using Sequences = std::set<QKeySequence>;

    // order lists the names of table as they are shown.
    HotkeyGroupEditorWidget(const HotkeysHelper::HotkeyMap& table, const std::list<QString>& order, Validator validator,
                            const QString& groupName, QWidget* parent);
    ~HotkeyGroupEditorWidget() override;

    const HotkeysHelper::HotkeyMap& table() const;
    // Shows the table in the edits, after resetting every editable value to its default.
    void updateEdits(bool resetToDefaults);
    Sequences defaultSequences() const;
    // Whether the validator refuses one of sequences for groupName.
    bool hasConflicts(const Sequences& sequences, const std::string& groupName) const;
    // Empties every value equal to one of sequences that the validator refuses for groupName.
    void clearConflicts(const Sequences& sequences, const std::string& groupName);

signals:
    void reset(std::string groupName);

private slots:
    void onHotkeyChanged();

private:
    KeySequence* Entry(const QObject& edit);

    HotkeysHelper::HotkeyMap table_;
    Validator validator_;
    std::string groupName_;
    QLabel* header_;
    QGridLayout* layout_;
};

} // namespace Zantro::Varnel
