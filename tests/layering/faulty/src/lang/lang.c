/*
 * Returns 0 and gets toolkit headers only by way of lang.h.
 */
#include "lang.h"
int zwp_lang_faulty(void) { return 0; }
