// known-sleep-window MILLISECONDS: sleeps that long, then maps a window titled "known sleep" and
// fills it with colour #C0FFFF when it is first exposed. The start-up probe's check: the probe
// must read the sleep as the difference between this program with and without it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[1])));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 792, 522, 0, 0, 0xC0FFFF);
    const char* title = "known sleep";
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title),
                    static_cast<int>(std::strlen(title)));
    XSetWindowBackgroundPixmap(display, window, None); // drawn by the program, as a toolkit does
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, 0xC0FFFF);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XFillRectangle(display, window, gc, 0, 0, 792, 522);
            XFlush(display);
        }
    }
}
