#pragma once

#include "EffectRunner.h"
#include "ExivImageMetadata.h"
#include "ImageLoader.h"
#include "StateSpill.h"

#include <PictureCore/IPictureCoreDrawerPainter.h>
#include <PictureCore/InputCodec.h>
#include <PictureCore/SettingsCore.h>
#include <PictureCore/ShapeInfo.h>

#include <CoreIface/IoPath.h>
#include <CoreIface/Property.h>
#include <ProcIface/IDataVideo.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Zantro::Core {
class IProgressController;
}

namespace Zantro::PictureCore::Internal {

// One shape of a history state: its record and the picture it carries (null: none), named by
// its frame version (-1: none). The revision changes with every change of either, so states
// that share a shape unchanged share its revision.
struct StateShape
{
    ShapeInfo info;
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    int frameVersion = -1;
    std::uint64_t revision = 0;
};

// One history state as the session keeps it.
struct SessionState
{
    std::uint64_t id = 0;
    SettingsCore settings;
    // Null while the pixels are only in the state's file.
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    // The state's selection (8-bit grey, selected where not 0); null without one, or while it is
    // only in its file.
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    // Names the mask's file; states that share a mask share it. 0: no selection.
    std::uint64_t maskId = 0;
    // What a run painted at image points left; null for other states.
    boost::intrusive_ptr<const IPictureCoreDrawerPainter::HistoryStroke> stroke;
    // The document's shapes in this state, in stacking order.
    std::vector<StateShape> shapes;
    // The name of the custom frame this state began, empty for others.
    std::string customFrame;
};

struct SessionData
{
    std::string sessionId;
    ioPath filePath;
    int source = 0;
    InputCodec codec;
    bool reduced = false;
    int toolId = -1;
    int position = 0;
    // The state the document was last opened or saved in.
    std::uint64_t savedStateId = 0;
    std::vector<SessionState> states;
    // Shapes changed in place since the document was opened or saved.
    bool shapesChanged = false;
    // What tools keep with the picture through the engine's serializer.
    Core::Property documentState;
    // The metadata of the file the document came from, kept in the session; null: none.
    boost::intrusive_ptr<const ExivImageMetadata> metadata;
};

// A session folder: "manifest.json", one lossless PNG per state ("state-<id>.png"), one per
// selection mask ("mask-<mask id>.png") and one per shape picture ("shape-<frame version>.png"),
// and the metadata of the document's file as exiv2's metadata file ("metadata.exv"): a session
// reads nothing outside its folder, and the manifest's file name only names the document. The
// manifest holds the history's settings, each state's shapes and the document state as JSON
// text; shapes of kinds no longer registered are dropped on reading, with a warning, and records
// are normalized. A document state that is damaged or beyond the limits of a file from outside
// is dropped with a warning: the picture opens with an empty one, as from a session without. Every
// file is written beside its final name and renamed; the manifest goes last, so a crash while
// saving leaves the previous session readable. State files already on disk are not written
// again; files of states no longer listed, nor held by the history, are removed after the
// manifest.
class SessionStore
{
public:
    static const char* MANIFEST_NAME;

    // The states and masks, by id, whose files a history may still read back.
    struct Held
    {
        std::set<std::uint64_t> states;
        std::set<std::uint64_t> masks;
    };
    // Takes the lock that the history's set-asides take.
    using SessionLock = std::function<std::unique_lock<std::mutex>()>;
    // The states' and masks' files are encoded without the lock; it is taken for the manifest
    // and the clean-up: `held` is asked once the manifest is in place, and the files of states
    // and masks that `data` does not list are removed, but for those it names, so that no file
    // appears between the answer and the removal.
    static void Write(const ioPath& folder, const EffectRunner& frames, const SessionData& data,
                      const std::function<Held()>& held, const SessionLock& lock);
    // False when the folder holds no manifest. Throws PictureCoreException for a damaged session,
    // and, before decoding any, OpenExceptionVarnel or Core::MemoryException for states beyond
    // the limits of an opened image (each state's size, the memory of those read). The states
    // the history's budget (`historyBudget`, as History::BudgetFor takes it) does not hold are
    // left in their files, their frames and masks null, for the history to read back when it needs them.
    // `progress` (null: none) counts the states decoded and is asked before each whether to stop,
    // which throws IOExceptionVarnel; the folder is only read.
    static bool Read(const ioPath& folder, const EffectRunner& frames, const LoadLimits& limits,
                     std::uint64_t historyBudget, SessionData& data, Core::IProgressController* progress = nullptr);
    static bool Exists(const ioPath& folder);

