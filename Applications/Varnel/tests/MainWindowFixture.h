/*
 * Puts a real main window on a real workspace controller and lets tests watch and steer what
 * passes between them. MainWindowTest builds the window with a responder for alerts; Open then
 * writes a picture, creates a controller for it, wraps that in a WatchedController and hands the
 * wrapper to the workspace window. The wrapper forwards most calls, but counts handlers and
 * session saves, records selection paths and can fail on request. Tests set its public fields, and
 * those of the fixture, before the step they want to influence.
 */
#pragma once

#include <Engine/Application/Application.h>
#include <UI/MainWindow.h>

#include "TestApplication.h"

#include <VarnelUI/UI/WorkspaceWindow.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <AppBase/ICustomizationManager.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/tests/WorkspaceTestSupport.h>

#include <Interfaces/IWorkspaceController.h>

#include <CoreIface/IProgressController.h>
#include <CoreIface/Property.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/IPictureCoreTracker.h>
#include <PictureUtilInt/ISerializer.h>
#include <PrefsHub/ISettingsManager.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtUtil/AlertBox.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include <TestSupport/WaitUntil.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace Zantro::Varnel::Testing {

using Zantro::Testing::WaitUntil;

// Drops the events sent to it and hands out the parameters a test has put in.
class FakeTracker : public PictureCore::IPictureCoreTracker
{
public:
    void TrackEventString(const std::string&, const PictureCore::ParamListString&) override {}
    void TrackOnceEventString(const std::string&, const PictureCore::ParamListString&) override {}
    PictureCore::ParamListString GetParameters() const override { return parameters; }
    void FillParameters(PictureCore::ParamListString& params) const override
    {
        // Adds to what the caller's list already holds; nothing is cleared first.
        params.insert(parameters.begin(), parameters.end());
    }

    PictureCore::ParamListString parameters;
};

// A real controller seen through a wrapper that counts the core-event handlers registered with
// it, can report another file name and tracker, and records the selection calls.
class WatchedController : public IWorkspaceController
{
public:
    // Shares ownership of the real controller, which therefore lives at least as long as the
    // wrapper.
    explicit WatchedController(std::shared_ptr<IWorkspaceController> real) : real_(std::move(real)) {}

    IScalableView* GetView() const override { return real_->GetView(); }
    QGraphicsScene* GetScene() const override { return real_->GetScene(); }
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> GetVarnelDrawer() override
    {
        return real_->GetVarnelDrawer();
    }
    boost::intrusive_ptr<PictureCore::IPictureCoreUndoBase> GetUndoEngine() override { return real_->GetUndoEngine(); }
    boost::intrusive_ptr<PictureUtil::ISerializer> GetSerializeEngine() override { return real_->GetSerializeEngine(); }
    void RegisterCoreEventHandler(PictureCore::ICoreEventHandler* handler) override
    {
        // Thrown before the handler is counted or passed on, so a failed binding leaves no trace
        // in coreHandlers or the real controller.
        if (bindingFailure)
            throw std::logic_error(*bindingFailure);
        // A new handler starts from 0, and registering it twice gives 2, which makes a double
        // binding visible.
        ++coreHandlers[handler];
        real_->RegisterCoreEventHandler(handler);
    }
    void UnregisterCoreEventHandler(PictureCore::ICoreEventHandler* handler) override
    {
        // Set to 0, not lowered by one: a handler counted twice also ends at 0. Its entry stays in
        // the map.
        coreHandlers[handler] = 0;
        real_->UnregisterCoreEventHandler(handler);
    }
    void RegisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) override
    {
        real_->RegisterDrawerEventHandler(handler);
    }
    void UnregisterDrawerEventHandler(PictureCore::IDrawerEventHandler* handler) override
    {
        real_->UnregisterDrawerEventHandler(handler);
    }
    // An override that is set but empty still counts, so a test can report an empty file name.
    QString GetFileName() override { return fileName ? *fileName : real_->GetFileName(); }
    QString GetOriginalFileName() override { return real_->GetOriginalFileName(); }
    bool HasChanged() const override { return real_->HasChanged(); }
    SaveResult SaveOverwrite() override { return real_->SaveOverwrite(); }
    SaveResult Save(const SaveSettings& settings) override { return real_->Save(settings); }
    void SendSaveStatistics(const SaveSettings::StatisticsSettings& statistics) override
    {
        real_->SendSaveStatistics(statistics);
    }
    void SaveSession() override
    {
        // Runs before the count and the real save. If it throws, neither happens; if it returns,
        // the save goes on as usual.
        if (sessionFailure)
            sessionFailure();
        ++sessionSaves;
        real_->SaveSession();
    }
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        real_->SetProgressController(controller);
    }
    ioPath GenerateTemporaryFilePath() override { return real_->GenerateTemporaryFilePath(); }
    boost::intrusive_ptr<Proc::IDataVideo> LoadSelection(const std::string& path, bool apply) override
    {
        loadedSelections.push_back(path);
        // With apply set, the call is recorded and null returned, and the real controller is not
        // asked. Without it, the real one loads the file.
        return apply ? nullptr : real_->LoadSelection(path, apply);
    }
    // Selection files are only recorded: the picture has no selection to write or apply.
    void SaveSelection(const std::string& path, const boost::intrusive_ptr<Proc::IDataVideo>&) const override
    {
        savedSelections.push_back(path);
    }
    const Util::ImageUtils& GetImageUtils() const override { return real_->GetImageUtils(); }
    const PictureCore::SettingsCore& GetFrameInfo() const override { return real_->GetFrameInfo(); }
    QImage GetSnapshot() override { return real_->GetSnapshot(); }
    Core::Property GetFileInfo() override { return real_->GetFileInfo(); }
    PictureCore::IStatisticsEventHandler* GetStatisticsEventHandler() const override
    {
        return real_->GetStatisticsEventHandler();
    }
    PictureCore::IDebug* GetDebugEngine() const override { return real_->GetDebugEngine(); }
    const PictureCore::IPictureCoreIO& GetIOEngine() const override { return real_->GetIOEngine(); }
    PictureCore::IPictureCoreIO& GetIOEngine() override { return real_->GetIOEngine(); }
    const WorkspaceMetadata& GetMetadataSettings() const override { return real_->GetMetadataSettings(); }
    WorkspaceMetadata& MetadataSettings() override { return real_->MetadataSettings(); }
    PictureCore::IPictureCoreTracker& GetTrackerEngine() override
    {
        // The tracker is handed out by reference, so a test's FakeTracker has to outlive its use
        // by the window.
        return tracker ? *tracker : real_->GetTrackerEngine();
    }

    // Sums registrations, not distinct handlers: one handler registered once and another twice
    // give 3.
    int RegisteredCoreHandlers() const
    {
        int count = 0;
        for (const auto& entry : coreHandlers)
            count += entry.second;
        return count;
    }

    // Registrations by handler; the pointers serve as keys and are not owned.
    std::map<PictureCore::ICoreEventHandler*, int> coreHandlers;
    std::optional<QString> fileName;
    // Not owned; null means that the real controller's tracker is used.
    FakeTracker* tracker = nullptr;
    // Set, the window's binding or the session save fails so.
    std::optional<std::string> bindingFailure;
    // Called at the start of SaveSession when set; it is expected to throw whatever the test wants
    // to see handled.
    std::function<void()> sessionFailure;
    // Counts the saves that got past sessionFailure.
    int sessionSaves = 0;
    std::vector<std::string> loadedSelections;
    // Mutable because SaveSelection is const in the interface and still has to record its path.
    mutable std::vector<std::string> savedSelections;

