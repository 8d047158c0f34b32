/* A clean engine source: no toolkit header, only words that look like one. */
#include <stdio.h>
/* #include <QImage> in a comment is no include */
int zwp_base_clean(void) { return 0; }
