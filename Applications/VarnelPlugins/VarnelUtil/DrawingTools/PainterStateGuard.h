#pragma once

#include <QPainter>

namespace Zantro::Varnel {

// Saves a painter's state for the scope it lives in.
class PainterStateGuard
{
public:
    explicit PainterStateGuard(QPainter* painter) : painter_(painter) { painter_->save(); }
    PainterStateGuard(const PainterStateGuard&) = delete;
    PainterStateGuard& operator=(const PainterStateGuard&) = delete;
    ~PainterStateGuard() { painter_->restore(); }

private:
    QPainter* painter_;
};

} // namespace Zantro::Varnel
