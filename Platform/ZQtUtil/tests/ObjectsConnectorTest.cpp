/*
 * Exercises the connector, which joins signals and slots registered under the same text id, by
 * emitting and looking at what the receivers recorded. Registration goes through static functions,
 * so tests share that state and keep apart by using different ids. A signature is given either as
 * text, with Qt's leading code 2 for a signal and 1 for a slot, or as a member pointer, and the
 * two forms may meet. Refused pairs show up as error-level log lines. Emissions from a worker
 * arrive only when the receiver's thread processes its events.
 */
#include "ConnectorTestObjects.h"
#include <TestSupport/LogCapture.h>

#include <ZQtUtil/ObjectsConnector.h>

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using Zantro::Testing::LogCapture;
using Zantro::Util::ObjectsConnector;

namespace {

// Each test gets ids of its own, so registrations of one test never meet another's.
QString UniqueId()
{
    // Keeps counting for the life of the process, so a repeated test gets a new id as well; the
    // first is TEST_ID_1.
    static int next = 0;
    return QStringLiteral("TEST_ID_%1").arg(++next);
}

TEST(ObjectsConnector, SignaturesWithStrayBlanksConnect)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver receiver;
    // Blanks inside and around the text have to be removed before the leading code is read and the
    // signatures are compared.
    ObjectsConnector::registerEmitter(id, &emitter, "2fired (int)");
    ObjectsConnector::registerReceiver(id, &receiver, " 1onFired( int ) ");
    emit emitter.fired(7);
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.last, 7);
}

// One order of registration: "erre" registers an emitter, then both receivers, then the other
// emitter.
struct OrderCase
{
    const char* name;
    const char* steps; // e = next emitter registers, r = next receiver registers
};

// googletest finds this overload through the argument's type and prints the name instead of the
// bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConnectorOrder : public ::testing::TestWithParam<OrderCase>
{};

TEST_P(ConnectorOrder, EveryEmitterReachesEveryReceiverInRegistrationOrder)
{
    const QString id = UniqueId();
    std::vector<std::string> journal;
    Emitter emitters[2];
    // Both write to one journal, so it shows the order across the two objects and not just their
    // counts.
    Receiver receivers[2] = {Receiver(&journal, "first"), Receiver(&journal, "second")};
    int e = 0, r = 0;
    for (const char* step = GetParam().steps; *step; ++step) {
        // The indexes stay within the arrays because each steps string holds exactly two e and two
        // r.
        if (*step == 'e')
            ObjectsConnector::registerEmitter(id, &emitters[e++], "2fired(int)");
        else
            ObjectsConnector::registerReceiver(id, &receivers[r++], "1onFired(int)");
    }
    for (Emitter& emitter : emitters) {
        // Cleared for each emitter, so that each has to produce the whole sequence by itself.
        journal.clear();
        emit emitter.fired(1);
        EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    }
    // Two emitters with one emission each make two calls; a pair joined twice would show as more.
    EXPECT_EQ(receivers[0].calls, 2);
    EXPECT_EQ(receivers[1].calls, 2);
}

// The names become part of the test names, so they have to be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Orders, ConnectorOrder,
                         ::testing::Values(OrderCase{"EmittersFirst", "eerr"}, OrderCase{"ReceiversFirst", "rree"},
                                           OrderCase{"Interleaved", "rere"}, OrderCase{"Mixed", "erre"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectsConnector, ReceiverAnswersThroughReferenceBeforeEmitReturns)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver receiver;
    // The receiver comes first here, so the emitter has to find a registration that is already
    // waiting.
    ObjectsConnector::registerReceiver(id, &receiver, "1onRequest(int&)");
    ObjectsConnector::registerEmitter(id, &emitter, "2request(int&)");
    int answer = 0;
    // Only a direct call can fill the reference in time; a queued one would run after emit had
    // returned.
    emit emitter.request(answer);
    EXPECT_EQ(answer, 42);
}

TEST(ObjectsConnector, DestroyedObjectsAreDropped)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver survivor;
    auto gone = std::make_unique<Receiver>();
    ObjectsConnector::registerEmitter(id, &emitter, "2fired(int)");
    ObjectsConnector::registerReceiver(id, gone.get(), "1onFired(int)");
    ObjectsConnector::registerReceiver(id, &survivor, "1onFired(int)");
    // No unregister call comes before this, so the connector has to notice the destruction by
    // itself.
    gone.reset();

    // Starts after the first registrations, so it holds only what the emissions and the late
    // registration log.
    LogCapture log;
    emit emitter.fired(3);
    // A later emitter must not be joined to the destroyed receiver either.
    Emitter late;
    ObjectsConnector::registerEmitter(id, &late, "2fired(int)");
    emit late.fired(4);
    // One call comes from each of the two emitters, which shows that the loss of one receiver
    // leaves the other joined.
    EXPECT_EQ(survivor.calls, 2);
    EXPECT_TRUE(log.Errors().empty());
}

