#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QString>

class QDateTime;

namespace Zantro::Varnel {

enum RenameSettingsMode : int
{
    RenameFixedText = 0,
    RenameRunningNumber = 1,
    RenameDate = 2,
    RenameDateTime = 3,
};

// Turns a file path into a new one: a fixed text, a running number or a date placed before,
// after or instead of the base name.
class VARNELUTIL_EXPORT RenameSettings
{
public:
    enum Where : int
    {
        Before = 0,
        After = 1,
        Replace = 2,
    };

    // `number` is the first running number as text; its length is the width numbers are padded to.
    RenameSettings(const QString& text, const QString& number);

    RenameSettings& SetMode(RenameSettingsMode mode);
    RenameSettings& SetWhere(Where where);
    RenameSettings& SetText(const QString& text);
    RenameSettings& SetNumber(const QString& number);

    RenameSettingsMode GetMode() const;
    // True in the running-number mode, where every call gives another name.
    bool IsMutable() const;
    // The next running number becomes the first again.
    void Reset() const;

    // The new path; throws std::logic_error for a mode or placement outside the enumerations.
    QString operator()(const QString& path, const QDateTime& time) const;

private:
    RenameSettingsMode mode_ = RenameFixedText;
    Where where_ = Before;
    QString text_;
    int startNumber_ = 0;
    int numberWidth_ = 0;
    mutable int nextNumber_ = 0;
};

} // namespace Zantro::Varnel
