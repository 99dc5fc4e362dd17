/*
 * Reads what the test's own X server shows: finds a process's windows by their _NET_WM_PID
 * property, lists them with title, map state and focus, tells whether a window manager runs, and
 * copies a viewable window's pixels. XScreen's members share the display_ connection. Window
 * searches go through Walk, a depth-first walk from the root, and property reads through Text and
 * OfProcess, which free Xlib's buffers themselves. Pixels become 0xRRGGBB through Channel,
 * whatever the visual's masks.
 */
#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A text property's bytes (of `type`, or any), or empty.
std::string Text(Display* display, Window window, const char* name, Atom type) {
  Atom actualType;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string value;
  // The length is in 32-bit units, so up to 256 KiB is read; only 8-bit data is taken, so its
  // items are bytes.
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False, type, &actualType,
                         &format, &count, &after, &data) == Success &&
      data && format == 8 && (type == AnyPropertyType || actualType == type)) {
    value.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  return value;
}

bool OfProcess(Display* display, Window window, pid_t pid) {
  Atom actualType;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  // Xlib hands format-32 data back as C longs even where long is 64 bits, hence unsigned long.
  bool found = XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                                  &actualType, &format, &count, &after, &data) == Success &&
               data && format == 32 && count == 1 &&
               *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
  if (data) XFree(data);
  return found;
}

// Calls `visit` on every window below `under`, depth first, until it says
// stop (true); true when it did.
template <typename Visit>
bool Walk(Display* display, Window under, const Visit& visit) {
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  // Fails for a window that has gone; its subtree is then skipped as empty.
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return false;
  bool stopped = false;
  // Each child is visited before its own children; a true from either stops the loop at once.
  for (unsigned i = 0; i < count && !stopped; ++i) stopped = visit(children[i]) || Walk(display, children[i], visit);
  if (children) XFree(children);
  return stopped;
}

// The level of the channel under `mask` in `pixel`, in 8 bits (a test's own
// server has 8 a channel).
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  // A zero mask has no set bit, and the shift loop below would never end.
  if (!mask) return 0;
  int shift = 0, bits = 0;
  while (!((mask >> shift) & 1)) ++shift;
  while ((mask >> (shift + bits)) & 1) ++bits;
  const std::uint32_t level = static_cast<std::uint32_t>((pixel & mask) >> shift);
  // For the mask 0xF800 and pixel 0xF800: shift 11, bits 5, level 31, moved up 3 to 248; a 10-bit
  // channel drops its 2 low bits instead.
  return bits >= 8 ? level >> (bits - 8) : level << (8 - bits);
}

}  // namespace

std::uint64_t XScreen::ShownWindowOf(pid_t pid, std::uint64_t besides) {
  Display* display = static_cast<Display*>(display_);
  Window found = 0;
  Walk(display, DefaultRootWindow(display), [&](Window w) {
    XWindowAttributes a;
    // map_state is IsViewable only when the window and all its ancestors are mapped; `besides`
    // lets a caller skip a window it already has.
    if (w != besides && OfProcess(display, w, pid) && XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable)
      found = w;
    return found != 0;
  });
  return found;
}

std::string XScreen::WindowsOf(pid_t pid) {
  Display* display = static_cast<Display*>(display_);
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  std::string said;
  Walk(display, DefaultRootWindow(display), [&](Window w) {
    // Indexed by map_state: IsUnmapped 0, IsUnviewable 1, IsViewable 2.
    static const char* const kStates[] = {"unmapped", "unviewable", "viewable"};
    XWindowAttributes a;
    if (OfProcess(display, w, pid) && XGetWindowAttributes(display, w, &a)) {
      said += std::string(said.empty() ? "" : ", ") + "\"" + Title(w) + "\" " + kStates[a.map_state] +
              (w == focus ? " with the focus" : "");
    }
    // Never stops, so every window of the process is listed.
    return false;
  });
  return said.empty() ? "none" : said;
}

std::string XScreen::Title(std::uint64_t window) {
  Display* display = static_cast<Display*>(display_);
  std::string title = Text(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
  // The UTF-8 _NET_WM_NAME wins; an empty one falls back to WM_NAME of any type.
  return title.empty() ? Text(display, window, "WM_NAME", AnyPropertyType) : title;
}

bool XScreen::Managed() {
  Display* display = static_cast<Display*>(display_);
  XWindowAttributes root{};
  // all_event_masks joins every client's selection, and only one client at a time may select
  // substructure redirect on the root, which is what a window manager does.
  return XGetWindowAttributes(display, DefaultRootWindow(display), &root) &&
         (root.all_event_masks & SubstructureRedirectMask) != 0;
}

ShownPicture XScreen::Picture(std::uint64_t window) {
  Display* display = static_cast<Display*>(display_);
  ShownPicture picture;
  XWindowAttributes a;
  // XGetImage on a window that is not viewable fails with BadMatch, so that case returns an empty
  // picture first.
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return picture;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                            AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.width = a.width;
  picture.height = a.height;
  // Row-major, y * width + x; the size_t cast keeps the product from overflowing int.
  picture.rgb.resize(static_cast<size_t>(a.width) * a.height);
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      picture.rgb[static_cast<size_t>(y) * a.width + x] =
          Channel(p, image->red_mask) << 16 | Channel(p, image->green_mask) << 8 | Channel(p, image->blue_mask);
    }
  }
  XDestroyImage(image);
  return picture;
}
