#pragma once

#include <VarnelDrawingTools/SceneItems/Unrenderable.h>

#include <QGraphicsPathItem>

#include <memory>

class QGraphicsView;

namespace Zantro::Varnel::VarnelDrawingTools {

// The outline of a lasso: a black line with white dashes marching along it, built point by point.
// On its view the dash offsets of a placement are drawn beside the window and kept until the outline
// or its placement changes; until they are there the outline is drawn directly and holds still.
class VARNELDRAWINGTOOLS_EXPORT PathItem : public QGraphicsPathItem, private Unrenderable
{
public:
    // backward: the direction the dashes march in. owner is not used.
    PathItem(QGraphicsView& view, bool backward, QObject* owner = nullptr, QGraphicsItem* parent = nullptr);
    ~PathItem() override;

    // The first point starts the path.
    void AddPoint(const QPoint& p);
    // Indices lie within the path: 0 <= n <= count, 0 <= first < last <= count.
    void InsertPoint(int n, const QPoint& p);
    // i at or past the end appends p.
    void SetPoint(int i, const QPointF& p);
    void DeletePoint(int i);
    // Removes the elements first .. last - 1.
    void DeletePoints(int first, int last);
    void Close();
    void Open();
    bool IsClosed() const;
    bool IsEmpty() const;
    void SetBackwardDirection(bool backward);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void Commit();
    void Step();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
