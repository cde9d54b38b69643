#pragma once

#include <PictureCore/InputCodec.h>
#include <PictureCore/MetadataSettings.h>
#include <PictureCore/PictureCoreExport.h>
#include <PictureCore/SettingsSave.h>

#include <CoreIface/IoPath.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Zantro::Proc {
class IDataVideo;
}

namespace Zantro::PictureCore {

// Files of the document: the opened file, saving, the session folder and selections.
class PICTURECORE_EXPORT IPictureCoreIO
{
public:
    enum SaveResult : int
    {
        SAVE_RESULT_SUCCESS = 0,
        SAVE_RESULT_CANCELLED = 1,
        SAVE_RESULT_FAILED = 2,
        // The caller refused to write (unknown or read-only format).
        SAVE_RESULT_REFUSED = 3,
    };

    // The file the document was opened from (empty for an image from memory).
    virtual const ioPath& GetFilePath() const = 0;
    // A copy of the metadata of the opened file.
    virtual MetadataSettings GetMetadataSettings() const = 0;
    // With `current` a copy of the settings the document is saved with (as last set or saved);
    // without, the defaults for its file.
    virtual SettingsSave GetSaveSettings(bool current) const = 0;
    // Replaces the settings the document is saved with.
    virtual void SetSaveSettings(const SettingsSave& settings) = 0;
    // Changes only the file the document is saved to.
    virtual void SetSaveFileName(const std::string& fileName) = 0;

    // Writes the document with the scene flattened into it. The file is written next to its
    // destination and renamed, so a failure leaves an existing file as it was. A failure is
    // published as a Throw event and returned as SAVE_RESULT_FAILED.
    virtual SaveResult Save(const SettingsSave& settings) = 0;

    // Takes a snapshot of the session, once the selections still being found from their marks are
    // in, and writes it (state files first, manifest last) into the session folder beside the
    // caller; a snapshot taken while one is written replaces the one waiting. A failed write is
    // logged, and thrown by the next FlushSession.
    virtual void SaveSession() = 0;
    // Returns once every session snapshot taken so far is in the folder; throws the last write's
    // failure.
    virtual void FlushSession() = 0;
    // Ends with a path separator.
    virtual ioPath GetSessionFolder() const = 0;
    virtual const std::string& GetSessionId() const = 0;

    // Makes the selection stored in `path` the document's selection.
    virtual void LoadSelection(const ioPath& path) = 0;
    // The selection stored in `path` as an 8-bit grey frame.
    virtual boost::intrusive_ptr<Proc::IDataVideo> ReadSelection(const ioPath& path) const = 0;
    // Stores `selection` (null: the document's selection) in `path`.
    virtual void SaveSelection(const ioPath& path, const boost::intrusive_ptr<Proc::IDataVideo>& selection) const = 0;

    virtual const InputCodec& GetInputCodec() const = 0;
    // The image was too large and was reduced for processing.
    virtual bool IsReduced() const = 0;
    // Nothing was changed since the document was opened or last saved.
    virtual bool IsDocumentUnchanged() const = 0;
    // Called once after a file has been opened and shown: records the opened state in the session.
    virtual bool FinishOpen() = 0;

protected:
    virtual ~IPictureCoreIO();
};

} // namespace Zantro::PictureCore
