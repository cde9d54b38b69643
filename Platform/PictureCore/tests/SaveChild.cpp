// Saves a photo as the editor does, and with a step given, stops at that step of the save and
// says "paused" so that the test can kill it there.
//   PictureCoreSaveChild SOURCE TARGET SESSION-FOLDER STEP   (STEP -1: save whole)
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreIO.h>
#include <PictureCore/Internal/SaveSteps.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

int pauseAt = -1;

void Pause(Zantro::PictureCore::Internal::SaveStep step)
{
    if (int(step) != pauseAt)
        return;
    std::fputs("paused\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 5)
        return 2;
    using namespace Zantro;
    pauseAt = std::atoi(argv[4]);
    PictureCore::Internal::SetSaveStepObserver(Pause);
    PictureCore::IPictureCore::Initializer init;
    init.path = ioPath(argv[1]);
    init.sessionId = "child";
    init.sessionFolder = ioPath(std::string(argv[3]) + "/");
    auto core = PictureCore::IPictureCore::Create(init);
    PictureCore::SettingsSave settings = core->GetIO().GetSaveSettings(true);
    settings.SetFileName(argv[2]);
    settings.SetFileExt("jpg");
    return core->GetIO().Save(settings) == PictureCore::IPictureCoreIO::SAVE_RESULT_SUCCESS ? 0 : 1;
}
