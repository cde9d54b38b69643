/*
 * Saves the picture as an image file or as a project, records the session, and reads and writes
 * the selection as a grey picture. An image save renders, writes the file and only then records
 * the new name and the saved state's id, so that record follows a successful write. A project save
 * records the session, flushes the writer and builds the project from the session folder. The
 * document's fields are read and set under mutex_, while image encoding and file reading run
 * outside the locks taken here. IsDocumentUnchanged later compares the current state with the
 * recorded id.
 */
#include "PictureCoreImpl.h"
#include "PictureCoreSupport.h"

#include "ExivImageMetadata.h"
#include "ImageWriter.h"

#include <PictureCore/IDrawable.h>
#include <PictureCore/IDrawerEventHandler.h>
#include <PictureCore/IStatisticsEventHandler.h>
#include <PictureCore/PictureCoreException.h>

#include <CoreIface/Logging.h>

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <boost/exception_ptr.hpp>
#include <glog/logging.h>

#include <cmath>

namespace Zantro::PictureCore::Internal {

// --- input and output

MetadataSettings PictureCoreImpl::GetMetadataSettings() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return metadata_;
}

SettingsSave PictureCoreImpl::GetSaveSettings(bool current) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (current)
        return saveSettings_;
    // The defaults still belong to this document: its name, extension, codec and metadata are
    // carried over, while the remaining settings, such as those of the format, stay as the class
    // sets them.
    SettingsSave defaults;
    defaults.SetFileName(saveSettings_.GetFileName());
    defaults.SetFileExt(saveSettings_.GetFileExt());
    defaults.SetCodecID(saveSettings_.GetCodecID());
    defaults.SetMetadataSettings(metadata_);
    return defaults;
}

void PictureCoreImpl::SetSaveSettings(const SettingsSave& settings)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    saveSettings_ = settings;
}

void PictureCoreImpl::SetSaveFileName(const std::string& fileName)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    saveSettings_.SetFileName(fileName);
    // The name becomes the document's own too, not just the proposal for the next save, so a
    // failed save later falls back to it.
    documentFile_ = fileName;
}

QImage PictureCoreImpl::RenderForSave()
{
    const boost::intrusive_ptr<Proc::IDataVideo> frame = RenderScene();
    // The scene's pixels are read where they are: a copy of a 24-megapixel frame costs a
    // quarter of the JPEG encoding. The frames are shared and never changed; the view holds one.
    if (frame->GetPixFmt() == PIX_FMT_RGB24) {
        const Proc::PlaneReadOnly plane = frame->GetConstPlane(0);
        const Conf::FrameInfo size = frame->GetFrameInfo();
        // The image only points at the plane's memory, so a counted reference on the heap keeps
        // the frame alive. Qt calls the cleanup function once the last copy sharing these pixels
        // is gone, and that deletes the reference. The row pitch is passed on because rows may be
        // longer than width times 3 bytes.
        auto* held = new boost::intrusive_ptr<Proc::IDataVideo>(frame);
        return QImage(
            plane.GetData(), int(size.width), int(size.height), int(plane.GetPitch()), QImage::Format_RGB888,
            [](void* frame) { delete static_cast<boost::intrusive_ptr<Proc::IDataVideo>*>(frame); }, held);
    }
    // Other pixel formats cannot be viewed as RGB888 in place and go through a conversion.
    return runner_.FrameToImage(frame);
}

