#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/Hotkey/HotkeysHelper.h>
#include <VarnelUtil/Utils/RestorableGeometry.h>

#include <QDialog>

#include <list>
#include <string>
#include <utility>

class QKeySequence;
class QToolButton;

namespace Zantro::Varnel {

class HotkeyGroupEditorWidget;

// The hotkey editor: one group editor per group of the hotkey table, each on a copy of its group;
// Save writes the copies back into the table, Cancel leaves it as it was. A sequence used anywhere
// in the table is refused; a group can be reset to its defaults. The caller saves and applies the
// table once the dialog has closed.
class VARNELUTIL_EXPORT ShortcutDialog : public QDialog, public RestorableGeometry
{
    Q_OBJECT
public:
    // helper must outlive the dialog.
    ShortcutDialog(HotkeysHelper& helper, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ShortcutDialog() override;

    // Whether sequence is free in every group but groupName (an empty name excludes none).
    bool canUse(const QKeySequence& sequence, const std::string& groupName) const;

protected:
    void changeEvent(QEvent* event) override;
    // Writes the group editors' tables back into the hotkey table.
    void onSaveClicked();

private slots:
    void resetGroup(std::string groupName);

private:
    void Retranslate();

    std::list<std::pair<std::string, HotkeyGroupEditorWidget*>> editors_;
    HotkeysHelper& helper_;
    HotkeysHelper::Groups working_;
    QToolButton* saveButton_;
    QToolButton* cancelButton_;
};

} // namespace Zantro::Varnel
