#pragma once

#include <VarnelDrawingTools/VarnelDrawingToolsExport.h>

#include <QObject>
#include <QPoint>
#include <QSharedPointer>
#include <QVector>

#include <functional>
#include <utility>
#include <vector>

class QGraphicsView;

namespace Zantro::Varnel::VarnelDrawingTools {

class ICallBackHelper;
class LassoPolygon;

// The outlines of one magnetic lasso selection, in order. Every change of them is reported by
// one applyChanges(): edits made while blocked are reported once when unblocked, edits made while
// disabled (a rebuild from the engine) never.
class VARNELDRAWINGTOOLS_EXPORT LassoPolygonsHelper : public QObject
{
    Q_OBJECT

public:
    using PolygonList = std::vector<QSharedPointer<LassoPolygon>>;

    LassoPolygonsHelper();
    ~LassoPolygonsHelper() override;

    void AddPolygon(QGraphicsView& view, ICallBackHelper* helper, bool minus, const QVector<QPoint>& points,
                    const QVector<QPoint>& anchors);
    // Before position index.
    void InsertPolygon(int index, QGraphicsView& view, ICallBackHelper* helper, bool minus,
                       const QVector<QPoint>& points, const QVector<QPoint>& anchors);
    // clearFirst takes the outline's items off the scene at once, even if it lives on elsewhere.
    void RemovePolygon(int index, bool clearFirst);
    void Clear(bool clearEach);

    const PolygonList& Polygons() const { return polygons_; }
    // index must be valid.
    LassoPolygon* PolygonAt(int index) const { return polygons_[std::size_t(index)].data(); }
    // The first outline and vertex at p; else the last outline's last vertex; else (null, -1).
    std::pair<QSharedPointer<LassoPolygon>, int> FindVertex(const QPoint& p) const;
    PolygonList::const_iterator FindIf(const std::function<bool(const LassoPolygon&)>& predicate) const;
    void ForEach(const std::function<void(LassoPolygon&)>& function) const;

    bool IsEnabled() const { return enabled_; }
    // Switching either way drops a change not yet reported.
    void SetEnabled(bool enabled);
    bool IsBlocked() const { return blocked_; }
    void SetBlocked(bool blocked);
    void Flush();

signals:
    void applyChanges();

private:
    void Insert(PolygonList::iterator at, QSharedPointer<LassoPolygon> polygon);
    void ReportChange();

    PolygonList polygons_;
    bool pending_ = false;
    bool blocked_ = false;
    bool enabled_ = true;
};

} // namespace Zantro::Varnel::VarnelDrawingTools
