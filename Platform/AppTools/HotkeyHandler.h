#pragma once

#include <AppTools/AbstractHandler.h>
#include <AppTools/IHotkeyEditor.h>
#include <AppTools/Tags.h>

#include <QVariant>

namespace Zantro::App {

// Keeps the hotkey table for controls of type Control and binds it again whenever it changes.
template <class Control>
class ZANTRO_DECL_EXPORT HotkeyHandler : public virtual IHotkeyEditor, public virtual TagsProvider
{
public:
    void setHotkeyMap(const HotkeyMap& map) override
    {
        map_ = map;
        applyHotkeys();
    }
    const HotkeyMap& hotkeyMap() const { return map_; }
    QStringList tags() const override { return {QString::fromLatin1(Tags::HOTKEY)}; }

protected:
    // The non-empty sequences of the hotkey the control names, primary first.
    QList<QKeySequence> sequencesFor(const Control* control) const
    {
        QList<QKeySequence> sequences;
        for (const QKeySequence& sequence : map_.value(control->property(Tags::HOTKEY).toString())) {
            if (!sequence.isEmpty())
                sequences.append(sequence);
        }
        return sequences;
    }
    virtual void applyHotkeys() = 0;

private:
    HotkeyMap map_;
};

} // namespace Zantro::App
