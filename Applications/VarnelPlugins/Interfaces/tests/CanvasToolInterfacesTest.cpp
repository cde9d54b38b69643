/*
 * Checks two canvas interfaces through Qt's meta-object system. A stub tool, held by a counting
 * pointer, is viewed as a plain QObject and cast back to its counted interface by name. A view
 * emitter then has its signal table compared entry by entry, and three of its signals are emitted
 * and caught by spies.
 */
#include <Interfaces/IDrawingTool.h>
#include <Interfaces/ScalableViewEmitter.h>

#include <CoreIface/RefCounted.h>

#include <QMetaMethod>
#include <QPixmap>
#include <QSignalSpy>

#include <boost/intrusive_ptr.hpp>

#include <gtest/gtest.h>

using namespace Zantro;
using namespace Zantro::Varnel;

namespace {

// Has no Q_OBJECT of its own, so its meta-object is the one of IDrawingTool; the class name check
// below relies on that.
class StubTool : public RefCounted<IDrawingTool>
{
public:
    void setActive(bool) override {}
    void cancelDrawing() override {}
    bool HandleLeaveEvent(QEvent*) override { return false; }
    bool HandleKeyPressEvent(QKeyEvent*) override { return false; }
    bool HandleKeyReleaseEvent(QKeyEvent*) override { return false; }
    bool HandleContextMenuEvent(QContextMenuEvent*) override { return false; }
    bool HandleMousePressEvent(QMouseEvent*) override { return false; }
    bool HandleMouseMoveEvent(QMouseEvent*) override { return false; }
    bool HandleMouseReleaseEvent(QMouseEvent*) override { return false; }
    bool HandleMouseDoubleClickEvent(QMouseEvent*) override { return false; }
    void HandlePaintEvent(QPaintEvent*, QPaintDevice*) override {}
    void HandleResetWorkspaceController() override {}
    void updateCursor() override {}
    QPixmap GetCursorImage(double, CursorType) const override { return {}; }
};

} // namespace

TEST(DrawingTool, QObjectReachesTheCountedPart)
{
    boost::intrusive_ptr<IDrawingTool> tool(new StubTool);
    QObject* object = tool.get();
    EXPECT_STREQ(object->metaObject()->className(), "Zantro::Varnel::IDrawingTool");
    // The cast must return the address of the IRefCountable part, which can differ from the
    // object's own, so the pointers are compared and not just tested for null.
    EXPECT_EQ(object->qt_metacast("IRefCountable"), static_cast<IRefCountable*>(tool.get()));
    EXPECT_EQ(qobject_cast<IRefCountable*>(object), static_cast<IRefCountable*>(tool.get()));
    EXPECT_EQ(object->qt_metacast("NoSuchInterface"), nullptr);
    EXPECT_EQ(object->qt_metacast("QObject"), object);
    // The count alone owns the tool; a QObject parent would delete it as well.
    EXPECT_EQ(object->parent(), nullptr);
}

TEST(ScalableViewEmitter, SignalsInTheirIndexOrderEmitOnceEach)
{
    ScalableViewEmitter emitter(nullptr);
    const QMetaObject* meta = emitter.metaObject();
    EXPECT_STREQ(meta->className(), "Zantro::Varnel::ScalableViewEmitter");
    const char* signatures[] = {"scaleChanged(double)", "activateDragMode(bool)", "scaledByWheel()",
                                "scaledByGesture()",    "enableDragMode(bool)",   "viewResized()",
                                "sceneResized()"};
    // methodOffset() skips what QObject declares. A slot or invokable added to the class would
    // also break this count.
    ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(meta->method(meta->methodOffset() + i).methodSignature(), signatures[i]) << i;

    // Spies record only what is emitted after they connect, so they come before the emits.
    QSignalSpy scale(&emitter, &ScalableViewEmitter::scaleChanged);
    QSignalSpy drag(&emitter, &ScalableViewEmitter::activateDragMode);
    QSignalSpy resized(&emitter, &ScalableViewEmitter::viewResized);
    emit emitter.scaleChanged(1.5);
    emit emitter.activateDragMode(true);
    emit emitter.viewResized();
    // ASSERT stops the test before at(0) reads an empty list.
    ASSERT_EQ(scale.count(), 1);
    EXPECT_EQ(scale.at(0).at(0).toDouble(), 1.5);
    ASSERT_EQ(drag.count(), 1);
    EXPECT_TRUE(drag.at(0).at(0).toBool());
    EXPECT_EQ(resized.count(), 1);
}