// A pair that must not be joined: an unknown name, arguments that differ, or a leading code that
// is wrong or left out.
struct FailureCase
{
    const char* name;
    const char* emitterSignature;
    const char* receiverSignature;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConnectorFailure : public ::testing::TestWithParam<FailureCase>
{};

TEST_P(ConnectorFailure, IsLoggedAtErrorLevel)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver receiver;
    LogCapture log;
    ObjectsConnector::registerEmitter(id, &emitter, GetParam().emitterSignature);
    ObjectsConnector::registerReceiver(id, &receiver, GetParam().receiverSignature);
    // The fault may lie in either signature, so the log is read only after both registrations.
    EXPECT_FALSE(log.Errors().empty());
    // The real signal is emitted even where the registered text names another, to show that
    // nothing was joined in its place.
    emit emitter.fired(1);
    EXPECT_EQ(receiver.calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Failures, ConnectorFailure,
                         ::testing::Values(FailureCase{"UnknownSlot", "2fired(int)", "1noSuchSlot(int)"},
                                           FailureCase{"UnknownSignal", "2noSuchSignal(int)", "1onFired(int)"},
                                           FailureCase{"MismatchedArguments", "2fired(int)", "1onNamed(QString)"},
                                           FailureCase{"SlotCodeForSignal", "1fired(int)", "1onFired(int)"},
                                           FailureCase{"MissingCode", "fired(int)", "onFired(int)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same object stands on both sides of one id. A join to itself would raise its own count to 1,
// while the second receiver shows that the id still works for others.
TEST(ObjectsConnector, AnObjectIsNotJoinedToItself)
{
    const QString id = UniqueId();
    Both both;
    Receiver other;
    ObjectsConnector::registerEmitter(id, &both, "2fired(int)");
    ObjectsConnector::registerReceiver(id, &both, "1onFired(int)");
    ObjectsConnector::registerReceiver(id, &other, "1onFired(int)");
    emit both.fired(1);
    EXPECT_EQ(both.calls, 0);
    EXPECT_EQ(other.calls, 1);
}

TEST(ObjectsConnector, UniqueRegistrationIsKeptOnce)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver plain, unique;
    ObjectsConnector::registerEmitter(id, &emitter, "2fired(int)");
    // Without the unique flag the repeat adds a second connection, so one emission calls plain
    // twice; with the flag the repeat changes nothing.
    for (int i = 0; i < 2; ++i) {
        ObjectsConnector::registerReceiver(id, &plain, "1onFired(int)", false);
        ObjectsConnector::registerReceiver(id, &unique, "1onFired(int)", true);
    }
    emit emitter.fired(1);
    EXPECT_EQ(plain.calls, 2);
    EXPECT_EQ(unique.calls, 1);
}

TEST(ObjectsConnector, UnregisteringEndsDelivery)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver receiver;
    ObjectsConnector::registerEmitter(id, &emitter, "2fired(int)");
    ObjectsConnector::registerReceiver(id, &receiver, "1onFired(int)");
    // Written with a blank that the registration did not have, so unregistering has to normalise
    // its text too.
    ObjectsConnector::unregisterReceiver(id, &receiver, "1onFired (int)");
    emit emitter.fired(1);
    // The receiver is back before the emitter leaves, so the second emission stays silent only
    // because the emitter was removed.
    ObjectsConnector::registerReceiver(id, &receiver, "1onFired(int)");
    ObjectsConnector::unregisterEmitter(id, &emitter, "2fired(int)");
    emit emitter.fired(1);
    EXPECT_EQ(receiver.calls, 0);
}

TEST(ObjectsConnector, DifferentIdsDoNotMeet)
{
    Emitter emitter;
    Receiver receiver;
    // Each call takes a new id, so the two sides agree in signature but not in id.
    ObjectsConnector::registerEmitter(UniqueId(), &emitter, "2fired(int)");
    ObjectsConnector::registerReceiver(UniqueId(), &receiver, "1onFired(int)");
    emit emitter.fired(1);
    EXPECT_EQ(receiver.calls, 0);
}

// The typed forms: each way of naming the pair (member or text, on either side) meets the other.
struct TypedCase
{
    const char* name;
    bool typedEmitter;
    bool typedReceiver;
};

void PrintTo(const TypedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Registers the same two pairs by member pointer or by text, as the parameter says, so that one
// test body covers the combinations.
class TypedConnector : public ::testing::TestWithParam<TypedCase>
{
protected:
    void Register(Emitter& emitter, Receiver& receiver)
    {
        if (GetParam().typedEmitter) {
            ObjectsConnector::RegisterEmitter(id, &emitter, &Emitter::fired);
            ObjectsConnector::RegisterEmitter(requestId, &emitter, &Emitter::request);
        } else {
            ObjectsConnector::registerEmitter(id, &emitter, "2fired(int)");
            ObjectsConnector::registerEmitter(requestId, &emitter, "2request(int&)");
        }
        if (GetParam().typedReceiver) {
            ObjectsConnector::RegisterReceiver(id, &receiver, &Receiver::onFired);
            ObjectsConnector::RegisterReceiver(requestId, &receiver, &Receiver::onRequest);
        } else {
            ObjectsConnector::registerReceiver(id, &receiver, "1onFired(int)");
            ObjectsConnector::registerReceiver(requestId, &receiver, "1onRequest(int&)");
        }
    }

    // googletest builds a new fixture for each parameter, so each run has its own ids. The second
    // id keeps the int& pair away from the int pair, which would otherwise meet as a mismatch.
    const QString id = UniqueId();
    const QString requestId = UniqueId();
};

TEST_P(TypedConnector, DeliversValuesAndAnswersThroughReferences)
{
    Emitter emitter;
    Receiver receiver;
    LogCapture log;
    Register(emitter, receiver);
    // A plain int is a type Qt knows by name, so this value arrives in all the combinations,
    // including a text emitter with a typed slot.
    emit emitter.fired(9);
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.last, 9);

    int answer = 0;
    emit emitter.request(answer);
    // A text emitter carries no C++ types, and Qt knows no id for "int&": a typed slot stays apart.
    const bool joined = GetParam().typedEmitter || !GetParam().typedReceiver;
    // Only the row with a text emitter and a typed receiver is not joined: its answer stays 0 and
    // the refusal is logged. The other two rows give 42 and an empty log.
    EXPECT_EQ(answer, joined ? 42 : 0);
    EXPECT_EQ(log.Errors().empty(), joined);
}

INSTANTIATE_TEST_SUITE_P(Forms, TypedConnector,
                         ::testing::Values(TypedCase{"BothTyped", true, true}, TypedCase{"TypedEmitter", true, false},
                                           TypedCase{"TypedReceiver", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectsConnector, TypedEmitterRegistersTheDeclaredSignature)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver receiver;
    // The signal is declared with const QString&, which Qt normalises to QString; the pointer and
    // the text below have to come to the same form.
    ObjectsConnector::RegisterEmitter(id, &emitter, &Emitter::named);
    ObjectsConnector::registerReceiver(id, &receiver, "1onNamed(const QString&)");
    emit emitter.named(QStringLiteral("x"));
    ObjectsConnector::UnregisterEmitter(id, &emitter, &Emitter::named);
    emit emitter.named(QStringLiteral("y"));
    // Only "x" is counted, as "y" is emitted after the emitter was unregistered.
    EXPECT_EQ(receiver.calls, 1);
}

TEST(ObjectsConnector, TypedSlotWithOtherArgumentsIsRefusedAndLogged)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver receiver;
    LogCapture log;
    ObjectsConnector::RegisterEmitter(id, &emitter, &Emitter::fired);
    // This compiles although the signal gives an int and the slot takes a QString: the two calls
    // share nothing but the id, so the mismatch can be found only at run time.
    ObjectsConnector::RegisterReceiver(id, &receiver, &Receiver::onNamed);
    emit emitter.fired(1);
    EXPECT_EQ(receiver.calls, 0);
    EXPECT_FALSE(log.Errors().empty());
}

TEST(ObjectsConnector, TypedSlotIsKeptOnceWhenUniqueAndEndsWhenUnregistered)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver plain, unique;
    ObjectsConnector::RegisterEmitter(id, &emitter, &Emitter::fired);
    for (int i = 0; i < 2; ++i) {
        ObjectsConnector::RegisterReceiver(id, &plain, &Receiver::onFired, false);
        ObjectsConnector::RegisterReceiver(id, &unique, &Receiver::onFired, true);
    }
    emit emitter.fired(1);
    EXPECT_EQ(plain.calls, 2);
    EXPECT_EQ(unique.calls, 1);

    // One call has to remove both of plain's connections: its count stays at 2, while unique, left
    // registered, goes from 1 to 2.
    ObjectsConnector::UnregisterReceiver(id, &plain, &Receiver::onFired);
    emit emitter.fired(2);
    EXPECT_EQ(plain.calls, 2);
    EXPECT_EQ(unique.calls, 2);
}

TEST(ObjectsConnector, TypedSlotOfADestroyedReceiverIsDropped)
{
    const QString id = UniqueId();
    Emitter emitter;
    Receiver survivor;
    auto gone = std::make_unique<Receiver>();
    ObjectsConnector::RegisterEmitter(id, &emitter, &Emitter::fired);
    ObjectsConnector::RegisterReceiver(id, gone.get(), &Receiver::onFired);
    ObjectsConnector::RegisterReceiver(id, &survivor, &Receiver::onFired);
    // The emission below would reach freed memory if the typed connection did not end with its
    // receiver.
    gone.reset();
    emit emitter.fired(3);
    EXPECT_EQ(survivor.calls, 1);
}

} // namespace

