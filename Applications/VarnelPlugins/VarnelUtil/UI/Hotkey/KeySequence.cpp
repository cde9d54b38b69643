/*
 * Keeps a key sequence together with the text it came from. Copy construction duplicates a value
 * whole, default and editable flag included, while assignment replaces just the sequence and its
 * text, so a table entry can be given a new value without losing its own settings.
 */
#include "KeySequence.h"

namespace Zantro::Varnel {

KeySequence::KeySequence(const QString& text, const QString& defaultText)
    : QKeySequence(text, QKeySequence::NativeText), text_(text), defaultText_(defaultText)
{}

KeySequence::KeySequence(const KeySequence& other)
    : QKeySequence(other), editable_(other.editable_), text_(other.toString(QKeySequence::NativeText)),
      defaultText_(other.defaultText_)
{}

KeySequence& KeySequence::operator=(const KeySequence& other)
{
    if (this == &other)
        return *this;
    text_ = other.toString(QKeySequence::NativeText);
    QKeySequence::operator=(QKeySequence(other.toString(QKeySequence::PortableText), QKeySequence::NativeText));
    return *this;
}

KeySequence::~KeySequence() = default;

QString KeySequence::Default() const
{
    return defaultText_;
}

bool KeySequence::Editable() const
{
    return editable_;
}

void KeySequence::SetEditable(bool editable)
{
    editable_ = editable;
}

void KeySequence::Reset()
{
    // The temporary's own default text is empty, but assignment does not take that over, so
    // defaultText_ survives for the next reset.
    if (editable_)
        *this = KeySequence(defaultText_);
}

QString KeySequence::toString(QKeySequence::SequenceFormat format) const
{
    const QString rendered = QKeySequence::toString(format);
    return rendered.isEmpty() ? text_ : rendered;
}

QList<QKeySequence> KeySequence::ToQKeySequenceList(const QList<KeySequence>& sequences)
{
    QList<QKeySequence> result;
    result.reserve(sequences.size());
    // Each element is cut down to its QKeySequence base.
    for (const KeySequence& sequence : sequences)
        result.append(sequence);
    return result;
}

} // namespace Zantro::Varnel
