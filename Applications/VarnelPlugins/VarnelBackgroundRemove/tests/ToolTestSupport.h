#pragma once

// The background removal tab in the running editor on the cat photo: the window, the panel and
// the engine, with helpers that mark the cat and reach each step.
#include <VarnelAdjust/tests/AdjustTestSupport.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IRequestManager.h>
#include <Interfaces/IToolTipProvider.h>

#include <VarnelUtil/UI/Widgets/InfoTipWidget.h>
#include <VarnelUtil/Utils/ApplicationServices.h>

#include <PictureCore/BackgroundSettings.h>
#include <PictureCore/ForegroundInfo.h>
#include <PictureCore/IPictureCoreBrush.h>
#include <PictureCore/MaskInfo.h>
#include <PrefsHub/PrefsHub.h>
#include <ProcIface/IDataVideo.h>

#include <QAction>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace Zantro::Varnel::VarnelBackgroundRemove::Test {

using namespace PictureCore;
using Brush = IPictureCoreBrush;
using Zantro::Testing::WaitUntil;

// Asks before the tab changes, as the tool bar's request manager does.
class Requester : public QObject
{
    Q_OBJECT

public:
    Requester()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                                &Requester::requestToolChange);
    }

signals:
    void requestToolChange(RequestResponse& response);
};

// What the workspace hears of the guide, and whether the panel was enabled at that moment.
class GuideWatcher : public QObject
{
    Q_OBJECT

public:
    GuideWatcher()
    {
        Util::ObjectsConnector::RegisterReceiver(VarnelInt::IObjectsConnectorID::GUIDE_WIDGET_ACTIVATED, this,
                                                 &GuideWatcher::OnActivated);
    }
    QPointer<QWidget> panel;
    std::vector<std::pair<bool, bool>> heard;

public slots:
    void OnActivated(bool active) { heard.emplace_back(active, panel && panel->isEnabled()); }
};

// Activates a tool's panel, as the window does after a tab change.
class Activator : public QObject
{
    Q_OBJECT

public:
    Activator()
    {
        Util::ObjectsConnector::RegisterEmitter(VarnelInt::IObjectsConnectorID::ACTIVATE_TOOL_WIDGET, this,
                                                &Activator::activateToolWidget);
    }

signals:
    void activateToolWidget(int id);
};

class ToolTest : public VarnelAdjust::Test::AdjustTest
{
protected:
    // The photo opens straight in this tab: the window has no other tool.
    void SetUp() override
    {
        imagePath = (Folder() + "/chelsea.png").toStdString();
        ASSERT_TRUE(QFile::copy(SKIMAGE_DATA_DIR "/chelsea.png", QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        // Through the tool bar, as the user does: the engine hears of the tool too.
        emit toolBar.clickTool(PictureCore::IToolsId::BACKGROUND_REMOVE, 0);
        ASSERT_TRUE(WaitUntil(
            [this] { return (panel = window->findChild<QWidget*>("EraseBackgroundToolsWidget")) != nullptr; }));
        watcher.panel = panel;
        ASSERT_TRUE(WaitUntil([this] { return panel->isVisible(); }));
        view = window->findChild<WorkspaceView*>("graphicsView");
        ASSERT_NE(view, nullptr);
        // The first use shows the guide over the view, locked for a moment; a key closes it.
        firstGuide = view->findChild<QFrame*>("GuideWidget");
        ASSERT_NE(firstGuide, nullptr);
        firstGuideLocked = !firstGuide->findChild<QToolButton*>("understandButton")->isEnabled();
        panelDisabledUnderGuide = !panel->isEnabled();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(firstGuide, &key);
        drawer = controller->GetVarnelDrawer();
        original = Image();
        Settle();
    }
    int Page() const { return Child<QStackedWidget>("stackedWidget")->currentIndex(); }
    void MarkCatAndWall()
    {
        Child("brushForegroundButton")->click();
        Stroke({{160, 120}, {200, 140}, {240, 150}});
        Child("brushBackgroundButton")->click();
        Stroke({{20, 20}, {20, 120}, {430, 20}});
        // The found area comes from beside the window.
        ASSERT_TRUE(WaitUntil([this] { return drawer->HasMarks({IPictureCoreBrush::INDEX_SELECT_FOUND}); }));
        Settle();
    }
    // Marks, sets up the edges and shows the background step, which cuts the cat out over
    // transparency.
    void ReachTheBackgroundStep()
    {
        MarkCatAndWall();
        Child("adjustEdgesBtn")->click();
        ASSERT_TRUE(WaitUntil([this] { return drawer->GetMaskInfo(-1).state == MaskInfo::STATE_EDGE; }));
        Settle();
        Child("removeBackgroundBtn")->click();
        ASSERT_TRUE(WaitUntil([this] { return Page() == 2; }));
        ASSERT_TRUE(WaitUntil([this] { return Image().channels() == 4 && Image().at<cv::Vec4b>(20, 20)[3] == 0; }));
        Settle();
    }
    static QImage Saved(const QString& path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }
    bool AnchorEnabled(const char* name) const { return Child<QWidget>(name)->isEnabled(); }
    IToolTipProvider* Tips() const { return dynamic_cast<IToolTipProvider*>(panel); }

    VarnelAdjust::Test::ToolSelector toolBar;
    GuideWatcher watcher;
    QPointer<QFrame> firstGuide;
    bool firstGuideLocked = false;
    bool panelDisabledUnderGuide = false;
};

} // namespace Zantro::Varnel::VarnelBackgroundRemove::Test
