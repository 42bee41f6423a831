// startup-probe TITLE RRGGBB X Y IDLE_SECONDS -- PROGRAM [ARGS...]
//
// Starts PROGRAM on the current X display and prints, as one line of key=value pairs:
//   mapped_ms    from the launch until the X server maps a window titled TITLE;
//   painted_ms   from the launch until that window shows colour RRGGBB at (X, Y) of its client
//                area;
//   peak_rss_kb  the program's peak resident memory half a second after that;
//   idle_cpu_pct CPU time the program's threads used over the next IDLE_SECONDS, as a share of
//                one core (left out when IDLE_SECONDS is 0): the first minute of a menu left
//                alone, with whatever the program does once (the first of each card picture drawn);
//   settled_cpu_pct the same over the IDLE_SECONDS after that, what a menu left alone goes on
//                costing.
// Then it ends the program.
//
// The probe sleeps in the X server's events while the program starts: it hears every top-level
// window mapped (SubstructureNotify on the root window, where the windows of a program with no
// window manager are made), reads the title of a mapped one once, and from then on reads the
// colour at (X, Y) once after each change drawn into that window (the DAMAGE extension). It never
// asks the server in a loop, so it takes nothing from the program it measures.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string windowTitle(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

bool showsColour(Display* display, Window window, int x, int y, unsigned long rgb) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == rgb;
}

// Waits until the display has an event, or until the deadline; false at the deadline.
bool awaitEvent(Display* display, Clock::time_point deadline) {
    while (!XPending(display)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
    return true;
}

long procField(pid_t pid, const char* file, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
        }
    }
    return -1;
}

// CPU time of all the program's threads, to the nanosecond: the scheduler's own count, not the
// 10-ms ticks of utime and stime, which a program that wakes briefly every two seconds would
// mostly miss or overcharge.
double cpuSeconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double seconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        long long onCpuNs = 0;
        if (in >> onCpuNs) {
            seconds += static_cast<double>(onCpuNs) / 1e9;
        }
    }
    return seconds;
}

int usage() {
    std::fprintf(stderr,
                 "usage: startup-probe TITLE RRGGBB X Y IDLE_SECONDS -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 8 || std::strcmp(argv[6], "--") != 0) {
        return usage();
    }
    const std::string title = argv[1];
    const unsigned long colour = std::strtoul(argv[2], nullptr, 16);
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const int idleSeconds = std::atoi(argv[5]);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup-probe: no X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup-probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto launched = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[7], argv + 7);
        _exit(127);
    }
    const auto since = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
    };

    double mappedMs = -1;
    double paintedMs = -1;
    Window window = 0;
    const auto deadline = launched + std::chrono::seconds(30);
    while (paintedMs < 0 && awaitEvent(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        const double at = since(); // the moment the event came, before the probe asks anything
        if (event.type == MapNotify && !window &&
            windowTitle(display, event.xmap.window) == title) {
            window = event.xmap.window;
            mappedMs = at;
            // Changes drawn from now on are reported; one read covers any drawn before.
            XDamageCreate(display, window, XDamageReportNonEmpty);
            XSync(display, False);
            if (showsColour(display, window, x, y, colour)) {
                paintedMs = since();
            }
        } else if (window && event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(display, damage->damage, None, None);
            if (showsColour(display, window, x, y, colour)) {
                paintedMs = at;
            }
        }
    }

    int status = 0;
    if (paintedMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::printf("mapped_ms=%.2f painted_ms=%.2f peak_rss_kb=%ld", mappedMs, paintedMs,
                    procField(pid, "status", "VmHWM:"));
        if (idleSeconds > 0) {
            const double start = cpuSeconds(pid);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            const double first = cpuSeconds(pid);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            std::printf(" idle_cpu_pct=%.4f settled_cpu_pct=%.4f",
                        100.0 * (first - start) / idleSeconds,
                        100.0 * (cpuSeconds(pid) - first) / idleSeconds);
        }
        std::printf("\n");
    } else {
        std::fprintf(stderr, "startup-probe: no painted window titled %s\n", title.c_str());
        status = 1;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
