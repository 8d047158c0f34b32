/* The Qt canvas may include Qt headers. */
#include <QImage>
