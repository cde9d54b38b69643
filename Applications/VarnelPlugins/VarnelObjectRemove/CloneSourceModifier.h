#pragma once

#include <VarnelObjectRemove/VarnelObjectRemoveExport.h>

#include <QString>

#include <string>

namespace Zantro::Varnel::VarnelObjectRemove {

// The key held while clicking the clone stamp's source. Alt by default; many Linux window
// managers take Alt+click for moving windows, so the user setting under KEY may name "Ctrl",
// "Shift" or "Meta" instead (anything else reads as Alt).
struct VARNELOBJECTREMOVE_EXPORT CloneSourceModifier
{
    static const std::string KEY;

    Qt::KeyboardModifier modifier = Qt::AltModifier;
    // The key's name in the texts that explain the tool.
    QString name = QStringLiteral("Alt");

    // From the user settings.
    static CloneSourceModifier Current();
    static CloneSourceModifier FromName(const std::string& name);
};

} // namespace Zantro::Varnel::VarnelObjectRemove
