#include "Mediator.h"

#include <Engine/Application/Application.h>
#include <Engine/Application/IFileUser.h>
#include <Engine/Application/IpcLink.h>
#include <UI/MainWindow.h>

#include <Application/Application.h>
#include <FormatHelper/FormatHelperQt.h>
#include <VarnelUtil/Utils/StatisticsEventHandler.h>
#include <VarnelUtil/Workspace/WorkspaceControllerHelper.h>
#include <ZQtUtil/AlertBox.h>

namespace Zantro::Varnel {

Mediator::Mediator(int argc, char** argv)
    : commandLine_(ParseCommandLine(
          argc, argv, [](const QString& path) { return PictureUtil::FormatHelperQt::CanOpenFile(path, true); }))
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    workspaceHelper_ = std::make_unique<WorkspaceControllerHelper>(WorkspaceControllerHelper::Initializer{
        application ? application->GetStatisticsEventHandler() : nullptr, nullptr, false, true});
    // Only a program started by the sibling application talks to it.
    if (!commandLine_.startedFrom.empty())
        new IpcLink(this);
}

Mediator::~Mediator() = default;

void Mediator::Initialize(MainWindow* window, IFileUser* fileUser)
{
    window_ = window;
    workspaceHelper_->Initialize(window->GetWorkspaceWindow());
    // The file the system asked for before the window existed goes first.
    if (fileUser) {
        if (const QString file = fileUser->TakeFile(); !file.isEmpty())
            workspaceHelper_->AddFileToOpen(file);
    }
    connect(App::Application::Instance(), &App::Application::ApplicationStarted, this, &Mediator::OnApplicationStarted);
}

void Mediator::OnApplicationStarted()
{
    if (!commandLine_.fileToOpen.isEmpty())
        workspaceHelper_->AddFileToOpen(commandLine_.fileToOpen);
    if (!commandLine_.helpText.empty())
        ShowCommandLineHelp(QString::fromStdString(commandLine_.helpText));
}

void Mediator::ShowCommandLineHelp(const QString& text)
{
    // Boost aligns columns with blanks; keep only the line breaks, and name the value.
    QString shown = QString(text).replace("\n", "$").simplified();
    shown.replace("arg", QString("[%1]").arg(tr("filename"))).replace("$", "\n");
    Util::AlertBox box(Util::AlertBox::Information, QString(), shown, QMessageBox::Ok, window_);
    box.Exec();
}

} // namespace Zantro::Varnel
