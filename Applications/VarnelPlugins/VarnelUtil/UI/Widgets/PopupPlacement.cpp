/*
 * Keeps popups on screen by clamping the wished corner to the available area of the anchor's
 * screen, falling back to the primary screen and, without one, to the wish itself.
 */
#include <VarnelUtil/UI/Widgets/PopupPlacement.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Zantro::Varnel::PopupPlacement {

QPoint OnScreen(const QPoint& wished, const QSize& size, const QPoint& anchor)
{
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return wished;
    const QRect area = screen->availableGeometry();
    // On an area from x 0 to 1919, a popup 300 wide wished at 1800 moves to 1920 - 300 = 1620. The
    // inner max keeps the upper bound from dropping below the lower one, which std::clamp does not
    // allow.
    return {std::clamp(wished.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(wished.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

QSize OuterSize(const QWidget& popup)
{
    return popup.frameGeometry().size().expandedTo(popup.size());
}

} // namespace Zantro::Varnel::PopupPlacement
