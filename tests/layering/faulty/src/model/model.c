/* Returns 0 and does not include a single header itself. */
int zwp_model_faulty(void) { return 0; }