    // The session files of `folder` in one zip file, written beside `target` and renamed.
    static void WriteProject(const ioPath& folder, const ioPath& target);
    // Unpacks a project into `folder` and reads it as Read does; false when it holds no session.
    // Only the manifest and the files it names are unpacked. Entry names are plain file names:
    // one that would land outside the folder, an archive that is not a project, one that declares
    // more than 4 GiB in all, or an entry whose size or CRC does not match, throws
    // OpenExceptionVarnel. Nothing of a refused project stays in the folder, whatever refused it.
    static bool ReadProject(const ioPath& project, const ioPath& folder, const EffectRunner& frames,
                            const LoadLimits& limits, std::uint64_t historyBudget, SessionData& data);

    // Where the pixels of a state are, for reading a state set aside against others: in memory,
    // in the state's file that this history wrote (its fast form or, for a format without one,
    // its PNG), in the session's PNG (a state read from the folder), or nowhere.
    struct StateSource
    {
        enum Kind
        {
            NONE,
            MEMORY,
            SET_ASIDE,
            SESSION,
        };
        Kind kind = NONE;
        boost::intrusive_ptr<Proc::IDataVideo> frame;
    };
    using StateLookup = std::function<StateSource(std::uint64_t id)>;
    // The most files one read of a state goes through: its own and those of its bases.
    static constexpr std::size_t MAX_LINKS = 16;

    // One state's pixels on their own, for a history that keeps only some states in memory:
    // WriteState writes the state's file, in the compressed fast form of StateSpill
    // ("spill-<id>.raw", against the smallest of `bases`) where the format has one, replacing
    // what the folder held under its name, and tells what it wrote (a PNG: no base, the frame's
    // bytes of work). ReadState reads state `id` back in `format` (PIX_FMT_NONE: its own) from
    // where `lookup` says it is; one set aside against an earlier state is rebuilt on that
    // state's pixels, read in turn, in place: at most MAX_LINKS files, each base of an id below
    // the state's, so that a damaged file never sends the read round in a circle.
    // Both throw IOExceptionVarnel on failure. Write turns spilled states into their PNGs.
    static StateSpill::Written WriteState(const ioPath& folder, const EffectRunner& frames, const SessionState& state,
                                          const std::vector<StateSpill::Base>& bases);
    static boost::intrusive_ptr<Proc::IDataVideo> ReadState(const ioPath& folder, const EffectRunner& frames,
                                                            std::uint64_t id, PixFmt format, const StateLookup& lookup);
    // A selection mask on its own, as a history sets it aside: in the fast form of StateSpill
    // ("maskspill-<mask id>.raw"), once for the states that share it; Write turns it into its PNG.
    // ReadMask reads the fast form, else the session's PNG (that of a state Read left in its
    // file), of `size`. Both throw IOExceptionVarnel; a mask that is not 8-bit grey is never
    // written.
    static void WriteMask(const ioPath& folder, const Proc::IDataVideo& mask, std::uint64_t maskId);
    static boost::intrusive_ptr<Proc::IDataVideo> ReadMask(const ioPath& folder, const EffectRunner& frames,
                                                           std::uint64_t maskId, const Conf::FrameInfo& size);
};

} // namespace Zantro::PictureCore::Internal
