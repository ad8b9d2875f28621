#include "platform/qt/qt_window_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// How long the window manager may take to say what frame it gives the window. Only spent
// where a window manager runs and has promised the answer.
constexpr auto kAnswerWait = std::chrono::milliseconds(500);
constexpr auto kPollInterval = std::chrono::milliseconds(2);

// XCB_ATOM_NONE when the server has never heard of the name (then no one uses it).
xcb_atom_t FindAtom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// The 32-bit values of a window's property of the given type; none when it is not set.
std::vector<uint32_t> ReadValues(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type, uint32_t most) {
  std::vector<uint32_t> values;
  const auto cookie = xcb_get_property(c, 0, window, property, type, 0, most);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
  if (reply && reply->format == 32 && reply->type == type) {
    const int count = xcb_get_property_value_length(reply) / 4;
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + count);
  }
  std::free(reply);
  return values;
}

// A window manager runs when the window the root names for the check names itself; a name
// left behind by one that has gone names nothing.
bool WindowManagerRuns(xcb_connection_t* c, xcb_window_t root) {
  const xcb_atom_t check = FindAtom(c, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  const std::vector<uint32_t> wm = ReadValues(c, root, check, XCB_ATOM_WINDOW, 1);
  if (wm.size() != 1) return false;
  const std::vector<uint32_t> self = ReadValues(c, wm[0], check, XCB_ATOM_WINDOW, 1);
  return self.size() == 1 && self[0] == wm[0];
}

bool WindowManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what) {
  const std::vector<uint32_t> supported =
      ReadValues(c, root, FindAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
  return std::find(supported.begin(), supported.end(), what) != supported.end();
}

void RequestFrameExtents(xcb_connection_t* c, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t request) {
  xcb_client_message_event_t message;
  std::memset(&message, 0, sizeof message);
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

xcb_window_t RootOf(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  const xcb_window_t root = geometry ? geometry->root : xcb_window_t(XCB_WINDOW_NONE);
  std::free(geometry);
  return root;
}

// _NET_FRAME_EXTENTS holds left, right, top, bottom.
int WaitForExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                   QMargins* extents) {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
  for (;;) {
    const std::vector<uint32_t> v = ReadValues(c, window, property, XCB_ATOM_CARDINAL, 4);
    if (v.size() == 4) {
      *extents = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
      return 1;
    }
    if (std::chrono::steady_clock::now() >= deadline) return 0;
    std::this_thread::sleep_for(kPollInterval);
  }
}

// Where X11 is not the window system, what Qt knows of the frame of a shown window.
int FrameKnownToQt(QWidget* window, QMargins* extents) {
  if (!window->isVisible()) return 0;
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  if (frame.isNull()) return 0;
  *extents = frame;
  return 1;
}

}  // namespace

// Before the window is shown the window manager answers only when asked, and only if it takes
// the request; once shown, it sets the extents when it frames the window.
int QtReadFrameExtents(QWidget* window, QMargins* extents) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return FrameKnownToQt(window, extents);
  const auto client = xcb_window_t(window->winId());
  const xcb_window_t root = RootOf(c, client);
  if (root == XCB_WINDOW_NONE || !WindowManagerRuns(c, root)) return 0;
  const xcb_atom_t property = FindAtom(c, "_NET_FRAME_EXTENTS");
  if (property == XCB_ATOM_NONE || !WindowManagerSupports(c, root, property)) return 0;
  if (!window->isVisible()) {
    const xcb_atom_t request = FindAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || !WindowManagerSupports(c, root, request)) return 0;
    RequestFrameExtents(c, root, client, request);
  }
  return WaitForExtents(c, client, property, extents);
}
