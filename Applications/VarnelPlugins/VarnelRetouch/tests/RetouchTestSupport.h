#pragma once

// The retouch settings and canvas tools on the real engine: a copy of scikit-image's astronaut
// opened into a workspace controller, shown in the workspace view, whose mouse events reach the
// canvas tool of the paint mode the framework's paint tool activates.
#include "../FacesCache.h"
#include "../PhotoPlugin.h"
#include "../RetouchSetting.h"
#include "../UI/RetouchList.h"
#include "../UI/RetouchToolsWidget.h"

#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <VarnelUtil/DrawingTools/PaintDrawingTools.h>
#include <VarnelUtil/Workspace/DropDownTip.h>
#include <VarnelUtil/Workspace/WorkspaceController.h>
#include <VarnelUtil/Workspace/WorkspaceControllerProvider.h>
#include <VarnelUtil/Workspace/WorkspaceView.h>
#include <VarnelUtil/Workspace/tests/WorkspaceTestSupport.h>

#include <Interfaces/IPaintToolsRegistrator.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>

#include <TestSupport/WaitUntil.h>

#include <QApplication>
#include <QFile>
#include <QLabel>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <map>
#include <memory>
#include <string>

namespace Zantro::Varnel::VarnelRetouch::Test {

using VarnelDrawingTools::Test::Differing;
using VarnelDrawingTools::Test::MatOf;

// Reads the process-wide paint-mode registry.
class RegistryReader : public IPaintToolsRegistrator
{
public:
    static const std::map<std::string, PaintMode>& Modes() { return s_paintModes; }
};

class RetouchTest : public Varnel::Testing::WorkspaceTest
{
protected:
    void SetUp() override
    {
        // The faces cache is the process's: every test starts without faces and with the default
        // model, not with a model an earlier test read from its own folder, now gone.
        FacesCache::GetCache().Clear();
        FacesCache::SetModelPath(std::string());
        const QString path = Folder() + "/astronaut.png";
        ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/astronaut.png", path));
        view = std::make_unique<WorkspaceView>();
        paintTools = std::make_shared<PaintDrawingTools>(*view, view->GetToolTipManager());
        view->Initialize(paintTools);
        view->resize(700, 700);
        view->show();
        ASSERT_NO_FATAL_FAILURE(OpenPhoto(path));
        plugin = CreatePlugin({}, paintTools);
    }

    // Opens the photo at `path` in a new controller, as the window does for the next image.
    void OpenPhoto(const QString& path)
    {
        controller = WorkspaceController::Create(provider, ioPath(path.toStdString()), "");
        ASSERT_TRUE(controller);
        paintTools->SetWorkspaceController(controller);
        view->SetWorkspaceController(controller);
        Settle();
        drawer = controller->GetVarnelDrawer();
        original = Image();
    }

    // The astronaut's face twice, side by side.
    void OpenTwoFaces()
    {
        const cv::Mat astronaut = cv::imread(SKIMAGE_DATA_DIR "/astronaut.png", cv::IMREAD_COLOR);
        ASSERT_FALSE(astronaut.empty());
        cv::Mat pair;
        cv::hconcat(astronaut(cv::Rect(110, 0, 300, 300)), astronaut(cv::Rect(110, 0, 300, 300)), pair);
        const QString path = Folder() + "/pair.png";
        ASSERT_TRUE(cv::imwrite(path.toStdString(), pair));
        OpenPhoto(path);
    }

    // The text of the face retouches' drop-down tip while it shows.
    QString TipText() const
    {
        const auto* tip = view->findChild<DropDownTip*>();
        if (!tip || !tip->isVisible())
            return {};
        for (const QLabel* label : tip->findChildren<QLabel*>())
            if (label->text().contains(' '))
                return label->text();
        return {};
    }
    void TearDown() override
    {
        // The settings reach the engine through the controller: they go first.
        settings.clear();
        plugin.reset();
        view.reset();
        paintTools.reset();
    }

    // A setting of the retouch tool, bound to the paint tool and the open image.
    template <class Setting, class... Args>
    Setting& Make(Args&&... args)
    {
        auto* setting = new Setting(std::forward<Args>(args)...);
        settings.emplace_back(setting);
        setting->RegisterPaintModes(paintTools);
        setting->SetWorkspaceController(controller);
        return *setting;
    }

    void Activate(const std::string& mode)
    {
        paintTools->ActivateMode(mode);
        Settle();
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    void Send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, view->mapFromScene(scenePoint), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void Press(const QPointF& p, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, p, button, button);
    }
    void Move(const QPointF& p) { Send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Release(const QPointF& p, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    void Click(const QPointF& p)
    {
        Press(p);
        Release(p);
        Settle();
    }
    void Stroke(const std::vector<QPointF>& points)
    {
        Press(points.front());
        for (const QPointF& p : points)
            Move(p);
        Release(points.back());
        Settle();
    }

    cv::Mat Image() const { return MatOf(drawer->GetCurrentImage()); }
    int Position() const { return drawer->GetHistoryPosition(); }

    Varnel::Testing::RecordingStatistics statistics;
    WorkspaceControllerProvider provider{false, &statistics, false};
    std::shared_ptr<IWorkspaceController> controller;
    std::unique_ptr<WorkspaceView> view;
    std::shared_ptr<PaintDrawingTools> paintTools;
    boost::intrusive_ptr<IPhotoPlugin> plugin;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    std::vector<RetouchSettingPtr> settings;
    cv::Mat original;
};

// The retouch tab itself on the open photo, shown beside the view.
class RetouchTabTest : public RetouchTest
{
protected:
    void TearDown() override
    {
        widget.reset();
        RetouchTest::TearDown();
    }

    void Open()
    {
        widget = std::make_unique<RetouchToolsWidget>(paintTools);
        widget->SetWorkspaceController(controller);
        widget->resize(400, 800);
        widget->show();
        Settle();
        list = widget->findChild<RetouchList*>(QStringLiteral("retouchList"));
        ASSERT_TRUE(list);
    }

    std::unique_ptr<RetouchToolsWidget> widget;
    RetouchList* list = nullptr;
};

} // namespace Zantro::Varnel::VarnelRetouch::Test
