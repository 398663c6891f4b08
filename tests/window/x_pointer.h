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

  // Window pixels from the top-left corner.
  void MoveTo(int x, int y);
  void Press();
  void Release();
  // Asks the window to close, as a window manager does when its close box is clicked.
  void RequestClose();

 private:
  void Sync();

  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

}  // namespace test
