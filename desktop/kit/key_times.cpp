#include "desktop/kit/key_times.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdint>
#include <cstring>
#include <deque>

namespace desktop::key_times {

namespace {

struct Arrival {
    bool press;
    std::uint32_t keyCode;
    unsigned long time;
};

// The key events of the last moments, oldest first.
std::deque<Arrival>& arrivals() {
    static std::deque<Arrival> kept;
    return kept;
}

// Keys are passed on within a bridge's time-out (a tenth of a second); older arrivals are let go.
constexpr unsigned long keptMs = 1000;
constexpr std::size_t keptAtMost = 64;

// The first bytes of an X11 key event, as the X protocol lays them out.
struct XKeyEventStart {
    std::uint8_t responseType;
    std::uint8_t keyCode;
    std::uint16_t sequence;
    std::uint32_t time;
};
constexpr std::uint8_t xKeyPress = 2;
constexpr std::uint8_t xKeyRelease = 3;

class XKeyEvents final : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        XKeyEventStart event;
        std::memcpy(&event, message, sizeof event);
        const std::uint8_t kind = event.responseType & 0x7F;
        if (kind == xKeyPress || kind == xKeyRelease) {
            auto& kept = arrivals();
            kept.push_back({kind == xKeyPress, event.keyCode, event.time});
            while (kept.size() > keptAtMost || kept.back().time - kept.front().time > keptMs) {
                kept.pop_front();
            }
        }
        return false; // read only: every event goes on as before
    }
};

unsigned long programMilliseconds() {
    static QElapsedTimer sinceStart = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<unsigned long>(sinceStart.elapsed()) + 1; // never 0, which is "unknown"
}

} // namespace

void watch() {
    static XKeyEvents filter;
    static const bool installed = [] {
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        return true;
    }();
    (void)installed;
}

unsigned long timeOf(const QKeyEvent& event) {
    const bool press = event.type() == QEvent::KeyPress;
    const std::uint32_t keyCode = event.nativeScanCode();
    auto& kept = arrivals();
    auto same = [&](const Arrival& a, unsigned long time) {
        return a.press == press && a.keyCode == keyCode && (time == 0 || a.time == time);
    };
    const unsigned long own = event.timestamp();
    // A key passed on later comes in the order it arrived: the oldest arrival of that key.
    for (auto at = kept.begin(); at != kept.end(); ++at) {
        if (same(*at, own)) {
            const unsigned long time = at->time;
            kept.erase(kept.begin(), at + 1);
            return own != 0 ? own : time;
        }
    }
    return own != 0 ? own : programMilliseconds();
}

} // namespace desktop::key_times
