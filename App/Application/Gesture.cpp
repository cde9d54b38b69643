/*
 * Recognises gestures in raw touch events with a state machine that lives in State between calls.
 * The first touch asks Route for a consumer and Configure asks that consumer which kinds it wants.
 * OnTouchEvent then compares finger distance, angle and midpoint with their starting values until
 * one kind wins, and sends records of that kind until a finger lifts or the touch is cancelled.
 * Both taps are instead decided by timing as fingers lift. The default Route returns null, so a
 * producer recognises nothing until a subclass overrides it.
 */
#include "Gesture.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QObject>
#include <QPointer>
#include <QTouchEvent>
#include <QWindow>

#include <cmath>

namespace Zantro::App {

namespace {

// Movement in pixels, turn in radians and times in milliseconds that tell the gestures apart.
constexpr double MOVE_THRESHOLD = 12.0;
// About 8.6 degrees.
constexpr double TURN_THRESHOLD = 0.15;
// Counted from the first finger's landing for a tap, but from the second finger's for a
// press-and-tap.
constexpr qint64 TAP_TIME = 500;
// A second finger landing earlier than this can make a tap, one landing at or after it a
// press-and-tap.
constexpr qint64 PRESS_BEFORE_TAP = 150;

// The values index State::configs, so its rows must keep this order.
enum Kind
{
    ZOOM = 0,
    PAN = 1,
    ROTATE = 2,
    TAP = 3,
    PRESS_AND_TAP = 4,
    KIND_COUNT = 5,
};

// Pan options in the platform's own flag values.
enum PanOption : std::uint32_t
{
    PAN_WITH_SINGLE_FINGER_VERTICALLY = 2,
    PAN_WITH_SINGLE_FINGER_HORIZONTALLY = 4,
    PAN_WITH_GUTTER = 8,
    PAN_WITH_INERTIA = 16,
};

// An option asked for is set in want, a refused one in block. Bit 0 of want switches the whole
// kind on.
struct GestureConfig
{
    std::uint32_t id;
    std::uint32_t want;
    std::uint32_t block;
};

// Undecided means fingers are down but no kind has won. Done means the gesture is over while a
// finger still rests; nothing more is sent until a new touch.
enum class Phase
{
    Idle,
    Undecided,
    Running,
    Done
};

QPoint Rounded(const QPointF& point)
{
    return point.toPoint();
}

} // namespace

Gesture::Consumer::~Consumer() = default;

struct Gesture::Producer::State
{
    GestureConfig configs[KIND_COUNT] = {{3, 0, 1}, {4, 0, 30}, {5, 0, 1}, {6, 0, 1}, {7, 0, 1}};
    double zoomStart = 0;
    double rotateStart = 0;
    QPoint panStart;
    Consumer* consumer = nullptr;
    // Cleared when the consumer's object goes, so a record never reaches a destroyed consumer.
    QPointer<QObject> consumerObject;

    Phase phase = Phase::Idle;
    // A Kind value, or -1 while none has won.
    int running = -1;
    QElapsedTimer clock;
    // Milliseconds on clock, which starts with the first finger; -1 until a second one lands.
    qint64 secondDownAt = -1;
    QPointF firstStart;
    QPointF startCentroid;
    QPointF lastCentroid;
    // The point Send reports, so it must be updated before each call. For a one-finger pan it is
    // that finger's position.
    QPointF lastGlobalCentroid;
    double startDistance = 0;
    double startAngle = 0;
    double lastDistance = 0;
    double lastAngle = 0;
    // Stays true after one finger lifts, so the remaining finger cannot start a one-finger pan.
    bool twoFingers = false;

    bool Wants(int kind) const { return (configs[kind].want & 1) != 0; }

    // A consumer must also be a QObject: otherwise the cast in Configure yields null and no record
    // reaches it.
    Consumer* Target() const { return consumerObject ? consumer : nullptr; }

    // Runs once per touch sequence, so a changed WantGesture answer counts from the next touch on.
    void Configure(Consumer* chosen, const Gesture& common)
    {
        consumer = chosen;
        consumerObject = dynamic_cast<QObject*>(chosen);
        if (!chosen) {
            for (auto& config : configs)
                config.want = 0, config.block = 1;
            return;
        }
        auto single = [](int answer, GestureConfig& config) {
            config.want = answer == 1 ? 1 : 0;
            config.block = answer == 1 ? 0 : 1;
        };
        Gesture::Zoom zoom;
        // Assigns just the base part; the fields of the derived record keep their defaults.
        static_cast<Gesture&>(zoom) = common;
        single(chosen->WantGesture(zoom), configs[ZOOM]);
        Gesture::Pan pan;
        static_cast<Gesture&>(pan) = common;
        const int w = chosen->WantGesture(pan);
        GestureConfig& panConfig = configs[PAN];
        // Any nonzero answer allows the two-finger pan, even one that names no finger direction.
        panConfig.want = w != 0 ? 1 : 0;
        panConfig.block = w == 0 ? 1 : 0;
        // Inertia and gutter swap values between the consumer's bits and the platform flags, so
        // the answer cannot be copied straight over.
        const std::pair<int, std::uint32_t> options[] = {{2, PAN_WITH_SINGLE_FINGER_VERTICALLY},
                                                         {4, PAN_WITH_SINGLE_FINGER_HORIZONTALLY},
                                                         {8, PAN_WITH_INERTIA},
                                                         {16, PAN_WITH_GUTTER}};
        // An answer of 2 gives want 1 + 2 = 3 and block 4 + 16 + 8 = 28; an answer of 1 gives want
        // 31 and block 0.
        for (const auto& [bit, flag] : options)
            ((w & 1) || (w & bit) ? panConfig.want : panConfig.block) |= flag;
        Gesture::Rotate rotate;
        static_cast<Gesture&>(rotate) = common;
        single(chosen->WantGesture(rotate), configs[ROTATE]);
        Gesture::Tap tap;
        static_cast<Gesture&>(tap) = common;
        single(chosen->WantGesture(tap), configs[TAP]);
        Gesture::PressAndTap pressAndTap;
        static_cast<Gesture&>(pressAndTap) = common;
        single(chosen->WantGesture(pressAndTap), configs[PRESS_AND_TAP]);
    }

