/*
 * Opens the editor's window on a copy of a sample photo, switches to the copy-paste tab and gives
 * tests the means to act and to look. Actions go through a peer object whose signals reach the
 * panel by way of the connector; results are read from the engine's drawer, the panel's widgets
 * and the graphics scene. OpenTab must succeed before the other helpers are used, since it sets
 * the panel, pages and drawer they rely on. As the window reacts with some delay, an action is
 * followed by Settle or WaitUntil before its effect is read.
 */
#pragma once

#include <VarnelCopyPaste/SceneItems/PixmapGroupItem.h>

#include <VarnelUI/UI/IObjectsConnectorID.h>
#include <VarnelUI/UI/tests/WorkspaceWindowFixture.h>

#include <VarnelUtil/UI/ToolWidget.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <Interfaces/IPaintTool.h>
#include <Interfaces/IRequestManager.h>

#include <PictureCore/IPictureCoreDrawer.h>
#include <PictureCore/IPictureCoreUndoBase.h>
#include <PictureCore/PixmapInfo.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStackedWidget>

namespace Zantro::Varnel::VarnelCopyPaste::Test {

using Zantro::Testing::WaitUntil;

// The tool selector, the window's paste path and the save path as the panel meets them.
class Peers : public QObject
{
    Q_OBJECT

public:
    Peers()
    {
        using Connector = Util::ObjectsConnector;
        Connector::RegisterEmitter(Varnel::IObjectsConnectorID::START_ACTIVATE_TOOL_WIDGET, this, &Peers::changeTool);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::REQUEST_TOOL_CHANGE, this,
                                   &Peers::requestToolChange);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::PASTE_IMAGE, this, &Peers::pasteImage);
        Connector::RegisterEmitter(VarnelInt::IObjectsConnectorID::SAVE_FILE_BEFORE, this, &Peers::saveFileBefore);
    }

signals:
    void changeTool(int id);
    // The response is passed by reference so that a listener can write its decision into it.
    void requestToolChange(RequestResponse& response);
    void pasteImage(const QPixmap& pixmap, const QPointF& position);
    void saveFileBefore();
};

// The window on a real photo with the Copy-paste tab open.
class CopyPasteWindowTest : public Varnel::Testing::WorkspaceWindowTest
{
protected:
    CopyPasteWindowTest() : WorkspaceWindowTest(TEST_MODULES_DIR) {}

    void OpenTab(const char* photo)
    {
        // Works on a copy in the test's own folder, so that saving cannot change the shared
        // sample.
        imagePath = (Folder() + "/" + photo).toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral(SKIMAGE_DATA_DIR "/") + photo, QString::fromStdString(imagePath)));
        window->resize(1200, 900);
        window->show();
        Open();
        drawer = controller->GetVarnelDrawer();
        // The tool is activated after the photo has arrived, so the panel starts with an image to
        // work on.
        ASSERT_TRUE(WaitUntil([this] { return drawer->GetCurrentImage() != nullptr; }));
        emit peers.changeTool(PictureCore::IToolsId::COPY_PASTE);
        Settle();
        ASSERT_TRUE(WaitUntil([this] {
            // Looked up anew on each try, because the panel may not exist until the tool has been
            // activated.
            panel = window->findChild<QWidget*>("CopyPasteToolWidget");
            return panel && panel->isVisible();
        })) << "the Copy-paste tab appears";
        pages = panel->findChild<QStackedWidget*>("stackedWidget");
        ASSERT_NE(pages, nullptr);
        Settle();
        // Taken last, once the window has calmed down. Tests compare with this picture to prove
        // that nothing changed or that an undo is complete.
        photo_ = Current();
    }
    // Runs several rounds because handling one event may post another. It does not wait for time
    // to pass, so work that finishes later needs WaitUntil.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }
    QImage Current() const
    {
        return Util::ImageUtils().FrameToImage(drawer->GetCurrentImage()).convertToFormat(QImage::Format_ARGB32);
    }
    // The cast is to a reference, so a panel of another type throws instead of giving a null
    // pointer.
    const std::string& Mode() const { return dynamic_cast<ToolWidget&>(*panel).GetPaintTool()->GetActiveMode(); }
    PictureCore::ShapeInfo Pasted() const { return drawer->FindShape(PictureCore::SHAPE_TYPE_PIXMAP); }
    // The size is that of the engine's own frame for the shape, after any trimming. With nothing
    // pasted it is the invalid QSize, which equals no real size.
    QSize PastedSize() const
    {
        const PictureCore::ShapeInfo shape = Pasted();
        const auto frame = shape.GetImpl() ? drawer->GetShapeFrame(shape->GetId(), -1) : nullptr;
        return frame ? QSize(int(frame->GetFrameInfo().width), int(frame->GetFrameInfo().height)) : QSize();
    }
    // Searches each view of the window and returns the first visible group. The pointer belongs to
    // the scene and may die with the next change, so fetch it again instead of keeping it.
    PixmapGroupItem* Item() const
    {
        for (QGraphicsView* view : window->findChildren<QGraphicsView*>())
            if (view->scene())
                for (QGraphicsItem* item : view->scene()->items())
                    if (auto* group = dynamic_cast<PixmapGroupItem*>(item); group && group->isVisible())
                        return group;
        return nullptr;
    }
    // Asks to leave for another tool and reports whether that was allowed. It just asks: the
    // helper itself switches no tool.
    bool Request(int reason)
    {
        RequestResponse response;
        response.toolId = PictureCore::IToolsId::ADJUST;
        response.reason = reason;
        emit peers.requestToolChange(response);
        Settle();
        return response.allowed;
    }
    // Gives null when the name or the type does not match.
    template <class T>
    T* Child(const char* name) const
    {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }

    // A piece of another photo, opaque, inside transparent margins of the given widths.
    static QImage WithMargins(const QImage& content, int left, int top, int right, int bottom)
    {
        QImage image(content.width() + left + right, content.height() + top + bottom, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawImage(left, top, content.convertToFormat(QImage::Format_ARGB32));
        return image;
    }
    static QImage Piece(const char* photo, const QRect& area)
    {
        // Converted before cutting, so pieces compare equal to what Current returns in the same
        // format.
        return QImage(QStringLiteral(SKIMAGE_DATA_DIR "/") + photo).convertToFormat(QImage::Format_ARGB32).copy(area);
    }

    Peers peers;
    QWidget* panel = nullptr;
    QStackedWidget* pages = nullptr;
    boost::intrusive_ptr<PictureCore::IPictureCoreDrawer> drawer;
    QImage photo_;
};

} // namespace Zantro::Varnel::VarnelCopyPaste::Test
