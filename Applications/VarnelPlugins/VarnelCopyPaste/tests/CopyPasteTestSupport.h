#pragma once

#include <VarnelDrawingTools/SceneItems/PathItem.h>
#include <VarnelDrawingTools/tests/DrawingToolsTestSupport.h>

#include <Interfaces/IAppMenuProvider.h>
#include <Interfaces/IDrawingTool.h>
#include <Interfaces/IObjectsConnectorID.h>
#include <PictureCore/IMaskContours.h>
#include <PictureCore/IPictureCore.h>
#include <PictureCore/ParamListString.h>
#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QImage>
#include <QKeyEvent>
#include <QObject>

#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

namespace Zantro::Varnel::VarnelCopyPaste::Test {

using Frame = boost::intrusive_ptr<const Proc::IDataVideo>;

// The edit menu, the clipboard, the statistics sink and the copy-paste panel as the tools meet
// them through the connector; what reaches them is logged in order.
class EditMenu : public QObject
{
    Q_OBJECT

public:
    // Emitters are the signals a tool listens to, receivers the slots it reaches. All are
    // registered when the fixture is built, before any test creates a tool, so the log also
    // catches what a tool sends while it is being created.
    EditMenu()
    {
        using Util::ObjectsConnector;
        using Ids = VarnelInt::IObjectsConnectorID;
        ObjectsConnector::RegisterEmitter(Ids::EDIT_MENU_ACTION_TRIGGERED, this, &EditMenu::action);
        ObjectsConnector::RegisterEmitter(Ids::BEFORE_RESET_WORKSPACECONTROLLER, this, &EditMenu::beforeReset);
        // By its text: the id's value is its name.
        ObjectsConnector::RegisterEmitter(QStringLiteral("RESET_SELECTION"), this, &EditMenu::resetSelection);
        ObjectsConnector::RegisterReceiver(Ids::EDIT_MENU_ACTION_COPY_ENABLE, this, &EditMenu::OnCopyEnabled);
        ObjectsConnector::RegisterReceiver(Ids::SELECTED_AREA_CLICKED_INSIDE, this, &EditMenu::OnClickedInside);
        ObjectsConnector::RegisterReceiver(Ids::TRACK_EVENT_STRING, this, &EditMenu::OnTrack);
        ObjectsConnector::RegisterReceiver(Ids::COPY_FRAME_TO_CLIPBOARD, this, &EditMenu::OnFrame);
    }

    // Moving the log out leaves it empty, so each call returns what has arrived since the last
    // one. The frames are not touched and have to be cleared separately.
    std::vector<std::string> Take() { return std::move(log); }

    std::vector<std::string> log;
    std::vector<Frame> frames;

signals:
    void action(MenuActionType type);
    void beforeReset();
    void resetSelection();

public slots:
    // The mask is logged as a plain number, 0 when no action is enabled.
    void OnCopyEnabled(MenuActionType actions) { log.push_back("enabled " + std::to_string(actions)); }
    void OnClickedInside(MenuActionType actions) { log.push_back("inside " + std::to_string(actions)); }
    // Builds one line from the event name and its parameters in the order given, such as "NAME
    // key=value", so that a test can compare it as text.
    void OnTrack(const std::string& name, const PictureCore::ParamListString& parameters)
    {
        std::string entry = name;
        for (const auto& [key, value] : parameters)
            entry += " " + key + "=" + value;
        log.push_back(entry);
    }
    // The picture goes to frames and a bare "frame" to the log, which keeps its place in the order
    // without putting pixels into a text comparison.
    void OnFrame(const Frame& frame)
    {
        frames.push_back(frame);
        log.push_back("frame");
    }
};

// The real engine on python3-skimage's coffee photo (600 x 400) in a view.
// Public: the test tables drive it from their steps.
class CopyToolTest : public VarnelDrawingTools::Test::EngineTest
{
public:
    void SetUp() override
    {
        // The base class goes first, because the session folder below lies in the directory it
        // provides.
        EngineTest::SetUp();
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(SKIMAGE_DATA_DIR "/coffee.png");
        init.sessionId = "coffee";
        init.sessionFolder = ioPath(dir.filePath("coffee").toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        const Conf::FrameInfo info = core->GetImageFrameInfo(-1);
        size = QSize(int(info.width), int(info.height));
        // The scene rectangle equals the photo, so a scene coordinate is also a pixel of the
        // photo. The tests' expected corners and masks rely on this.
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.width() + 60, size.height() + 60);
    }
    // Ends the tool while the engine, the view and the menu are all still there, since its end
    // still sends a report.
    void TearDown() override { tool.reset(); }

