#pragma once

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
    virtual void Reset(const ResetSettings& settings) = 0;
    // Bytes the document holds (image, history, previews).
    virtual std::uint64_t GetMemorySize() const = 0;

protected:
    ~IPictureCoreUndoBase() override;
};

} // namespace Zantro::PictureCore
