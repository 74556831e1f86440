/*
 * Opens a second connection to an X display and acts on another program's window from there. The
 * title search stores the window it finds in window_, and the key, close and destroy requests all
 * go to that id, so findWindow must have returned true before them. Each request ends in XSync, so
 * the server has processed it by the time the method returns.
 */
#include "other_x_client.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

namespace {

Display* dpy(void* d) { return static_cast<Display*>(d); }

// A window looked at may be gone by the time the server answers (the game makes and drops
// windows as it starts); Xlib's own handler would end the test there.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

OtherXClient::OtherXClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  // Xlib keeps one error handler for the whole process, so this one also covers any other display
  // the process opens.
  XSetErrorHandler(ignoreError);
}

OtherXClient::~OtherXClient() {
  if (display_) XCloseDisplay(dpy(display_));
}

bool OtherXClient::findWindow(const std::string& title) {
  Display* d = dpy(display_);
  for (int tries = 0; tries < 1000; ++tries, usleep(10000)) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) continue;
    for (unsigned i = 0; i < count && !window_; ++i) {
      char* name = nullptr;
      XWindowAttributes a;
      // A window that has its title but is not mapped yet is passed over and looked at again on
      // the next try, 10 ms later.
      if (XFetchName(d, children[i], &name) && name && title == name &&
          XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable)
        window_ = children[i];
      if (name) XFree(name);
    }
    if (children) XFree(children);
    if (window_) return true;
  }
  return false;
}

void OtherXClient::pressKey(const char* key) {
  Display* d = dpy(display_);
  for (int type : {KeyPress, KeyRelease}) {
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xkey.type = type;
    e.xkey.display = d;
    e.xkey.window = window_;
    e.xkey.root = DefaultRootWindow(d);
    e.xkey.keycode = XKeysymToKeycode(d, XStringToKeysym(key));
    e.xkey.same_screen = True;
    // The mask picks the receivers: clients that selected this kind of key event on the window.
    XSendEvent(d, window_, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
  }
  XSync(d, False);
}

void OtherXClient::askToClose() {
  Display* d = dpy(display_);
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = window_;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // With an empty mask the event goes to the client that created the window, whatever events it
  // selected.
  XSendEvent(d, window_, False, NoEventMask, &e);
  XSync(d, False);
}

void OtherXClient::destroyWindow() {
  XDestroyWindow(dpy(display_), window_);
  XSync(dpy(display_), False);
}
