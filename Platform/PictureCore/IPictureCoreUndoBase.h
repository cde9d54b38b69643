#pragma once

#include <PictureCore/IUndoTransactionManager.h>
#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/ResetSettings.h>

#include <CoreIface/IRefCountable.h>

#include <cstdint>

namespace Zantro::PictureCore {

// The edit history's undo engine. Undo and redo move the current position by one entry and
// restore that state's pixels exactly.
class PICTURECORE_EXPORT IPictureCoreUndoBase : public virtual IRefCountable
{
public:
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // Returns the history to a position (ResetSettings says how the entries above it fare).
    virtual void Reset(const ResetSettings& settings) = 0;
    // Groups steps into one entry (see UndoTransactionGuard). The base throws
    // PictureCoreException: an undo engine without transactions refuses them.
    virtual IUndoTransactionManager& GetTransactionManager();
    // Bytes the document holds (image, history, previews).
    virtual std::uint64_t GetMemorySize() const = 0;

protected:
    ~IPictureCoreUndoBase() override;
};

} // namespace Zantro::PictureCore
