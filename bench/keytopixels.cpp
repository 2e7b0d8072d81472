// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// Key to pixels: how long a key takes from the keyboard to the changed image of a
// window in a real X server, as a user sees it. Each key ("a") goes in through XTEST,
// pressed and released, as from a keyboard; then the window's image is read until it
// changes. Left out of the comparison: the rectangles given with --exclude (a
// clock), and changes no wider than the text cursor, which are its blink (a typed
// letter is wider, and moves the cursor by its own width). Before the keys, the
// window is watched for a few seconds with no input: anything else that changes
// then would be taken for a key's answer, so it stops the measure.
//
//   keytopixels WINDOW [KEYS] [--exclude X,Y,WIDTH,HEIGHT]...
//
// The window must have the focus. Prints the median and the 90th percentile over
// the keys, in milliseconds: "MEDIAN P90".

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The text cursor's blink changes a column this wide at the most.
constexpr int CursorWidth = 3;
// The keys come one at a time: the next only once the window has been still so long.
constexpr auto Still = 250ms;
constexpr auto Idle = 2500ms; // more than two ticks of a clock and two blinks
constexpr auto GiveUp = 20s;
// Between reads of the image, so that the X server also serves the program.
constexpr auto Poll = 250us;

struct Rect
{
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// The window's image, read into shared memory (or through the socket where the
// server has no MIT-SHM), and compared with an earlier one.
class WindowImage
{
public:
    WindowImage(Display *display, Window window, std::vector<Rect> excluded)
        : m_display(display), m_window(window), m_excluded(std::move(excluded))
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes))
            fail("no such window");
        m_width = attributes.width;
        m_height = attributes.height;
        if (XShmQueryExtension(display)) {
            m_image = XShmCreateImage(display, attributes.visual, attributes.depth, ZPixmap, nullptr, &m_shm, m_width,
                                      m_height);
            m_shm.shmid = shmget(IPC_PRIVATE, m_image->bytes_per_line * m_height, IPC_CREAT | 0600);
            m_shm.shmaddr = m_image->data = static_cast<char *>(shmat(m_shm.shmid, nullptr, 0));
            m_shm.readOnly = False;
            if (m_shm.shmid < 0 || m_shm.shmaddr == reinterpret_cast<char *>(-1) || !XShmAttach(display, &m_shm))
                fail("cannot share memory with the X server");
            XSync(display, False);
            shmctl(m_shm.shmid, IPC_RMID, nullptr); // gone once both have detached
        }
    }
    ~WindowImage()
    {
        if (m_image) {
            XShmDetach(m_display, &m_shm);
            XDestroyImage(m_image);
            shmdt(m_shm.shmaddr);
        }
    }
    WindowImage(const WindowImage &) = delete;
    WindowImage &operator=(const WindowImage &) = delete;

    std::vector<char> read()
    {
        XImage *image = m_image;
        if (image) {
            if (!XShmGetImage(m_display, m_window, image, 0, 0, AllPlanes))
                fail("cannot read the window's image");
        } else {
            image = XGetImage(m_display, m_window, 0, 0, m_width, m_height, AllPlanes, ZPixmap);
            if (!image)
                fail("cannot read the window's image");
        }
        m_bytesPerLine = image->bytes_per_line;
        m_bytesPerPixel = image->bits_per_pixel / 8;
        std::vector<char> pixels(image->data, image->data + image->bytes_per_line * m_height);
        if (image != m_image)
            XDestroyImage(image);
        return pixels;
    }

    // Whether the two images differ in more than the text cursor's blink, outside
    // the excluded rectangles; where they do, in `where`.
    bool differ(const std::vector<char> &before, const std::vector<char> &after, Rect *where = nullptr) const
    {
        int left = m_width, right = -1, top = m_height, bottom = -1;
        for (int y = 0; y < m_height; ++y) {
            const char *a = before.data() + static_cast<std::ptrdiff_t>(y) * m_bytesPerLine;
            const char *b = after.data() + static_cast<std::ptrdiff_t>(y) * m_bytesPerLine;
            if (std::memcmp(a, b, static_cast<size_t>(m_width * m_bytesPerPixel)) == 0)
                continue;
            for (int x = 0; x < m_width; ++x) {
                const int at = x * m_bytesPerPixel;
                if (std::memcmp(a + at, b + at, static_cast<size_t>(m_bytesPerPixel)) == 0 || excluded(x, y))
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right - left + 1 <= CursorWidth)
            return false;
        if (where)
            *where = {left, top, right - left + 1, bottom - top + 1};
        return true;
    }

    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "keytopixels: %s\n", why);
        std::exit(1);
    }

