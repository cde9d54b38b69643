/*
 * Builds a new path from an old one: the setters pick a piece of text and its place, and the call
 * operator joins it to the path's folder, base name and extension. In running-number mode each
 * call moves the counter on, even through a const object, so the order of calls decides which path
 * gets which number. Only strings are handled; no file is touched.
 */
#include "RenameSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace Zantro::Varnel {

RenameSettings::RenameSettings(const QString& text, const QString& number) : text_(text)
{
    SetNumber(number);
}

RenameSettings& RenameSettings::SetMode(RenameSettingsMode mode)
{
    mode_ = mode;
    return *this;
}

RenameSettings& RenameSettings::SetWhere(Where where)
{
    where_ = where;
    return *this;
}

RenameSettings& RenameSettings::SetText(const QString& text)
{
    text_ = text;
    return *this;
}

RenameSettings& RenameSettings::SetNumber(const QString& number)
{
    // Text that is not a number gives 0. With "007" the start is 7 and the width 3, so the pieces
    // run 007, 008 and on; 999 is followed by 1000, as the width is only a minimum.
    startNumber_ = number.toInt(nullptr, 10);
    nextNumber_ = startNumber_;
    numberWidth_ = number.length();
    return *this;
}

RenameSettingsMode RenameSettings::GetMode() const
{
    return mode_;
}

bool RenameSettings::IsMutable() const
{
    return mode_ == RenameRunningNumber;
}

void RenameSettings::Reset() const
{
    nextNumber_ = startNumber_;
}

QString RenameSettings::operator()(const QString& path, const QDateTime& time) const
{
    const QFileInfo info(path);
    QString folder = info.dir().path();
    if (folder == QLatin1String("."))
        folder.clear();
    if (!folder.isEmpty())
        folder += QDir::separator();
    // Only the part after the last dot counts as the extension: "a.tar.gz" splits into "a.tar" and
    // ".gz".
    QString suffix = info.suffix();
    if (!suffix.isEmpty())
        suffix.prepend(QLatin1Char('.'));

    QString piece;
    switch (mode_) {
    case RenameFixedText:
        piece = text_;
        break;
    case RenameRunningNumber:
        piece = QStringLiteral("%1").arg(nextNumber_, numberWidth_, 10, QLatin1Char('0'));
        ++nextNumber_;
        break;
    case RenameDate:
        piece = time.toString(QStringLiteral("yyyy_MM_dd"));
        break;
    case RenameDateTime:
        piece = time.toString(QStringLiteral("yyyy_MM_dd-hh_mm_ss"));
        break;
    default:
        throw std::logic_error("Unknown rename mode");
    }

    QString name;
    switch (where_) {
    // Both strings go into one arg() call, so a "%1" inside the text or the file name is not taken
    // for a placeholder.
    case Before:
        name = QStringLiteral("%1_%2").arg(piece, info.completeBaseName());
        break;
    case After:
        name = QStringLiteral("%2_%1").arg(piece, info.completeBaseName());
        break;
    case Replace:
        name = piece;
        break;
    default:
        throw std::logic_error("Unknown where type");
    }
    // Turns native separators into '/' and drops the doubled one that a root folder gets above.
    return QDir::cleanPath(folder + name + suffix);
}

} // namespace Zantro::Varnel
