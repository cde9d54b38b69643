#include "OverrideCursorGuard.h"

#include <QCursor>
#include <QGuiApplication>

namespace Zantro::Varnel {

OverrideCursorGuard::OverrideCursorGuard(const QCursor& cursor)
{
    QGuiApplication::setOverrideCursor(cursor);
}

OverrideCursorGuard::~OverrideCursorGuard()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace Zantro::Varnel
