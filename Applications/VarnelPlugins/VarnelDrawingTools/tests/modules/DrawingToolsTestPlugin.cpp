// A tool plug-in module for the end-to-end tests: one panel whose buttons select an area brush, a
// freehand lasso and a polygon of the drawing tools library, and which sends the selection
// panel's clear and invert and the adjust panel's effect events.
#include "CountedPhotoPlugin.h"

#include <VarnelDrawingTools/DrawingTools/DrawingToolBaseBrushEffect.h>
#include <VarnelDrawingTools/DrawingTools/DrawingToolLassoPolygonImplT.h>
#include <VarnelDrawingTools/IObjectsConnectorID.h>

#include <VarnelUtil/DrawingTools/Constants/ConnectorIds.h>

#include <Interfaces/IPaintTool.h>
#include <Interfaces/IPaintToolsRegistrator.h>
#include <Interfaces/IPluginFactoryRegistrator.h>

#include <PictureCore/IEffectSettings.h>
#include <PictureCore/SettingsEffectMaskBlender.h>
#include <PictureCore/SettingsPainterSel.h>
#include <ProcIface/IDataVideo.h>

#include <Paramstore/SettingsEffectColorBalance.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QToolButton>
#include <QVBoxLayout>

using namespace Zantro;
using namespace Zantro::Varnel;
using namespace Zantro::Varnel::VarnelDrawingTools;

namespace {

// Supplies the brush mode's tool. Its constructor is private, so instances come from Create, whose
// address CreatePlugin hands over as the drawing tool factory.
class AreaBrush : public DrawingToolBaseBrushEffect
{
public:
    static boost::intrusive_ptr<IDrawingTool>
    Create(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
    {
        // The raw pointer converts implicitly to the intrusive pointer, which takes the reference
        // that keeps the new brush alive.
        return new AreaBrush(view, drawer);
    }
    void updateCursor() override { UpdateCursorImpl(QCursor(Qt::CrossCursor)); }

private:
    AreaBrush(QGraphicsView& view, const boost::intrusive_ptr<PictureCore::IPictureCoreDrawer>& drawer)
        : DrawingToolBaseBrushEffect(view, drawer, "TestAreaBrush")
    {}
};

// The panel; its slots play the other panels' parts.
class Panel : public QWidget
{
    Q_OBJECT

public:
    // The paint tool is needed only while the buttons are built, so the panel keeps no pointer to
    // it afterwards.
    explicit Panel(const std::weak_ptr<IPaintTool>& paintTool)
    {
        setObjectName("drawingToolsTestPanel");
        auto* layout = new QVBoxLayout(this);
        // Each string is both the button's object name and the mode passed to AddControlToGroup.
        // The same strings are registered in CreatePlugin, so a renamed mode has to change in both
        // places.
        for (const char* mode : {"TestAreaBrush", "TestLasso", "TestPolygon"}) {
            auto* button = new QToolButton(this);
            button->setObjectName(mode);
            layout->addWidget(button);
            // The weak pointer is locked for each button. If the paint tool is gone, the button
            // still appears in the layout but joins no group.
            if (auto tool = paintTool.lock())
                tool->AddControlToGroup(button, mode);
        }
        using Connector = Util::ObjectsConnector;
        // Signals are registered under connector ids, so the panel needs no reference to whoever
        // receives them.
        Connector::RegisterEmitter(Selection::IObjectsConnectorID::CLEAR, this, &Panel::clearSelection);
        Connector::RegisterEmitter(Selection::IObjectsConnectorID::INVERT, this, &Panel::invertSelection);
        Connector::RegisterEmitter(IObjectsConnectorID::DRAWING_TOOLS_EFFECT_CHANGE_STARTED, this,
                                   &Panel::adjustersSettingsChangeStarted);
        Connector::RegisterEmitter(IObjectsConnectorID::DRAWING_TOOLS_EFFECT_CHANGING, this,
                                   &Panel::adjustersSettingsChangeInProcess);
        Connector::RegisterEmitter(IObjectsConnectorID::DRAWING_TOOLS_EFFECT_CHANGE_FINISHED, this,
                                   &Panel::adjustersSettingsChangeStopped);
    }

signals:
    // moc generates the signal bodies. As the class is declared in a .cpp, the generated .moc has
    // to be included at the end, after the declaration.
    void clearSelection();
    void invertSelection();
    void adjustersSettingsChangeStarted();
    void adjustersSettingsChangeInProcess(const PictureCore::SettingsEffectMaskBlender& settings);
    void adjustersSettingsChangeStopped();

public slots:
    // As slots, these can be invoked by name through Qt's meta-object system, which helps because
    // the unnamed namespace hides the Panel type from other translation units.
    void Clear() { emit clearSelection(); }
    void Invert() { emit invertSelection(); }
    // One drag of a colour balance slider.
    void Adjust()
    {
        // The settings are complete before the first signal, so the drag consists of one start,
        // one change and one finish.
        PictureCore::SettingsEffectMaskBlender blender;
        blender.SetEffectImpl(PictureCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectColorBalance(60)),
                              true);
        blender.SetSwapFramesIfMaskFound(true);
        emit adjustersSettingsChangeStarted();
        // The signal passes a reference to a local object; a directly connected slot that needs
        // the settings later must copy them.
        emit adjustersSettingsChangeInProcess(blender);
        emit adjustersSettingsChangeStopped();
    }
};

// The painter type is a template argument, so the lambda captures nothing and Painter::Create()
// runs when the factory is called, not at registration. The shared TOOL_ID ties the mode to the
// tool entry built in CreatePlugin.
template <class Painter>
IPaintToolsRegistrator::PaintMode Mode(IPaintToolsRegistrator::DrawingToolFactory factory)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolId = TOOL_ID;
    mode.drawingToolFactory = std::move(factory);
    mode.painterFactory = [] {
        return Painter::Create();
    };
    return mode;
}

// All three modes are registered before the plug-in object exists, and so before its lambda can
// build a panel that refers to them by name.
boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator>,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    IPaintToolsRegistrator::RegisterPaintTool("TestAreaBrush",
                                              Mode<PictureCore::SettingsPainterSelBrush>(&AreaBrush::Create), false);
    IPaintToolsRegistrator::RegisterPaintTool(
        "TestLasso",
        Mode<PictureCore::SettingsPainterSelLasso>(&DrawingToolLassoPolygonImplT<DrawingToolBaseLasso>::Create), false);
    IPaintToolsRegistrator::RegisterPaintTool(
        "TestPolygon",
        Mode<PictureCore::SettingsPainterSelPolygon>(&DrawingToolLassoPolygonImplT<DrawingToolBasePolygon>::Create),
        false);
    // The lambda copies the weak pointer, so holding the plug-in does not keep the paint tool
    // alive. The panel is created without a parent and belongs to the lambda's caller until it is
    // given one.
    return new CountedPhotoPlugin({{TOOL_ID, QStringLiteral("drawing tools"), [paintTool] {
                                        return new Panel(paintTool);
                                    }}});
}

} // namespace

// C linkage keeps the exported symbol unmangled, so it can be looked up by its plain name. Only
// the address of CreatePlugin is passed on here; no plug-in is created yet.
extern "C" ZANTRO_DECL_EXPORT void Registrator(IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(PLUGIN_NAME, &CreatePlugin);
}

#include "DrawingToolsTestPlugin.moc"
