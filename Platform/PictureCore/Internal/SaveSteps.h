#pragma once

#include <PictureCore/PictureCoreExport.h>

namespace Zantro::PictureCore::Internal {

// The steps of writing a file over its target, in order.
enum SaveStep
{
    // The file's bytes are ready in memory; nothing is on disk yet.
    SAVE_STEP_ENCODED,
    // The temporary file beside the target exists, empty (Qt leaves it unnamed until its name
    // is asked for, where the file system allows).
    SAVE_STEP_CREATED,
    // The temporary file holds the bytes.
    SAVE_STEP_WRITTEN,
    // The temporary file is on the disk.
    SAVE_STEP_SYNCED,
    // The temporary file has the target's name; the folder is not yet synced.
    SAVE_STEP_RENAMED,
};

using SaveStepObserver = void (*)(SaveStep step);

// Called at each step of every save of the process, on the saving thread; lets a test stop a
// save part way. Null: none.
PICTURECORE_EXPORT void SetSaveStepObserver(SaveStepObserver observer);
void ReportSaveStep(SaveStep step);

} // namespace Zantro::PictureCore::Internal
