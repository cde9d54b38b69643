/*
 * Checks how the application treats events on their way to their receivers. An exception that
 * leaves a slot is reported while the event loop goes on, the ticks of a web timer are dropped
 * during a drag, and a scroll area gets a scroller when it is shown. The tests send or queue
 * ordinary Qt events, so that the application handles them as it does in the program.
 */
#include "TestApplication.h"

#include <Application/GestureScroller.h>

#include <Interfaces/IObjectsConnectorID.h>
#include <PictureCore/ICoreEventHandler.h>
#include <ZQtUtil/AlertBox.h>
#include <ZQtUtil/ObjectsConnector.h>

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <boost/exception/diagnostic_information.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace WebCore {

// Named as the shared timer of a web view, whose ticks are held back during drags.
class SharedTimerQt : public QObject
{
    Q_OBJECT

public:
    int ticks = 0;

protected:
    void timerEvent(QTimerEvent*) override { ++ticks; }
};

} // namespace WebCore

namespace Zantro::App {
namespace {

class Thrower : public QObject
{
    Q_OBJECT

public slots:
    void Fail() { throw std::runtime_error("slot failed"); }
    void Succeed() { ++succeeded; }

public:
    int succeeded = 0;
};

class ThrowReceiver : public QObject
{
    Q_OBJECT

public slots:
    void OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent& event)
    {
        // The diagnostic text holds type details besides the message, which is why the tests
        // search in it instead of comparing it whole.
        texts.push_back(boost::diagnostic_information(event.exception));
    }

public:
    std::vector<std::string> texts;
};

TEST(EventGuard, ProgramGoesOnAfterAThrowingSlotAndTheErrorIsReported)
{
    Testing::TestApplication();
    ThrowReceiver receiver;
    // The leading 1 is what Qt's SLOT macro puts before a slot signature. The rest must be spelled
    // as in the declaration of OnThrow.
    Util::ObjectsConnector::registerReceiver(Varnel::VarnelInt::IObjectsConnectorID::THROW, &receiver,
                                             "1OnThrow(const PictureCore::ICoreEventHandler::ThrowEvent&)");
    Thrower thrower;
    // Both calls are queued, so the exception is thrown inside processEvents and not in the test
    // body. Succeed comes second and shows that the loop survived.
    QMetaObject::invokeMethod(&thrower, "Fail", Qt::QueuedConnection);
    QMetaObject::invokeMethod(&thrower, "Succeed", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    // A second round delivers what is left if the first one ended at the exception.
    QCoreApplication::processEvents();
    EXPECT_EQ(thrower.succeeded, 1);
    ASSERT_EQ(receiver.texts.size(), 1u);
    EXPECT_NE(receiver.texts.front().find("slot failed"), std::string::npos) << receiver.texts.front();
}

TEST(EventGuard, WithoutAThrowReceiverTheErrorIsShownInABox)
{
    Testing::TestApplication();
    QString shown;
    Util::AlertBox::SetResponder([&shown](Util::AlertBox& box) {
        shown = box.text();
        return QMessageBox::Ok;
    });
    Thrower thrower;
    QTimer::singleShot(0, &thrower, &Thrower::Fail);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    Util::AlertBox::SetResponder({});
    EXPECT_TRUE(shown.contains("slot failed")) << shown.toStdString();
}

TEST(EventGuard, WebTimerTicksAreHeldBackOnlyDuringADrag)
{
    Testing::TestApplication();
    QWidget widget;
    WebCore::SharedTimerQt timer;
    auto tick = [&timer]() {
        QTimerEvent event(1);
        QCoreApplication::sendEvent(&timer, &event);
    };
    // Every event made here reports the left button as held, even the first move. That move must
    // still not count as a drag, so it is the press seen before that decides.
    auto mouse = [&widget](QEvent::Type type) {
        QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    };
    mouse(QEvent::MouseMove); // a move without a button is no drag
    tick();
    mouse(QEvent::MouseButtonPress);
    tick(); // pressed, not yet moved
    mouse(QEvent::MouseMove);
    tick(); // dragging: dropped
    mouse(QEvent::MouseButtonRelease);
    tick();
    // Four ticks are sent. The first, second and fourth arrive, and the third, sent between the
    // move and the release, does not.
    EXPECT_EQ(timer.ticks, 3);
}

TEST(EventGuard, ScrollAreasGetOneScrollerWhenShown)
{
    Testing::TestApplication();
    QListWidget list;
    list.show();
    list.hide();
    list.show();
    // The list was shown twice, so a scroller added at each show would give 2 here.
    EXPECT_EQ(list.findChildren<Gesture::Scroller*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

} // namespace
} // namespace Zantro::App

#include "EventGuardTest.moc"