    // The record's static type selects the OnGesture overload, so callers must pass the derived
    // record, not a Gesture.
    template <class Record>
    bool Deliver(const Record& record)
    {
        if (Consumer* target = Target()) {
            target->OnGesture(record);
            return true;
        }
        return false;
    }

    Gesture Common(QWindow* window, const QPointF& globalPoint, bool isBegin, bool isEnd) const
    {
        Gesture common;
        common.globalPos = Rounded(globalPoint);
        common.pos = window ? window->mapFromGlobal(common.globalPos) : common.globalPos;
        common.begin = isBegin;
        common.end = isEnd;
        return common;
    }

    // Start values are saved with the opening record and repeated in all later ones. The taps
    // never come through here, being single records that both begin and end.
    bool Send(QWindow* window, int kind, bool isBegin, bool isEnd)
    {
        const Gesture common = Common(window, lastGlobalCentroid, isBegin, isEnd);
        switch (kind) {
        case ZOOM: {
            // A zoom opens only past the threshold: fingers 100 pixels apart that reach 113 give
            // startDistance 100 and distance 113 in the first record.
            if (isBegin)
                zoomStart = startDistance;
            Gesture::Zoom zoom;
            static_cast<Gesture&>(zoom) = common;
            zoom.startDistance = zoomStart;
            zoom.distance = lastDistance;
            return Deliver(zoom);
        }
        case PAN: {
            if (isBegin)
                panStart = common.pos;
            Gesture::Pan pan;
            static_cast<Gesture&>(pan) = common;
            pan.startPos = panStart;
            pan.distance = twoFingers ? static_cast<std::uint32_t>(std::lround(lastDistance)) : 0;
            return Deliver(pan);
        }
        case ROTATE: {
            if (isBegin)
                rotateStart = startAngle;
            Gesture::Rotate rotate;
            static_cast<Gesture&>(rotate) = common;
            rotate.startAngle = rotateStart;
            rotate.angle = lastAngle;
            return Deliver(rotate);
        }
        default:
            return false;
        }
    }

    // Each axis counts by itself: a move of (5, 20) starts a pan only if the vertical option is
    // wanted.
    bool SinglePanAllowed(const QPointF& moved) const
    {
        const std::uint32_t want = configs[PAN].want;
        return ((want & PAN_WITH_SINGLE_FINGER_VERTICALLY) && std::abs(moved.y()) > MOVE_THRESHOLD) ||
               ((want & PAN_WITH_SINGLE_FINGER_HORIZONTALLY) && std::abs(moved.x()) > MOVE_THRESHOLD);
    }

