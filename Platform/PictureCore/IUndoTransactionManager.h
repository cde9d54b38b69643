#pragma once

#include <PictureCore/PictureCoreExport.h>

namespace Zantro::PictureCore {

// Makes several history steps one: the entries added between the outermost Begin and its
// Commit become a single entry, undone and redone at once. Transactions nest; only the
// outermost one closing merges. Any thread may call, as for the engine's other operations.
class PICTURECORE_EXPORT IUndoTransactionManager
{
public:
    virtual void BeginTransaction() = 0;
    // Closes the innermost transaction; closing the outermost merges its entries.
    virtual void CommitTransaction() = 0;
    // Closes the innermost transaction and returns the history to where it began: the entries
    // added inside it are dropped and the state before it is current again.
    virtual void RollbackTransaction() = 0;
    virtual bool IsInTransaction() const = 0;

protected:
    ~IUndoTransactionManager();
};

namespace RAII {

// One transaction for the guard's life. Leaving the scope commits it when `commitOnExit` is
// true (rolls it back otherwise); leaving it by an exception always rolls it back.
class PICTURECORE_EXPORT UndoTransactionGuard
{
public:
    UndoTransactionGuard(IUndoTransactionManager& manager, bool commitOnExit);
    ~UndoTransactionGuard();
    UndoTransactionGuard(const UndoTransactionGuard&) = delete;
    UndoTransactionGuard& operator=(const UndoTransactionGuard&) = delete;

    // Ends the transaction now; later calls and the destructor do nothing.
    void Commit();
    void Rollback();

private:
    IUndoTransactionManager& manager_;
    bool commitOnExit_;
    bool open_ = true;
    int uncaught_;
};

} // namespace RAII

} // namespace Zantro::PictureCore
