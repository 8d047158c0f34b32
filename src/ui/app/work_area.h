// The plug-in point of every work area: a frame hosted by the main window. The main window
// constructs each frame, shows and hides it from the navigation, and calls these entries:
//   applyLanguage()  once, in the language pass, after the dictionary is loaded
//   showArea()       the navigation brought the frame up (fill or reload what it shows)
//   refresh()        a full recalculation finished while the frame is visible
#pragma once

#include <QFrame>

class QLabel;

namespace zwp::ui
{

class WorkArea : public QFrame
{
    Q_OBJECT
  public:
    explicit WorkArea(QWidget *parent = nullptr);

    virtual void applyLanguage() {}
    virtual void showArea() {}
    virtual void refresh() {}

  protected:
    // The navy title strip at the top of the side-column frames.
    QLabel *makeTitlePanel(int height = 26);
};

} // namespace zwp::ui
