#pragma once

#include <Application/GestureEmitter.h>

#include <QAbstractItemView>

class QAbstractScrollArea;

namespace Zantro::App {

// Scrolls its scroll area by panning, so that the content follows the finger.
class APPLICATION_EXPORT Gesture::Scroller : public Gesture::Emitter
{
    Q_OBJECT

public:
    // The area becomes the scroller's parent and owns it.
    explicit Scroller(QAbstractScrollArea* area);

private slots:
    void scrollByPanning(const Zantro::App::Gesture::Pan& gesture);

private:
    QAbstractScrollArea* area;
    QAbstractItemView* view;
    QPoint lastPos;
    QAbstractItemView::ScrollMode savedHorizontalMode = QAbstractItemView::ScrollPerItem;
    QAbstractItemView::ScrollMode savedVerticalMode = QAbstractItemView::ScrollPerItem;
};

} // namespace Zantro::App
