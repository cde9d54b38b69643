#pragma once

#include <FilterPackInt/FilterPackIntExport.h>

#include <ProcIface/IOneInputEffectVideo.h>

#include <cstdint>

namespace Zantro::Proc {

// A one-input video effect that reads or writes a media file (SettingsEffectVideoIO names the
// operation, file and codec): it opens the file before the first frame and closes it after the
// last.
class FILTERPACKINT_EXPORT IEffectVideoIO : public virtual IOneInputEffectVideo
{
public:
    // Opens the file named by the current settings.
    virtual void Open() = 0;
    // Finishes and closes the file; frames processed afterwards reopen it.
    virtual void Close() = 0;
    // The length of the open media in the time units of its frames, or 0.
    virtual std::int64_t GetDuration() const = 0;

    IEffectVideoIO();
    IEffectVideoIO(const IEffectVideoIO&);
    IEffectVideoIO(IEffectVideoIO&&);
    IEffectVideoIO& operator=(const IEffectVideoIO&);
    IEffectVideoIO& operator=(IEffectVideoIO&&);
    ~IEffectVideoIO() override;
};

} // namespace Zantro::Proc
