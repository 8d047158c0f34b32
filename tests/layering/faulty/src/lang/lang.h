/* An engine header that includes toolkit headers. */
#include <QImage>
#  include <QtGui/QPainter>
#include "canvas/qt/qt_canvas.h"
