/*
 * Support for workspace tests: a fixture that owns a test's services and folder, and two doubles
 * that record the calls made on them. The fixture writes real picture files below its folder. The
 * doubles keep what they receive in public members, in call order, for a test to check afterwards.
 */
#pragma once

#include "../../Utils/tests/TestServices.h"


#include <Interfaces/IWorkspaceController.h>
#include <Interfaces/IWorkspaceWindow.h>

#include <PictureCore/IStatisticsEventHandler.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zantro::Varnel::Testing {

// The services of the workspace over settings and a temporary folder of the test's own; the
// sessions live below Sessions().
class WorkspaceTest : public ::testing::Test
{
protected:
    WorkspaceTest()
    {
        // Members are built before this body runs, so the services' folder can already be asked
        // for here.
        QDir(services.Folder()).mkpath("temp");
    }

    App::ISettingsManager& Settings() { return *services.Services().userSettings; }
    QString Sessions() const { return services.Folder() + "/temp/"; }
    QString Folder() const { return services.Folder(); }

    // A picture file with a pattern, so scaled or cropped previews differ from a plain fill.
    std::string WriteImage(const QString& name, int width, int height, bool alpha = false) const
    {
        QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // Each channel wraps at 256: column 52 gives 260 & 0xFF = 4 for red. With alpha, the
        // columns below width / 2 are fully transparent, so a width of 5 clears columns 0 and 1.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgba(x * 5 & 0xFF, y * 3 & 0xFF, 90, alpha && x < width / 2 ? 0 : 255));
        const QString path = services.Folder() + "/" + name;
        // QImage::save creates no folders, so a name such as "sub/a.png" needs its parent made
        // first.
        QDir().mkpath(QFileInfo(path).path());
        // A failed save marks the test as failed but does not stop it; the path is returned all
        // the same.
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path.toStdString();
    }

    TestServices services;
};

// Records every statistics event.
class RecordingStatistics : public PictureCore::IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string& name, const PictureCore::ParamListString& params) override
    {
        events.emplace_back(name, params);
    }
    // Repeated names are not filtered out here: each call adds an entry to the same list as
    // TrackEventString.
    void TrackOnceEventString(const std::string& name, const PictureCore::ParamListString& params) override
    {
        events.emplace_back(name, params);
    }
    void ResetCache() override { ++resets; }

    std::vector<std::pair<std::string, PictureCore::ParamListString>> events;
    int resets = 0;
};

// An editing window that records what it is given and answers the unsaved-changes prompt.
class FakeWindow : public IWorkspaceWindow
{
public:
    bool DiscardUnsavedChanges() override
    {
        // Logged before the answer is worked out, so this entry precedes whatever the prompt
        // function logs.
        log.push_back("prompt");
        return prompt ? prompt() : true;
    }
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override
    {
        // An expired controller is logged as empty too, since lock() then returns null.
        log.push_back(controller.lock() ? "window:controller" : "window:empty");
        IWorkspaceUser::SetWorkspaceController(controller);
    }
    void AddWorkspaceUser(IWorkspaceUser*) override {}
    void EditMainMenuSetup(QMenu*) override {}
    void EditContextMenuSetup(QMenu*) override {}
    std::vector<std::string> GetLoadedPlugins() const override { return {}; }
    QAction* GetAction(MenuActionType) const override { return nullptr; }
    std::vector<QAction*> GetActions(MenuActionType) const override { return {}; }
    void AddAction(MenuActionType, QAction*) override {}

    // While unset, the window answers true.
    std::function<bool()> prompt;
    std::vector<std::string> log;
};

} // namespace Zantro::Varnel::Testing
