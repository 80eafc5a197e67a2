#pragma once

struct xcb_connection_t;

// The program's own connection to the X server where it runs on the xcb
// platform; nullptr elsewhere (offscreen among them may offer an X11
// interface without a connection of its own).
xcb_connection_t *X11Connection();
