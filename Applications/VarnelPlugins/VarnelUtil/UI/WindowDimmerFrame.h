#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <VarnelUtil/UI/IRectItem.h>

#include <QColor>
#include <QFrame>

#include <memory>
#include <vector>

namespace Zantro::Varnel {

// Covers its parent window with a shade except chosen areas, frames chosen widgets, swallows the
// window's keyboard input and keeps the menus disabled while it exists. The unshaded areas and
// the inside of the frames take the mouse: a highlighted control can be used where it stands.
class VARNELUTIL_EXPORT WindowDimmerFrame : public QFrame
{
    Q_OBJECT
public:
    struct ColorsConfig
    {
        QColor shadowColor;
        QColor highlightBorderColor;
        QColor highlightFillColor;
        int highlightBorderWidth = 1;
    };

    // Kept by reference: the caller keeps it alive and unchanged while the frame exists.
    struct WidgetsConfig
    {
        QWidget* content = nullptr;
        std::vector<std::unique_ptr<IRectItem>> uncoveredItems;
        std::vector<std::unique_ptr<IRectItem>> highlightedItems;
    };

    // parent must not be null.
    WindowDimmerFrame(QWidget* parent, const ColorsConfig& colors, const WidgetsConfig& widgets);
    ~WindowDimmerFrame() override;

signals:
    void enableMenu(bool enable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetDarkBackground(class QPainter& painter);
    void SetHighlightedWidgets(class QPainter& painter);
    // Lets the mouse through to the window where the frame leaves it unshaded.
    void UpdateMask();

    ColorsConfig colors_;
    const WidgetsConfig& widgets_;
};

} // namespace Zantro::Varnel
