/*
 * Loads a built-in picture by name through Qt's pixmap cache, so a picture still cached is not
 * decoded again.
 */
#include "ui/app/pictures.h"

#include <QPixmapCache>

namespace zwp::ui
{

QPixmap shellPicture(const char *name)
{
    const QString key = QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace zwp::ui