    // A missing frame gives a null image, which makes a comparison fail instead of crashing. The
    // common format matters because QImage treats images of different formats as different.
    static QImage Argb(const Frame& frame)
    {
        return frame ? Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_ARGB32) : QImage();
    }
    QImage Photo() const { return Argb(core->GetCurrentImage()); }

    bool Press(const QPointF& p, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event = Mouse(QEvent::MouseButtonPress, p, button, button);
        return tool->HandleMousePressEvent(&event);
    }
    // With the default no button is held, so the move is a hover; a drag has to pass the button
    // itself.
    bool Move(const QPointF& p, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QMouseEvent event = Mouse(QEvent::MouseMove, p, Qt::NoButton, buttons);
        return tool->HandleMouseMoveEvent(&event);
    }
    bool Release(const QPointF& p, Qt::MouseButton button = Qt::LeftButton)
    {
        // The list of held buttons is empty, as Qt reports the state after the release.
        QMouseEvent event = Mouse(QEvent::MouseButtonRelease, p, button, Qt::NoButton);
        return tool->HandleMouseReleaseEvent(&event);
    }
    // repeat marks the event as sent by a key held down. The result tells whether the tool took
    // the key or left it to others.
    bool Key(int key, bool repeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        return tool->HandleKeyPressEvent(&event);
    }
    bool KeyUp(int key, bool repeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), repeat);
        return tool->HandleKeyReleaseEvent(&event);
    }
    // A drag with the left button held.
    void Drag(const QPointF& from, const QPointF& to)
    {
        Press(from);
        // A stop halfway gives the tool more than one move, as a real drag would.
        Move((from + to) / 2, Qt::LeftButton);
        Move(to, Qt::LeftButton);
        Release(to);
    }

    std::vector<VarnelDrawingTools::PathItem*> Outlines() const { return ItemsOf<VarnelDrawingTools::PathItem>(); }
    // The left and top of the outline's scene extent.
    QPointF OutlineCorner() const
    {
        const auto items = Outlines();
        // Without exactly one outline the answer is (-1, -1), which no outline inside the photo
        // can have.
        return items.size() == 1 ? items.front()->path().boundingRect().topLeft() : QPointF(-1, -1);
    }

    // The photo's pixels that `mask` covers, transparent elsewhere, cut to the mask's extent.
    static QImage MaskedCopy(const QImage& photo, const cv::Mat& mask)
    {
        const cv::Rect box = cv::boundingRect(mask);
        QImage expected = photo.copy(box.x, box.y, box.width, box.height);
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x)
                if (mask.at<std::uint8_t>(box.y + y, box.x + x) == 0)
                    expected.setPixel(x, y, 0);
        return expected;
    }
    cv::Mat Filled(const std::vector<cv::Point>& outline) const
    {
        cv::Mat mask = cv::Mat::zeros(size.height(), size.width(), CV_8U);
        // fillPoly includes the border itself: corners at 100 and 300 cover 201 pixels each way,
        // not 200.
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{outline}, cv::Scalar(255));
        return mask;
    }

    EditMenu menu;
    boost::intrusive_ptr<IDrawingTool> tool;
};

} // namespace Zantro::Varnel::VarnelCopyPaste::Test
