/*
 * Common ground for the border canvas tool tests: it opens the engine on a photo in a temporary
 * session, shows it in a scene of the photo's size, and gives tests the signals the tool listens
 * to. A test calls Open first, as core is null and size is invalid until then. It then emits
 * Panel's signals and reads the result back through Photo or core.
 */
#pragma once

#include <VarnelBorder/BorderConstants.h>

#include <Interfaces/IObjectsConnectorID.h>

#include <PictureCore/BorderInfo.h>
#include <PictureCore/IPictureCore.h>

#include <ProcIface/IDataVideo.h>
#include <ZQtMediaUtil/ImageUtils.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace Zantro::Varnel::VarnelBorder::Test {

// The border panel and the workspace as the canvas tool meets them through the connector.
class Panel : public QObject
{
    Q_OBJECT

public:
    // Registering the signals as emitters lets a test drive the tool with a plain emit; no test
    // calls the tool's slots itself.
    Panel()
    {
        using Util::ObjectsConnector;
        using Ids = VarnelInt::IObjectsConnectorID;
        ObjectsConnector::RegisterEmitter(SET_BORDER, this, &Panel::setBorder);
        ObjectsConnector::RegisterEmitter(APPLY_BORDER, this, &Panel::applyBorder);
        ObjectsConnector::RegisterEmitter(Ids::SAVE_FILE_BEFORE, this, &Panel::saveFileBefore);
        ObjectsConnector::RegisterEmitter(Ids::RENDERING_STARTED, this, &Panel::renderingStarted);
    }

signals:
    void setBorder(const PictureCore::BorderInfo& info, bool changeFinished);
    void applyBorder();
    void saveFileBefore();
    void renderingStarted(bool started);
};

// The colour holds red in its lowest byte: 0xFF336699 burns in as #996633.
inline PictureCore::BorderInfo Border(const std::string& name, int type, double width, double widthExtra = 0.0,
                                      std::uint32_t color = 0xFF3366CC)
{
    PictureCore::BorderInfo info(24);
    info.name = name;
    info.renderingType = type;
    info.width = width;
    info.widthExtra = widthExtra;
    info.color = color;
    return info;
}

// QImage comparison also compares formats, so images are brought to RGB32 here; a null frame gives
// a null image.
inline QImage Rgb32(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    return frame ? Util::ImageUtils().FrameToImage(frame).convertToFormat(QImage::Format_RGB32) : QImage();
}

// The real engine on a photo, shown in a scene of its size.
class BorderEngineTest : public ::testing::Test
{
protected:
    void Open(const QString& path)
    {
        ASSERT_TRUE(dir.isValid());
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(path.toStdString());
        // A session of its own for every photo a test opens.
        const std::string session = "session-" + std::to_string(++sessions);
        init.sessionId = session;
        init.sessionFolder = ioPath(dir.filePath(QString::fromStdString(session)).toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        const Conf::FrameInfo info = core->GetImageFrameInfo(-1);
        size = QSize(int(info.width), int(info.height));
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.setScene(&scene);
    }
    QImage Photo() const { return Rgb32(core->GetCurrentImage()); }

    // Declared before core and so destroyed after it: the session folder outlasts the engine that
    // uses it.
    QTemporaryDir dir;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    QSize size;
    QGraphicsScene scene;
    QGraphicsView view;
    int sessions = 0;
};

} // namespace Zantro::Varnel::VarnelBorder::Test
