/* A pointer for a headless Wayland compositor that has no input device, driven from standard
 * input. It speaks one of two protocols, whichever the compositor offers:
 *   zwlr_virtual_pointer_v1 (wlroots: sway)     a virtual pointer device on the seat
 *   org_kde_kwin_fake_input (KWin)               input as if from a real device
 * Both take absolute positions in the compositor's logical coordinates, with fractions, so that
 * a test can aim at one device pixel at any scale.
 *
 * Usage: wayland_pointer LAYOUT_WIDTH LAYOUT_HEIGHT
 *   The layout's size in logical pixels (the virtual pointer maps its absolute motion onto it).
 * Commands, one a line; each is answered with "ok" once the compositor has had it:
 *   move X Y       pointer to logical (X, Y), fractions allowed
 *   press          left button down
 *   release        left button up
 *
 * The requests are declared here rather than generated from the protocols' XML files, which not
 * every release ships: only their wire form (order, argument types) matters. */
#define _POSIX_C_SOURCE 200809L /* clock_gettime */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static const struct wl_interface* no_types[8] = {0};

/* zwlr_virtual_pointer_v1: motion 0, motion_absolute 1, button 2, axis 3, frame 4, ..., destroy 8
 */
static const struct wl_message virtual_pointer_requests[] = {
    {"motion", "uff", no_types},   {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},   {"axis", "uuf", no_types},
    {"frame", "", no_types},       {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types}, {"axis_discrete", "uufi", no_types},
    {"destroy", "", no_types},
};
static const struct wl_interface virtual_pointer_interface = {"zwlr_virtual_pointer_v1", 1, 9,
                                                              virtual_pointer_requests,  0, NULL};

static const struct wl_interface* create_types[] = {&wl_seat_interface, &virtual_pointer_interface};
static const struct wl_message virtual_pointer_manager_requests[] = {
    {"create_virtual_pointer", "?on", create_types},
};
static const struct wl_interface virtual_pointer_manager_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 1, virtual_pointer_manager_requests, 0, NULL};

/* org_kde_kwin_fake_input: authenticate 0, pointer_motion 1, button 2, axis 3, touch 4 to 8,
 * pointer_motion_absolute 9 (since version 3). */
static const struct wl_message fake_input_requests[] = {
    {"authenticate", "ss", no_types}, {"pointer_motion", "ff", no_types},
    {"button", "uu", no_types},       {"axis", "uf", no_types},
    {"touch_down", "2uff", no_types}, {"touch_motion", "2uff", no_types},
    {"touch_up", "2u", no_types},     {"touch_cancel", "2", no_types},
    {"touch_frame", "2", no_types},   {"pointer_motion_absolute", "3ff", no_types},
};
static const struct wl_interface fake_input_interface = {"org_kde_kwin_fake_input", 3, 10,
                                                         fake_input_requests,       0, NULL};

static struct wl_seat* seat;
static struct wl_proxy* virtual_manager;
static struct wl_proxy* fake_input;

static void on_global(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, "wl_seat") == 0 && !seat)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  else if (strcmp(interface, virtual_pointer_manager_interface.name) == 0)
    virtual_manager = wl_registry_bind(registry, name, &virtual_pointer_manager_interface, 1);
  else if (strcmp(interface, fake_input_interface.name) == 0)
    fake_input = wl_registry_bind(registry, name, &fake_input_interface, version < 3 ? version : 3);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

/* The virtual pointer's absolute motion is a fraction of the layout: this many steps a pixel. */
enum { STEPS = 1024 };

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: wayland_pointer LAYOUT_WIDTH LAYOUT_HEIGHT\n");
    return 2;
  }
  double layout_width = atof(argv[1]), layout_height = atof(argv[2]);
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "wayland_pointer: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  struct wl_proxy* pointer = NULL;
  if (virtual_manager) {
    pointer =
        wl_proxy_marshal_flags(virtual_manager, 0, &virtual_pointer_interface, 1, 0, seat, NULL);
  } else if (fake_input) {
    if (wl_proxy_get_version(fake_input) < 3) {
      fprintf(stderr, "wayland_pointer: the fake input has no absolute motion\n");
      return 1;
    }
    wl_proxy_marshal_flags(fake_input, 0, NULL, 3, 0, "farbkreis tests", "pointer for tests");
  } else {
    fprintf(stderr, "wayland_pointer: the compositor offers no virtual pointer nor fake input\n");
    return 1;
  }
  wl_display_roundtrip(display);
  printf("ready %s\n", pointer ? "virtual-pointer" : "fake-input");
  fflush(stdout);

  char line[128];
  while (fgets(line, sizeof line, stdin)) {
    double x, y;
    int button_state = -1;
    if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
      if (pointer) {
        uint32_t extent_x = (uint32_t)(layout_width * STEPS + 0.5);
        uint32_t extent_y = (uint32_t)(layout_height * STEPS + 0.5);
        wl_proxy_marshal_flags(pointer, 1, NULL, 1, 0, now_ms(), (uint32_t)(x * STEPS + 0.5),
                               (uint32_t)(y * STEPS + 0.5), extent_x, extent_y);
        wl_proxy_marshal_flags(pointer, 4, NULL, 1, 0);
      } else {
        wl_proxy_marshal_flags(fake_input, 9, NULL, 3, 0, wl_fixed_from_double(x),
                               wl_fixed_from_double(y));
      }
    } else if (strncmp(line, "press", 5) == 0) {
      button_state = WL_POINTER_BUTTON_STATE_PRESSED;
    } else if (strncmp(line, "release", 7) == 0) {
      button_state = WL_POINTER_BUTTON_STATE_RELEASED;
    } else {
      fprintf(stderr, "wayland_pointer: unknown command: %s", line);
      return 2;
    }
    if (button_state >= 0) {
      if (pointer) {
        wl_proxy_marshal_flags(pointer, 2, NULL, 1, 0, now_ms(), BTN_LEFT, button_state);
        wl_proxy_marshal_flags(pointer, 4, NULL, 1, 0);
      } else {
        wl_proxy_marshal_flags(fake_input, 2, NULL, 3, 0, BTN_LEFT, button_state);
      }
    }
    if (wl_display_roundtrip(display) < 0) {
      fprintf(stderr, "wayland_pointer: the compositor closed the connection\n");
      return 1;
    }
    printf("ok\n");
    fflush(stdout);
  }
  wl_display_disconnect(display);
  return 0;
}
