/*
 * Drives the current SDL window through the X server, as a user's mouse and window manager would,
 * so that SDL receives the input as ordinary X events. The constructor takes the display and
 * window handles from SDL and throws unless the window is an X11 one and XTest is present. The
 * pointer, focus and close methods then send their request on that shared connection and finish
 * with Sync().
 */
#include "tests/window/x_pointer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <string>

namespace test {
namespace {

constexpr unsigned int kLeftButton = 1;

}  // namespace

XPointer::XPointer() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) throw std::runtime_error("No SDL window is current");
  SDL_SysWMinfo info;
  // SDL reads this version to learn which struct layout the caller was built with, so it must be
  // set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) {
    throw std::runtime_error(std::string("SDL tells nothing of its window: ") + SDL_GetError());
  }
  if (info.subsystem != SDL_SYSWM_X11) throw std::runtime_error("The SDL window is no X11 window");
  // The connection stays SDL's own, which is why the destructor closes only otherDisplay_.
  display_ = info.info.x11.display;
  window_ = info.info.x11.window;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    throw std::runtime_error("The X server has no XTest extension");
  }
}

XPointer::~XPointer() {
  if (otherDisplay_) XCloseDisplay(otherDisplay_);  // its window goes with it
}

void XPointer::MoveTo(int x, int y) {
  int rootX = 0, rootY = 0;
  ::Window child = 0;
  const ::Window root = XDefaultRootWindow(display_);
  // XTest wants root coordinates: with the window's origin at (100, 50), MoveTo(10, 20) moves the
  // pointer to (110, 70).
  if (!XTranslateCoordinates(display_, window_, root, x, y, &rootX, &rootY, &child)) {
    throw std::runtime_error("The SDL window is not on the pointer's screen");
  }
  XTestFakeMotionEvent(display_, XDefaultScreen(display_), rootX, rootY, CurrentTime);
  Sync();
}

void XPointer::Press() {
  // The press carries no position and lands wherever the pointer is, so call MoveTo() first.
  XTestFakeButtonEvent(display_, kLeftButton, True, CurrentTime);
  Sync();
}

void XPointer::Release() {
  XTestFakeButtonEvent(display_, kLeftButton, False, CurrentTime);
  Sync();
}

void XPointer::RequestClose() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  if (!XSendEvent(display_, window_, False, NoEventMask, &event)) {
    throw std::runtime_error("The close request could not be sent");
  }
  Sync();
}

void XPointer::FocusElsewhere() {
  if (!otherDisplay_) {
    otherDisplay_ = XOpenDisplay(XDisplayString(display_));
    if (!otherDisplay_) throw std::runtime_error("No second connection to the X server");
    otherWindow_ =
        XCreateSimpleWindow(otherDisplay_, XDefaultRootWindow(otherDisplay_), 0, 0, 64, 64, 0, 0, 0);
    XMapWindow(otherDisplay_, otherWindow_);
    XSync(otherDisplay_, False);  // only a mapped window takes the focus
  }
  XSetInputFocus(otherDisplay_, otherWindow_, RevertToPointerRoot, CurrentTime);
  // The order matters: this sync completes the focus change on the second connection, then Sync()
  // collects the resulting events on SDL's.
  XSync(otherDisplay_, False);
  Sync();
}

void XPointer::Focus() {
  XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
  Sync();
}

// The round trip makes the server handle the fake input first; the events it sends SDL in return are then
// in the connection's queue, where SDL's next poll finds them.
void XPointer::Sync() { XSync(display_, False); }

}  // namespace test