private:
    std::shared_ptr<IWorkspaceController> real_;
};

// One main window over the test application, with every alert answered from a queue.
class MainWindowTest : public ::testing::Test
{
protected:
    MainWindowTest()
    {
        // Installed before the window is built, so alerts raised during its construction are
        // answered too.
        Util::AlertBox::SetResponder([this](Util::AlertBox& box) {
            // Recorded before the queue is looked at, so an alert without a prepared answer is
            // listed as well.
            alerts.push_back(box.text());
            if (answers.empty())
                return QMessageBox::NoButton;
            // Copied before the erase removes it. Answers are used in order: with Yes and No
            // queued, the first alert gets Yes, the second No, and a third NoButton.
            const QMessageBox::StandardButton answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
        window = std::make_unique<MainWindow>();
    }
    ~MainWindowTest() override
    {
        // The window goes first, while the controller, the provider and the responder are still
        // there for its teardown. The responder is cleared last, because it captures this fixture
        // and must not be called after it is gone.
        window.reset();
        controller.reset();
        Util::AlertBox::SetResponder({});
    }

    static App::ISettingsManager& Settings() { return ApplicationServices::UserSettings(); }

    // The cast result is not tested, so this needs a living window whose workspace window is a
    // WorkspaceWindow.
    WorkspaceWindow& Workspace() const { return *dynamic_cast<WorkspaceWindow*>(window->GetWorkspaceWindow()); }

    // Looks an object up by its Qt object name, as an action unless another type is given. A
    // missing one fails the test without stopping it, and null is returned.
    template <class T = QAction>
    T* Find(const char* name) const
    {
        T* object = window->findChild<T*>(name);
        EXPECT_NE(object, nullptr) << name;
        return object;
    }

    // Writes a 40 by 30 picture in one colour. QImage takes the format from the suffix, so name
    // needs one, such as ".png".
    QString WriteImage(const QString& name) const
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }

    // Opens a picture in the window as the workspace helper would.
    void Open(const QString& name = "photo.png")
    {
        // The image file is written first, as the controller is created from its path.
        auto real = WorkspaceController::Create(provider, ioPath(WriteImage(name).toStdString()), "");
        // The fixture keeps a share of the wrapper, so a test can read its counters and set its
        // failures while the window uses it. Opening another picture puts a new wrapper here, with
        // counts from zero.
        controller = std::make_shared<WatchedController>(real);
        Workspace().SetPanelsEnabled(true);
        Workspace().SetWorkspaceController(controller);
    }

    // First: the members below need the application.
    Application& application = TheApplication();
    QTemporaryDir folder;
    // Declared before provider, which keeps or uses its address: members are destroyed in reverse
    // order, so statistics goes after it.
    RecordingStatistics statistics;
    WorkspaceControllerProvider provider{false, &statistics, false};
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<WatchedController> controller;
    // Replies for the coming alerts, first one first; fill it before the step that raises them.
    std::vector<QMessageBox::StandardButton> answers;
    std::vector<QString> alerts;
};

} // namespace Zantro::Varnel::Testing