IPictureCoreIO::SaveResult PictureCoreImpl::Save(const SettingsSave& requested)
{
    WaitCutoutEnd();
    if (!requested.IsEncodeMode())
        return SaveProject(requested);
    if (requested.IsWaitMode())
        coreEvents_.Wait(true);
    SettingsSave settings = requested;
    std::string fileName = settings.GetFileName();
    try {
        // With the extension jpg forced, photo.png becomes photo.jpg, while photo.jpg is left as
        // it is.
        if (settings.IsForceSuffix() && Suffix(ioPath(fileName)) != settings.GetFileExt())
            fileName = ioPath(fileName).replace_extension("." + settings.GetFileExt()).utf8string();
        const QImage image = RenderForSave();
        bool edited = false;
        double resolution = 0.0;
        std::uint64_t stateId = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            // The picture counts as edited when any entry is applied, when shapes lie on the
            // current state, or when it did not come from a file.
            edited = history_.Position() > 0 || !history_.Current().shapes.empty() || source_ != IMAGE_SOURCE_FILE;
            stateId = history_.Current().id;
            resolution = history_.Current().settings.GetPassThroughSettings().GetResolution();
        }
        auto metadata = settings.GetMetadataSettings().GetMetadata();
        WriteRequest request;
        request.target = ioPath(fileName);
        request.extension = settings.GetFileExt().empty() ? Suffix(request.target) : settings.GetFileExt();
        request.formatSettings = settings.GetFormatSettings();
        // The request holds a plain pointer, so the local variable above must live until the file
        // is written. Metadata of another kind gives null here.
        request.metadata = dynamic_cast<const ExivImageMetadata*>(metadata.get());
        request.edited = edited;
        // Converts dots per inch to dots per metre, an inch being 0.0254 m: 300 gives 11811.02,
        // rounded to 11811. A resolution of 0 leaves the request's own default.
        if (resolution > 0.0)
            request.dotsPerMeter = int(std::lround(resolution / 0.0254));
        WriteImageFile(image, request);
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            // Set only after the file was written; a failure jumps past this block and leaves the
            // saved state's id as it was.
            documentFile_ = fileName;
            saveSettings_.SetFileName(fileName);
            saveSettings_.SetFileExt(request.extension);
            saveSettings_.SetCodecID(settings.GetCodecID());
            saveSettings_.SetFormatSettings(settings.GetFormatSettings());
            savedStateId_ = stateId;
            shapesChanged_ = false;
        }
    } catch (...) {
        LOG(ERROR) << "Saving " << fileName << " failed: " << boost::current_exception_diagnostic_information();
        {
            // The next save proposes the document's own file again, not the one that failed.
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            PointSaveSettingsAtDocument();
        }
        if (requested.IsWaitMode())
            coreEvents_.Wait(false);
        // A failure does not leave this function as an exception: it is published, reported to the
        // listeners of the save, and returned as the result. The wait is ended first.
        PublishThrow(std::current_exception(), fileName);
        coreEvents_.Saved({fileName, SAVE_RESULT_FAILED});
        return SAVE_RESULT_FAILED;
    }
    if (requested.IsWaitMode())
        coreEvents_.Wait(false);
    coreEvents_.Saved({fileName, SAVE_RESULT_SUCCESS});
    drawerEvents_.HandleChangeToSave(Raised<IDrawerEventHandler::DrawerEventChangeToSave>(__func__, __LINE__));
    return SAVE_RESULT_SUCCESS;
}

IPictureCoreIO::SaveResult PictureCoreImpl::SaveProject(const SettingsSave& settings)
{
    if (settings.IsWaitMode())
        coreEvents_.Wait(true);
    SaveResult result = SAVE_RESULT_SUCCESS;
    try {
        // The order matters: SaveSession only hands a snapshot to the writer, and the flush has to
        // come before the project is made from the session folder, or the project could miss the
        // latest state. The session lock is taken after the flush and held while the folder is
        // read.
        SaveSession();
        sessionWriter_.Flush();
        std::lock_guard<std::mutex> lock(sessionMutex_);
        SessionStore::WriteProject(sessionFolder_, ioPath(settings.GetFileName()));
    } catch (...) {
        LOG(ERROR) << "Saving the project " << settings.GetFileName()
                   << " failed: " << boost::current_exception_diagnostic_information();
        PublishThrow(std::current_exception(), settings.GetFileName());
        result = SAVE_RESULT_FAILED;
    }
    if (settings.IsWaitMode())
        coreEvents_.Wait(false);
    coreEvents_.Saved({settings.GetFileName(), result});
    return result;
}

// Gathers everything under one lock, so that the position, the states and the saved id belong to
// the same moment.
SessionData PictureCoreImpl::MakeSessionData() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    SessionData data;
    data.sessionId = sessionId_;
    data.filePath = filePath_;
    data.source = source_;
    data.codec = codec_;
    data.reduced = reduced_;
    data.toolId = toolId_;
    data.position = int(history_.Position());
    data.savedStateId = savedStateId_;
    data.states = history_.Snapshot();
    data.shapesChanged = shapesChanged_;
    data.documentState = documentState_;
    data.metadata = dynamic_cast<const ExivImageMetadata*>(metadata_.GetMetadata().get());
    // Each state of the snapshot is given the document's present file name, whichever name was in
    // use when the state was made.
    for (SessionState& state : data.states)
        state.settings.GeneralSettings().SetFileName(ioPath(documentFile_));
    return data;
}