namespace {

// Remembers the thread its slot ran on; null means that it has not run. Q_OBJECT in a .cpp file is
// why the generated .moc is included at the end.
class ThreadReceiver : public QObject
{
    Q_OBJECT
public:
    QThread* ranOn = nullptr;
public slots:
    void onFired(int) { ranOn = QThread::currentThread(); }
};

TEST(ObjectsConnector, AnEmissionFromAWorkerReachesTheReceiverOnItsOwnThread)
{
    Emitter emitter;
    ThreadReceiver receiver;
    // A fixed id is enough here because no other test in these files uses it.
    ObjectsConnector::registerEmitter("WORKER_TEST", &emitter, "2fired(int)");
    ObjectsConnector::registerReceiver("WORKER_TEST", &receiver, "1onFired(int)");
    std::thread worker([&] { emit emitter.fired(1); });
    // After the join the emission is over, so a slot called directly would already have set ranOn.
    worker.join();
    EXPECT_EQ(receiver.ranOn, nullptr) << "not run on the worker";
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.ranOn, QThread::currentThread());
}

TEST(ObjectsConnector, AnEmissionFromAWorkerReachesATypedSlotOnItsOwnThread)
{
    Emitter emitter;
    ThreadReceiver receiver;
    ObjectsConnector::RegisterEmitter("TYPED_WORKER_TEST", &emitter, &Emitter::fired);
    ObjectsConnector::RegisterReceiver("TYPED_WORKER_TEST", &receiver, &ThreadReceiver::onFired);
    std::thread worker([&] { emit emitter.fired(1); });
    worker.join();
    EXPECT_EQ(receiver.ranOn, nullptr) << "not run on the worker";
    // The typed slot has to wait in the receiver's event queue as the text form does, and runs
    // only in this turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.ranOn, QThread::currentThread());
}

