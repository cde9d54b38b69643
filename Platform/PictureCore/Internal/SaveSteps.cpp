/*
 * Keeps one process-wide callback and hands it each reported save step.
 */
#include "SaveSteps.h"

#include <atomic>

namespace Zantro::PictureCore::Internal {

namespace {

std::atomic<SaveStepObserver> observer{nullptr};

} // namespace

void SetSaveStepObserver(SaveStepObserver value)
{
    observer = value;
}

void ReportSaveStep(SaveStep step)
{
    // One load serves both test and call, so a concurrent reset cannot null it.
    if (const SaveStepObserver current = observer)
        current(step);
}

} // namespace Zantro::PictureCore::Internal
