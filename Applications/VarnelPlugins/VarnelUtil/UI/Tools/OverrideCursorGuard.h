#pragma once

#include <VarnelUtil/VarnelUtilExport.h>

#include <QCursor>
#include <QPointer>
#include <QWidget>

namespace Zantro::Varnel {

// Shows cursor for the guard's scope, exceptions included: as the application override cursor,
// or, given a widget, on that widget, whose own cursor comes back afterwards.
class VARNELUTIL_EXPORT OverrideCursorGuard
{
public:
    explicit OverrideCursorGuard(const QCursor& cursor);
    OverrideCursorGuard(QWidget* widget, const QCursor& cursor);
    OverrideCursorGuard(const OverrideCursorGuard&) = delete;
    OverrideCursorGuard& operator=(const OverrideCursorGuard&) = delete;
    ~OverrideCursorGuard();

private:
    // Null for the override form; a widget destroyed meanwhile is left alone.
    QPointer<QWidget> widget_;
    bool onWidget_ = false;
    QCursor saved_;
};

} // namespace Zantro::Varnel