private:
    bool excluded(int x, int y) const
    {
        return std::any_of(m_excluded.begin(), m_excluded.end(), [x, y](const Rect &r) { return r.contains(x, y); });
    }

    Display *m_display;
    Window m_window;
    std::vector<Rect> m_excluded;
    int m_width = 0, m_height = 0, m_bytesPerLine = 0, m_bytesPerPixel = 4;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_shm{};
};

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The value at or below which the given share of the sorted values lies.
double percentile(const std::vector<double> &sorted, double share)
{
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted.at(std::max<size_t>(rank, 1) - 1);
}

// Reads the image until it has not changed for `still`; returns the last image.
std::vector<char> waitUntilStill(WindowImage &image, std::vector<char> last, Clock::duration still)
{
    for (auto quietSince = Clock::now(); Clock::now() - quietSince < still;) {
        std::this_thread::sleep_for(1ms);
        std::vector<char> now = image.read();
        if (image.differ(last, now)) {
            last = std::move(now);
            quietSince = Clock::now();
        }
    }
    return last;
}

// The times from each key to the window's changed image, in milliseconds.
std::vector<double> measure(Display *display, Window window, int keys, std::vector<Rect> excluded)
{
    const KeyCode key = XKeysymToKeycode(display, XK_a);
    WindowImage image(display, window, std::move(excluded));

    // Nothing but the clock and the cursor may change while no key is pressed.
    std::vector<char> last = image.read();
    for (const auto start = Clock::now(); Clock::now() - start < Idle;) {
        std::this_thread::sleep_for(1ms);
        std::vector<char> now = image.read();
        if (Rect where; image.differ(last, now, &where)) {
            std::fprintf(stderr, "keytopixels: the window changes with no key pressed, at %d,%d %dx%d\n", where.x,
                         where.y, where.width, where.height);
            std::exit(1);
        }
        last = std::move(now);
    }

    std::vector<double> times;
    for (int i = 0; i < keys; ++i) {
        const std::vector<char> before = image.read();
        const auto pressed = Clock::now();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        std::vector<char> now;
        do {
            std::this_thread::sleep_for(Poll);
            now = image.read();
            if (Clock::now() - pressed > GiveUp)
                WindowImage::fail("the window did not change after a key");
        } while (!image.differ(before, now));
        times.push_back(milliseconds(Clock::now() - pressed));
        waitUntilStill(image, std::move(now), Still);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    Window window = 0;
    int keys = 50;
    std::vector<Rect> excluded;
    for (int i = 1, plain = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--exclude" && i + 1 < argc) {
            Rect r;
            if (std::sscanf(argv[++i], "%d,%d,%d,%d", &r.x, &r.y, &r.width, &r.height) != 4)
                WindowImage::fail("--exclude takes X,Y,WIDTH,HEIGHT");
            excluded.push_back(r);
        } else if (plain++ == 0) {
            window = std::strtoul(argv[i], nullptr, 0);
        } else {
            keys = std::atoi(argv[i]);
        }
    }
    if (window == 0 || keys < 1) {
        std::fprintf(stderr, "usage: keytopixels WINDOW [KEYS] [--exclude X,Y,WIDTH,HEIGHT]...\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        WindowImage::fail("cannot open the display");
    int event, error, major, minor;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        WindowImage::fail("the X server has no XTEST");
    Window focus;
    int revert;
    XGetInputFocus(display, &focus, &revert);
    if (focus != window)
        WindowImage::fail("the window does not have the focus");
    std::vector<double> times = measure(display, window, keys, std::move(excluded));
    std::sort(times.begin(), times.end());
    std::printf("%.1f %.1f\n", percentile(times, 0.5), percentile(times, 0.9));
    std::fflush(stdout);
    XCloseDisplay(display);
    return 0;
}
