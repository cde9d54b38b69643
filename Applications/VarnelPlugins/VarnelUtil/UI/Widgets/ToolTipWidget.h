#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QLabel>

namespace Zantro::Varnel {

// A tool tip shown at any point for any text: it hides after its timeout or at the first click,
// key press, wheel turn, close or mouse move outside its parent, and can delete itself then.
class VARNELUTIL_EXPORT ToolTipWidget : public QLabel
{
    Q_OBJECT

public:
    // Which point of the tip's top edge lies on the given point.
    enum ClipPoint : int
    {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
    };

    ToolTipWidget();
    // The object name selects the style-sheet rules, which apply at once.
    ToolTipWidget(const QString& objectName, QWidget* parent);
    ~ToolTipWidget() override;

    // Shown on the next turn of the event loop; a negative timeout keeps it until user input.
    void Show(const QPoint& globalPos, const QString& text, int timeoutMs, bool deleteOnHide, ClipPoint clipPoint);

    // A tip "toolTipWidget" of the main window. Without deleteOnHide one tip is kept and reused by
    // every such call; with it the tip is freed after its timeout.
    static void showText(const QPoint& globalPos, const QString& text, int timeoutMs, bool deleteOnHide,
                         ClipPoint clipPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ToolTipWidget(QWidget* parent);
    void Setup();

    // Counts the showings, so that an earlier timeout does not hide a later one.
    int showing = 0;
};

} // namespace Zantro::Varnel