    // Leaves the start and last values alone, as the next sequence overwrites them before they are
    // used.
    void Reset()
    {
        phase = Phase::Idle;
        running = -1;
        secondDownAt = -1;
        twoFingers = false;
    }
};

Gesture::Producer::Producer() : state_(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
Gesture::Producer::~Producer() = default;

Gesture::Consumer* Gesture::Producer::Route(const Gesture&)
{
    return nullptr;
}

bool Gesture::Producer::OnTouchEvent(QWindow* window, const QTouchEvent& event)
{
    State& s = *state_;
    QList<QTouchEvent::TouchPoint> active;
    // A lifted finger is still listed in the event that reports its release, so it has to be
    // filtered out.
    for (const auto& point : event.touchPoints()) {
        if (point.state() != Qt::TouchPointReleased)
            active << point;
    }

    if (event.type() == QEvent::TouchBegin || s.phase == Phase::Idle) {
        if (event.touchPoints().isEmpty())
            return false;
        s.Reset();
        const auto& first = event.touchPoints().first();
        s.Configure(Route(s.Common(window, first.screenPos(), false, false)),
                    s.Common(window, first.screenPos(), false, false));
        s.phase = Phase::Undecided;
        s.clock.start();
        s.firstStart = first.screenPos();
        s.lastGlobalCentroid = first.screenPos();
    }
    // The phase stays Undecided here, and later events end at this line until a new TouchBegin
    // asks Route again.
    if (!s.consumer)
        return false;

    bool delivered = false;
    const bool cancelled = event.type() == QEvent::TouchCancel;
    // Further fingers are ignored; the first two active points define the gesture.
    if (active.size() >= 2) {
        const QPointF a = active[0].screenPos();
        const QPointF b = active[1].screenPos();
        const QLineF line(a, b);
        const QPointF centroid = (a + b) / 2;
        // Screen y grows downwards, so the angle grows clockwise. It jumps at half a turn: from
        // 3.1 to -3.1 the difference is -6.2, which std::remainder folds to about 0.08, below the
        // threshold.
        const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
        if (!s.twoFingers) {
            s.twoFingers = true;
            s.secondDownAt = s.clock.elapsed();
            s.startDistance = line.length();
            s.startAngle = angle;
            s.startCentroid = centroid;
        }
        s.lastDistance = line.length();
        s.lastAngle = angle;
        s.lastGlobalCentroid = centroid;
        // The order of the tests settles ties: if the distance changes by 13 and the midpoint
        // moves by 20 in one event, a wanted zoom wins over the pan.
        if (s.phase == Phase::Undecided) {
            const double moved = QLineF(s.startCentroid, centroid).length();
            if (s.Wants(ZOOM) && std::abs(s.lastDistance - s.startDistance) > MOVE_THRESHOLD)
                s.running = ZOOM;
            else if (s.Wants(ROTATE) && std::abs(std::remainder(angle - s.startAngle, 2 * M_PI)) > TURN_THRESHOLD)
                s.running = ROTATE;
            else if (s.Wants(PAN) && moved > MOVE_THRESHOLD)
                s.running = PAN;
            if (s.running >= 0) {
                s.phase = Phase::Running;
                delivered = s.Send(window, s.running, true, false);
            }
        } else if (s.phase == Phase::Running) {
            delivered = s.Send(window, s.running, false, false);
        }
    } else if (active.size() == 1) {
        const QPointF point = active[0].screenPos();
        // A second finger down at 300 ms and up at 450 ms qualifies: 300 is at least 150, and it
        // stayed for 150, less than 500.
        if (s.phase == Phase::Undecided && s.twoFingers && s.Wants(PRESS_AND_TAP) &&
            s.secondDownAt >= PRESS_BEFORE_TAP && s.clock.elapsed() - s.secondDownAt < TAP_TIME) {
            // The held finger stays while the second one tapped.
            Gesture::PressAndTap record;
            static_cast<Gesture&>(record) = s.Common(window, point, true, true);
            // Adding the screen offset to pos gives window coordinates: pos (100, 100) and a tap
            // 50 pixels to the right give (150, 100).
            for (const auto& released : event.touchPoints()) {
                if (released.state() == Qt::TouchPointReleased)
                    record.tapPos = record.pos + (Rounded(released.screenPos()) - Rounded(point));
            }
            delivered = s.Deliver(record);
            s.phase = Phase::Done;
        } else if (s.phase == Phase::Running && s.twoFingers) {
            // Closes at the last midpoint of both fingers, since lastGlobalCentroid is not moved
            // to the remaining one.
            delivered = s.Send(window, s.running, false, true);
            s.phase = Phase::Done;
        } else if (s.phase == Phase::Undecided && !s.twoFingers && s.Wants(PAN) &&
                   s.SinglePanAllowed(point - s.firstStart)) {
            // The opening record goes to where the finger landed, so startPos includes the
            // distance spent on passing the threshold. A second record in the same event then
            // catches up with the finger.
            s.lastGlobalCentroid = s.firstStart;
            s.Send(window, PAN, true, false);
            s.lastGlobalCentroid = point;
            s.running = PAN;
            s.phase = Phase::Running;
            delivered = s.Send(window, PAN, false, false);
        } else if (s.phase == Phase::Running) {
            s.lastGlobalCentroid = point;
            delivered = s.Send(window, s.running, false, false);
        }
    }

    if (active.isEmpty() || cancelled) {
        if (s.phase == Phase::Running) {
            // Send stands left of the || so that the closing record goes out even if this event
            // has already delivered one. A cancelled gesture is closed too.
            delivered = s.Send(window, s.running, false, true) || delivered;
        } else if (s.phase == Phase::Undecided && s.twoFingers && s.Wants(TAP) && !cancelled &&
                   s.secondDownAt < PRESS_BEFORE_TAP && s.clock.elapsed() < TAP_TIME) {
            // Second finger down at 40 ms and all fingers up by 300 ms makes a tap, placed at the
            // last midpoint, with the distance measured when the second finger landed.
            Gesture::Tap tap;
            static_cast<Gesture&>(tap) = s.Common(window, s.lastGlobalCentroid, true, true);
            tap.distance = static_cast<std::uint32_t>(std::lround(s.startDistance));
            delivered = s.Deliver(tap);
        }
        s.Reset();
    }
    return delivered;
}

} // namespace Zantro::App
