/* Returns 0 and includes nothing, so it needs no toolkit. */
int zwp_canvas_clean(void) { return 0; }
