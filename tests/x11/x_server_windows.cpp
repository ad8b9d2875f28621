/*
 * Asks the X server itself, by blocking round trips on Qt's own connection, where a window's
 * outermost frame lies, which window has the keys and how high a window is stacked.
 */
#include "tests/x11/x_server_windows.h"

#include <QGuiApplication>
#include <cstdlib>

namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// The outermost window around the client, or XCB_NONE.
xcb_window_t OutermostId(xcb_window_t window) {
  xcb_connection_t* c = Connection();
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree) return XCB_NONE;
    // A child of the root is outermost: the window manager's frame, or the client itself if
    // nothing reparented it.
    const bool top = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (top) return window;
    window = parent;
  }
}

}  // namespace

QRect OutermostWindow(xcb_window_t window) {
  xcb_connection_t* c = Connection();
  window = OutermostId(window);
  if (window == XCB_NONE) return {};
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  if (!g) return {};
  // X leaves the border out of width and height, so both sides are added: 478 wide with a border
  // of 1 gives 480.
  const QRect outer(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  std::free(g);
  return outer;
}

xcb_window_t InputFocus() {
  xcb_connection_t* c = Connection();
  xcb_get_input_focus_reply_t* focus =
      xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  const xcb_window_t window = focus ? focus->focus : XCB_NONE;
  std::free(focus);
  return window;
}

int StackingPlace(xcb_window_t window) {
  xcb_connection_t* c = Connection();
  const xcb_window_t outer = OutermostId(window);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return -1;
  // The children lie inside the reply, so it is freed only after the loop. They run from bottom to
  // top: a larger index is nearer the viewer, and -1 means not found.
  const xcb_window_t* children = xcb_query_tree_children(tree);
  int place = -1;
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    if (children[i] == outer) place = i;
  }
  std::free(tree);
  return place;
}
