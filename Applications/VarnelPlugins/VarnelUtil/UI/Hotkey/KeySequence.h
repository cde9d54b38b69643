#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QKeySequence>
#include <QList>
#include <QString>

namespace Zantro::Varnel {

// One hotkey value of the table: the parsed sequence, the text it was set from (so a text Qt
// cannot parse survives), its default text and whether the user may change it.
class VARNELUTIL_EXPORT KeySequence : public QKeySequence
{
public:
    // Parses text as native text; a new value is editable.
    explicit KeySequence(const QString& text = QString(), const QString& defaultText = QString());
    KeySequence(const KeySequence& other);
    // Takes only the other's sequence and text: this value keeps its default and its flag.
    KeySequence& operator=(const KeySequence& other);
    virtual ~KeySequence();

    QString Default() const;
    bool Editable() const;
    void SetEditable(bool editable);
    // An editable value takes its default again; a fixed one stays.
    void Reset();
    // The sequence in format, or the stored text when it renders empty.
    QString toString(QKeySequence::SequenceFormat format = QKeySequence::PortableText) const;

    static QList<QKeySequence> ToQKeySequenceList(const QList<KeySequence>& sequences);

private:
    bool editable_ = true;
    QString text_;
    QString defaultText_;
};

} // namespace Zantro::Varnel
