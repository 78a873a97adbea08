/* A pointer for a wlroots compositor that runs headless with no input device: it holds a
 * virtual pointer (zwlr_virtual_pointer_v1) open on the seat, so that clients get a pointer,
 * and moves and presses it as standard input says. Positions are the compositor's logical
 * layout coordinates, fractions allowed, so a test can aim at one device pixel at any scale.
 *
 * Usage: virtual_pointer LAYOUT_WIDTH LAYOUT_HEIGHT
 * Prints "ready" once the pointer exists, then takes one command a line and answers "ok" once
 * the compositor has had it:
 *   move X Y   to logical (X, Y)
 *   press      left button down
 *   release    left button up */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;

static void on_global(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
  (void)data, (void)version;
  if (strcmp(interface, wl_seat_interface.name) == 0 && !seat)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* Absolute motion is a fraction of the layout: a logical pixel is this many steps, fine enough
 * for a device pixel's centre at any scale. */
enum { kSteps = 1024 };

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: virtual_pointer LAYOUT_WIDTH LAYOUT_HEIGHT\n");
    return 2;
  }
  const uint32_t extent_x = (uint32_t)(atof(argv[1]) * kSteps + 0.5);
  const uint32_t extent_y = (uint32_t)(atof(argv[2]) * kSteps + 0.5);
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "virtual_pointer: no Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!manager) {
    fprintf(stderr, "virtual_pointer: the compositor offers no virtual pointer\n");
    return 1;
  }
  struct zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  wl_display_roundtrip(display);
  printf("ready\n");
  fflush(stdout);

  char line[128];
  while (fgets(line, sizeof line, stdin)) {
    double x, y;
    if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
      zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)(x * kSteps + 0.5),
                                              (uint32_t)(y * kSteps + 0.5), extent_x, extent_y);
    } else if (strcmp(line, "press\n") == 0 || strcmp(line, "release\n") == 0) {
      zwlr_virtual_pointer_v1_button(
          pointer, now_ms(), BTN_LEFT,
          line[0] == 'p' ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
      fprintf(stderr, "virtual_pointer: unknown command: %s", line);
      return 2;
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    if (wl_display_roundtrip(display) < 0) {
      fprintf(stderr, "virtual_pointer: the compositor closed the connection\n");
      return 1;
    }
    printf("ok\n");
    fflush(stdout);
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_disconnect(display);
  return 0;
}
