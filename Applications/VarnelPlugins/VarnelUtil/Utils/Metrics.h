#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QPoint>
#include <QSizeF>

#include <memory>

namespace Zantro::Varnel {

// Snaps the mouse cursor: jumps it by an offset and pins it there for a short time, during
// which drag code ignores the mouse. GUI thread only.
class VARNELUTIL_EXPORT Magnet
{
public:
    Magnet();
    Magnet(const Magnet& other);
    Magnet& operator=(const Magnet& other);
    ~Magnet();

    static constexpr int HOLD_MS = 400;

    void Magnetize(QPoint offset);
    // While a snap holds, pins the cursor to the snap point again and answers true.
    bool IsMagnetizeInProcess() const;
    // Ends a snap at once, taking the cursor's position as the point.
    void Reset();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The size limits of a scene item that resize handles respect.
class VARNELUTIL_EXPORT IMetrics
{
public:
    virtual QSizeF size() const = 0;
    virtual QSizeF minSize() const = 0;
    virtual QSizeF maxSize() const = 0;
    virtual double minDiagonal() const = 0;
    virtual double maxDiagonal() const = 0;
    virtual ~IMetrics();
};

// Current size 1 x 1, the given minimum, no upper limit; concrete metrics supply minDiagonal.
class VARNELUTIL_EXPORT MetricsBase : public IMetrics
{
public:
    QSizeF size() const override;
    QSizeF minSize() const override;
    QSizeF maxSize() const override;
    double maxDiagonal() const override;

protected:
    explicit MetricsBase(QSizeF minimum = QSizeF(1, 1));
    static double calculateDiagonal(const QSizeF& size);

    QSizeF size_;
    QSizeF minSize_;
    QSizeF maxSize_;
};

} // namespace Zantro::Varnel