void PictureCoreImpl::SaveSession()
{
    WaitCutoutEnd();
    // A session, and a project made of it, keeps each stroke's found area: the snapshot waits for
    // the selections still recomputed beside the window.
    SettleSelection();
    // The frames are shared, never changed: the files are written beside the caller, without
    // holding the engine. Snapshots reach the writer in the order they are taken (timer, cache
    // and projects may ask at once), and before the history drops a state they list, so that a
    // write's clean-up running meanwhile keeps its files.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // MakeSessionData locks the same mutex again, which works because it is recursive. Holding it
    // across both calls keeps two savers from submitting their snapshots in the wrong order.
    sessionWriter_.Submit(MakeSessionData());
}

void PictureCoreImpl::LoadSelection(const ioPath& path)
{
    // The file is read before the lock is taken, so a slow disk holds nobody up, and an unreadable
    // file throws while the selection is still untouched.
    boost::intrusive_ptr<Proc::IDataVideo> selection = ReadSelection(path);
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // A mask that was read gets a new id, so it is not taken for the one it replaces; a null
        // mask goes with id 0.
        history_.SetMask(history_.Position(), selection, selection ? history_.NewId() : 0);
    }
    PublishFrame(IDrawerEventHandler::FRAME_REASON_NONE);
}

boost::intrusive_ptr<Proc::IDataVideo> PictureCoreImpl::ReadSelection(const ioPath& path) const
{
    QImageReader reader(QString::fromStdString(path.utf8string()));
    QImage image;
    if (!reader.read(&image))
        throw IOExceptionVarnel() << TagDescription("Cannot read the selection " + path.utf8string() + ": " +
                                                    reader.errorString().toStdString())
                                  << TagFilename(path.utf8string());
    // Whatever the format of the picture, it is reduced to one 8-bit grey channel, the form in
    // which the selection is kept.
    return runner_.ImageToFrame(image.convertToFormat(QImage::Format_Grayscale8), PIX_FMT_GRAY8);
}

void PictureCoreImpl::SaveSelection(const ioPath& path, const boost::intrusive_ptr<Proc::IDataVideo>& given) const
{
    boost::intrusive_ptr<Proc::IDataVideo> selection = given;
    if (!selection) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // Only the pointer is taken under the lock. The reference keeps the frame alive while it
        // is converted and written afterwards.
        selection = history_.Current().mask;
    }
    if (!selection)
        throw IOExceptionVarnel() << TagDescription("There is no selection to save");
    const QImage image = runner_.FrameToImage(selection).convertToFormat(QImage::Format_Grayscale8);
    QSaveFile file(QString::fromStdString(path.utf8string()));
    // QSaveFile writes to a temporary file and replaces the target only on commit. The tests run
    // from left to right, so a failed write never reaches the commit, and a file already at the
    // path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || !QImageWriter(&file, "png").write(image) || !file.commit())
        throw IOExceptionVarnel() << TagDescription("Cannot write the selection " + path.utf8string())
                                  << TagFilename(path.utf8string());
}

bool PictureCoreImpl::IsDocumentUnchanged() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // States are compared by id, not by position, so a different state at the saved position still
    // counts as a change. An open painting run counts as one before it has made an entry.
    return !run_.open && !shapesChanged_ && history_.Current().id == savedStateId_;
}

// Records the newly opened image at once instead of waiting for a later save. A failure is logged
// and returned as false, so it does not stop the image from being opened by way of an exception.
bool PictureCoreImpl::FinishOpen()
{
    try {
        SaveSession();
        sessionWriter_.Flush();
        return true;
    } catch (...) {
        LOG(WARNING) << "The opened image was not recorded in its session: "
                     << boost::current_exception_diagnostic_information();
        return false;
    }
}

} // namespace Zantro::PictureCore::Internal
