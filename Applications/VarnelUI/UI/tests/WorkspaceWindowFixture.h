#pragma once

#include <VarnelUI/Plugins/PluginsController.h>
#include <VarnelUI/UI/Dialogs/SaveDialog/SaveDialog.h>
#include <VarnelUI/UI/WorkspaceWindow.h>

#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/tests/WorkspaceTestSupport.h>

#include <Interfaces/IWorkspaceController.h>
#include <ModuleLoader/ModuleLoader.h>
#include <Paramstore/SettingsEffectFlip.h>
#include <PictureCore/IEffectSettings.h>
#include <PictureCore/IPictureCoreDrawer.h>
#include <ProcIface/IEffectFactory.h>
#include <ServiceHub/ServiceHub.h>
#include <ZQtUtil/AlertBox.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <TestSupport/WaitUntil.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace Zantro::Varnel::Testing {

using Zantro::Testing::WaitUntil;

inline QByteArray Read(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One window over test plug-in modules, with an image to open and every alert answered.
class WorkspaceWindowTest : public WorkspaceTest
{
protected:
    explicit WorkspaceWindowTest(const char* modulesFolder = TEST_MODULES_DIR)
    {
        Util::AlertBox::SetResponder([this](Util::AlertBox& box) {
            alerts.push_back(box.text());
            return answers.empty() ? QMessageBox::NoButton : Take(answers);
        });
        // The tool plug-ins come from the test modules; the effects, which the window's preview
        // cache asks for at once, are loaded before from where they are.
        Core::ServiceHub::Instance().GetEffectFactory();
        window = LoadWindow(modulesFolder);
        window->SetSaveDestinationChooser([this](IWorkspaceController&, const QString&, const QString&, QWidget*) {
            ++dialogRuns;
            return destinations.empty() ? std::nullopt : Take(destinations);
        });
        imagePath = WriteImage("photo.png", 40, 30);
    }
    ~WorkspaceWindowTest() override
    {
        window.reset();
        Util::AlertBox::SetResponder({});
    }

    // The loader is the process's: the folder and the tools left out hold for this window's
    // loading only, so the next window of the process loads from its own folder in full.
    static std::unique_ptr<WorkspaceWindow> LoadWindow(const char* modulesFolder)
    {
        struct LoaderScope
        {
            Core::ModuleLoader& loader = Core::ModuleLoader::Instance();
            const std::string folder = loader.GetModulesFolder();
            std::vector<std::string> leftOut;
            ~LoaderScope()
            {
                loader.SetModulesFolder(folder);
                for (const std::string& name : leftOut)
                    loader.SetDisabled(name, false);
            }
        } scope;
        // The tools this build makes that the test folder lacks are left out on purpose.
        for (const std::string& name : PluginsController::BuiltModules())
            if (!scope.loader.IsDisabled(name) &&
                !QFileInfo::exists(QStringLiteral("%1/lib%2.so").arg(modulesFolder, QString::fromStdString(name)))) {
                scope.loader.SetDisabled(name, true);
                scope.leftOut.push_back(name);
            }
        scope.loader.SetModulesFolder(modulesFolder);
        return std::make_unique<WorkspaceWindow>();
    }

    template <class T>
    static T Take(std::vector<T>& queue)
    {
        T value = queue.front();
        queue.erase(queue.begin());
        return value;
    }

    void Open()
    {
        controller = WorkspaceController::Create(provider, ioPath(imagePath), "");
        window->SetPanelsEnabled(true);
        window->SetWorkspaceController(controller);
    }

    void Edit()
    {
        controller->GetVarnelDrawer()->ApplyEffect(
            PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip(true, false)), {});
        ASSERT_TRUE(WaitUntil([this] { return window->HasUnsavedChanges(); }));
    }

    static SaveRequest Destination(const QString& path, bool isImage = true)
    {
        SaveRequest request;
        request.path = path;
        request.isImage = isImage;
        return request;
    }

    RecordingStatistics statistics;
    WorkspaceControllerProvider provider{false, &statistics, false};
    std::unique_ptr<WorkspaceWindow> window;
    std::shared_ptr<IWorkspaceController> controller;
    std::string imagePath;
    std::vector<QMessageBox::StandardButton> answers;
    std::vector<QString> alerts;
    std::vector<std::optional<SaveRequest>> destinations;
    int dialogRuns = 0;
};

} // namespace Zantro::Varnel::Testing
