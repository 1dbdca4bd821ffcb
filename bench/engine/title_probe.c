/* Waits until the X screen shows a reference picture: polls the root window every 5 ms and ends as soon as
 * fewer than LIMIT pixels differ from REFERENCE (raw 8-bit RGB of the screen's size) by more than a tenth in
 * a channel. Prints the milliseconds since START_NS (a CLOCK_REALTIME time in nanoseconds).
 * Usage: title_probe REFERENCE.rgb START_NS LIMIT TIMEOUT_MS */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long NowNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int Near(int a, int b) { return abs(a - b) <= 25; }

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const long long start = atoll(argv[2]);
    const long limit = atol(argv[3]);
    const long long deadline = NowNs() + atoll(argv[4]) * 1000000LL;
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) return 2;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const long pixels = (long)attributes.width * attributes.height;
    unsigned char* reference = malloc((size_t)pixels * 3);
    FILE* file = fopen(argv[1], "rb");
    if (reference == NULL || file == NULL || fread(reference, 3, (size_t)pixels, file) != (size_t)pixels) return 2;
    fclose(file);
    while (NowNs() < deadline) {
        XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        long differ = 0;
        for (int y = 0; image != NULL && y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                const unsigned char* r = reference + ((long)y * attributes.width + x) * 3;
                differ += !(Near((int)(p >> 16 & 0xFF), r[0]) && Near((int)(p >> 8 & 0xFF), r[1]) &&
                            Near((int)(p & 0xFF), r[2]));
            }
        if (image != NULL) XDestroyImage(image);
        if (image != NULL && differ < limit) {
            printf("%lld\n", (NowNs() - start) / 1000000LL);
            return 0;
        }
        struct timespec pause = {0, 5000000};
        nanosleep(&pause, NULL);
    }
    return 1;
}
