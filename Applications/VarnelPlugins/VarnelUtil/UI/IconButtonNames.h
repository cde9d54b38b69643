#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QObject>

class QAbstractButton;

namespace Zantro::Varnel {

// Names the application's icon buttons for assistive technology by their tool tips: a button
// showing a picture or a lone glyph ("L", "<", "+") is otherwise read out by that glyph or by
// nothing. A name a button was given in code stays; one taken from the tip follows the tip as it
// changes, a translation included.
class VARNELUTIL_EXPORT IconButtonNames : public QObject
{
    Q_OBJECT

public:
    // Installs the one filter of the application, a child of it; later calls change nothing.
    static void Install();
    // Whether button shows no word a reader could say: a picture, nothing or a single glyph.
    static bool IsIconButton(const QAbstractButton& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit IconButtonNames(QObject* parent);
};

} // namespace Zantro::Varnel
