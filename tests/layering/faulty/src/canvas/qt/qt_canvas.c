/*
 * Returns 0 and reaches a Qt header through its own header.
 */
#include "qt_canvas.h"
int zwp_qt_canvas_draws(void) { return 0; }
