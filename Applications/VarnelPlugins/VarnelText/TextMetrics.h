#pragma once

#include <VarnelUtil/Utils/Metrics.h>

#include <PictureCore/TextInfo.h>

#include <memory>

namespace Zantro::Varnel::VarnelText {

// The size limits of a text item and the inverse of its layout: which font size makes the text
// fill a box. Reads the record's rendering live; the record must outlive the metrics. Diagonals
// are cached per font size while the record's size-relevant fields (and, for the placeholder,
// the interface language) stay the same. GUI thread.
class TextMetrics : public virtual MetricsBase
{
public:
    static constexpr int SIZE_LOW = 10;
    static constexpr int SIZE_HIGH = 9999;

    explicit TextMetrics(const PictureCore::TextInfo& record);
    ~TextMetrics() override;

    // The diagonals at sizes 10 and 9999 after the last Recalibrate; 0 and the largest double
    // before the first.
    double minDiagonal() const override;
    double maxDiagonal() const override;

    void Recalibrate();
    // The largest font size (10 to 9999) whose layout's diagonal does not exceed the box's. A box
    // that is not finite keeps the record's font size.
    int FontSizeForSize(const QSizeF& box);
    double DiagonalForSize(int size);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Zantro::Varnel::VarnelText
