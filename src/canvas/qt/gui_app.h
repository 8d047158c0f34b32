// Text on a raster canvas needs a Qt GUI application object. The zwp tool and the tests
// have none, and often no display either; this makes one when needed.
#pragma once

class QGuiApplication;

namespace zwp
{

// Returns the running QGuiApplication (or QApplication), creating one for the rest of
// the process when there is none. A created one uses the display-less "offscreen"
// platform unless QT_QPA_PLATFORM names another. Null only when a plain QCoreApplication
// already runs, which cannot draw text.
QGuiApplication *ensureGuiApplication();

} // namespace zwp
