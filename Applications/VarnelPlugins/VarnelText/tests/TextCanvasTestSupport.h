/*
 * Sets up a real engine, a scene and a view for tests of the text canvas tool, with the astronaut
 * picture as the image being edited. Signals of the panel object reach the tool through
 * ObjectsConnector, the tool passes shapes to the engine, and the engine reports back to the tool
 * as its registered drawer event handler. Tests can therefore look at the engine's records, the
 * tool's items or the rendered scene.
 */
#pragma once

#include "TextTestFonts.h"

#include <VarnelText/DrawingTools/DrawingToolText.h>
#include <VarnelText/TextToolConstants.h>

#include <PictureCore/IPictureCore.h>
#include <PictureCore/ShapeInfo.h>
#include <PictureCore/TextInfo.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Zantro::Varnel::VarnelText::Test {

// python3-skimage's astronaut, 512 x 512.
inline QString AstronautPath()
{
    return QStringLiteral(SKIMAGE_DATA_DIR "/astronaut.png");
}

// What the text panel sends the canvas tool.
class PanelStandIn : public QObject
{
    Q_OBJECT

public:
    // Registering the signals under connector ids lets a test emit them without knowing the
    // receiver.
    PanelStandIn()
    {
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::TEXT_ITEM_ADD, this, &PanelStandIn::addTextItem);
        Util::ObjectsConnector::RegisterEmitter(IObjectsConnectorID::RESET_ITEM_SELECTION, this,
                                                &PanelStandIn::resetSelection);
    }

signals:
    void addTextItem(const PictureCore::ShapeInfo& info);
    void resetSelection();
};

// The real engine on the astronaut, its picture and the text canvas tool in a scene of the
// image's size, shown in a view smaller than the image so that centring shows.
class TextCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestFonts();
        ASSERT_TRUE(dir.isValid());
        PictureCore::IPictureCore::Initializer init;
        init.path = ioPath(AstronautPath().toStdString());
        init.sessionId = "session";
        init.sessionFolder = ioPath(dir.filePath("session").toStdString() + "/");
        core = PictureCore::IPictureCore::Create(init);
        // RGB888 is also the format of Rendered(), so the two can be compared pixel by pixel.
        photo = QImage(AstronautPath()).convertToFormat(QImage::Format_RGB888);
        ASSERT_FALSE(photo.isNull());
        scene.setSceneRect(0, 0, photo.width(), photo.height());
        scene.addPixmap(QPixmap::fromImage(photo))->setZValue(-1);
        view.setScene(&scene);
        view.resize(260, 240);
        view.show();
        core->SetToolId(PictureCore::IToolsId::TEXT);
        tool = new DrawingToolText(view, core);
        core->RegisterDrawerEventHandler(tool.get());
        tool->setActive(true);
    }
    // A test may already have unregistered and reset the tool, hence the check. Unregistering
    // comes first, while the handler still exists.
    void TearDown() override
    {
        if (tool)
            core->UnregisterDrawerEventHandler(tool.get());
        tool.reset();
    }

    // The position is a fraction of the image, so the default is its middle. The colour's low byte
    // is red: 0xFF0000FF draws opaque red.
    static PictureCore::TextInfo Text(const std::string& text, double x = 0.5, double y = 0.5)
    {
        PictureCore::TextInfo info(PictureCore::IToolsId::TEXT);
        info.rendering.text = text;
        info.rendering.fontFamily = FAMILY.toStdString();
        info.rendering.fontSize = 40;
        info.rendering.textColor = 0xFF0000FF;
        info.MoveTo(x, y);
        info.SetZValue(10);
        return info;
    }

    // The scene as the saved image shows it.
    QImage Rendered()
    {
        // The image starts uninitialised; the photo covers the whole scene rectangle and so paints
        // each pixel, at one scene unit to the pixel.
        QImage image(photo.size(), QImage::Format_RGB888);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
        return image;
    }

    // Members are destroyed in reverse order, so the folder outlives the engine whose session lies
    // in it.
    QTemporaryDir dir;
    boost::intrusive_ptr<PictureCore::IPictureCore> core;
    QImage photo;
    QGraphicsScene scene;
    QGraphicsView view;
    boost::intrusive_ptr<DrawingToolText> tool;
    PanelStandIn panel;
};

} // namespace Zantro::Varnel::VarnelText::Test