// Stands for QWidget, whose destructor lets its children go after the derived destructors ran:
// a child hidden there emits to an owner that is no longer of its own class.
class Holder : public QObject
{
public:
    explicit Holder(Emitter& child) : child_(child) {}
    // Runs after the derived destructor, when the derived members are gone, but before ~QObject,
    // which is what ends Qt's connections. A signal sent here can therefore still find its way to
    // the slot.
    ~Holder() override { emit child_.fired(7); }

private:
    // Not owned; it has to outlive the holder, because the destructor emits through it.
    Emitter& child_;
};

// Adds the slot and the journal, the part that no longer exists when the base destructor emits.
class HoldingReceiver : public Holder
{
    Q_OBJECT
public:
    HoldingReceiver(Emitter& child, std::vector<int>& journal) : Holder(child), journal_(journal) {}
public slots:
    // Uses a member of this class, so a call during ~Holder would work on an object whose lifetime
    // as this class has ended.
    void onFired(int value) { journal_.push_back(value); }

private:
    std::vector<int>& journal_;
};

// Runs the same steps for both ways of naming the slot, since each has to check for itself that
// the receiver is still whole.
TEST(ObjectsConnector, ASlotIsNotCalledOnceItsReceiversDestructionLeftItsClass)
{
    const struct
    {
        const char* name;
        bool typed;
    } cases[] = {{"by member", true}, {"by text", false}};
    for (const auto& c : cases) {
        // Adds the form's name to a failure message, as both forms share the same lines.
        SCOPED_TRACE(c.name);
        const QString id = UniqueId();
        // Declared before owner, as is the journal, so both still exist if owner is destroyed at
        // the end of the scope.
        Emitter child;
        std::vector<int> journal;
        auto owner = std::make_unique<HoldingReceiver>(child, journal);
        ObjectsConnector::RegisterEmitter(id, &child, &Emitter::fired);
        if (c.typed)
            ObjectsConnector::RegisterReceiver(id, owner.get(), &HoldingReceiver::onFired);
        else
            ObjectsConnector::registerReceiver(id, owner.get(), "1onFired(int)");
        emit child.fired(1);
        // The base destructor emits 7 from inside this call.
        owner.reset();
        emit child.fired(2);
        // The 1 arrived while the owner was whole; neither the 7 from its destruction nor the 2
        // sent afterwards may appear.
        EXPECT_EQ(journal, std::vector<int>{1});
    }
}

} // namespace

#include "ObjectsConnectorTest.moc"
