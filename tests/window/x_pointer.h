#pragma once

struct _XDisplay;

namespace test {

// The X server's own pointer over the window SDL shows, moved and pressed through the XTest extension, so
// that its events take the whole way a mouse's do: the server, SDL's event queue, the window's PumpInput.
// Each call waits until the server has sent SDL its events; the next PumpInput passes them on.
class XPointer {
 public:
  // On the window of the current OpenGL context. Throws std::runtime_error when it is no X11 window or the
  // server lacks XTest.
  XPointer();
  XPointer(const XPointer&) = delete;
  XPointer& operator=(const XPointer&) = delete;
  ~XPointer();

  // Window pixels from the top-left corner.
  void MoveTo(int x, int y);
  void Press();
  void Release();
  // Asks the window to close, as a window manager does when its close box is clicked.
  void RequestClose();
  // Gives the input focus to a window of another client, as a click on another application does.
  void FocusElsewhere();
  // Gives the input focus to the SDL window, as a window manager does on a click into it, just before it
  // passes the press on.
  void Focus();

 private:
  void Sync();

  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  // The other client, made on the first FocusElsewhere.
  _XDisplay* otherDisplay_ = nullptr;
  unsigned long otherWindow_ = 0;
};

}  // namespace test
