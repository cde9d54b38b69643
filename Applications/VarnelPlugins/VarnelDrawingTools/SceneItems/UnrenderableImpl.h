#pragma once

#include <QObject>

class QGraphicsItem;

namespace Zantro::Varnel::VarnelDrawingTools::detail {

// Listens for RENDERING_STARTED on behalf of one item.
class UnrenderableImpl : public QObject
{
    Q_OBJECT

public:
    explicit UnrenderableImpl(QGraphicsItem* item);

private slots:
    void OnRenderingStarted(bool started);

private:
    QGraphicsItem* item_;
    bool wasVisible_ = false;
};

} // namespace Zantro::Varnel::VarnelDrawingTools::detail
