#include "IUndoTransactionManager.h"

#include <exception>

namespace Zantro::PictureCore {

IUndoTransactionManager::~IUndoTransactionManager() = default;

namespace RAII {

UndoTransactionGuard::UndoTransactionGuard(IUndoTransactionManager& manager, bool commitOnExit)
    : manager_(manager), commitOnExit_(commitOnExit), uncaught_(std::uncaught_exceptions())
{
    manager_.BeginTransaction();
}

UndoTransactionGuard::~UndoTransactionGuard()
{
    if (!open_)
        return;
    // An exception on its way out of the scope undoes the half-done steps.
    const bool unwinding = std::uncaught_exceptions() > uncaught_;
    try {
        if (commitOnExit_ && !unwinding)
            Commit();
        else
            Rollback();
    } catch (...) {
        // A destructor must not throw: the history stays as the failed call left it.
    }
}

void UndoTransactionGuard::Commit()
{
    if (!open_)
        return;
    open_ = false;
    manager_.CommitTransaction();
}

void UndoTransactionGuard::Rollback()
{
    if (!open_)
        return;
    open_ = false;
    manager_.RollbackTransaction();
}

} // namespace RAII

} // namespace Zantro::PictureCore
