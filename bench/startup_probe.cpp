// startup-probe TITLE RRGGBB X Y IDLE_SECONDS -- PROGRAM [ARGS...]
//
// Starts PROGRAM on the current X display and prints, as one line of key=value pairs:
//   mapped_ms    from the launch until a window titled TITLE is viewable;
//   startup_ms   from the launch until that window shows colour RRGGBB at (X, Y) of its client
//                area: mapped and painted;
//   peak_rss_kb  the program's peak resident memory half a second after that;
//   idle_cpu_pct CPU time the program's threads used over the next IDLE_SECONDS, as a share of
//                one core
//                (left out when IDLE_SECONDS is 0).
// Then it ends the program.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::string windowTitle(Display* display, Window window) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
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

Window findViewable(Display* display, Window parent, const std::string& title) {
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && windowTitle(display, children[i]) == title) {
            found = children[i];
        } else {
            found = findViewable(display, children[i], title);
        }
    }
    if (children) {
        XFree(children);
    }
    return found;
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

    const auto launched = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[7], argv + 7);
        _exit(127);
    }

    double mappedMs = -1;
    double startupMs = -1;
    while (Clock::now() - launched < std::chrono::seconds(30)) {
        const Window window = findViewable(display, DefaultRootWindow(display), title);
        if (window && mappedMs < 0) {
            mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
        }
        if (window && showsColour(display, window, x, y, colour)) {
            startupMs = std::chrono::duration<double, std::milli>(Clock::now() - launched).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    int status = 0;
    if (startupMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::printf("mapped_ms=%.1f startup_ms=%.1f peak_rss_kb=%ld", mappedMs, startupMs,
                    procField(pid, "status", "VmHWM:"));
        if (idleSeconds > 0) {
            const double before = cpuSeconds(pid);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            std::printf(" idle_cpu_pct=%.3f", 100.0 * (cpuSeconds(pid) - before) / idleSeconds);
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
