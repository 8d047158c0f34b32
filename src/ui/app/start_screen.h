// Tstartpic: the borderless language chooser shown before anything else. It owns the
// translation dictionary for the whole run and writes it back when it is destroyed.
#pragma once

#include "screen/start_screen.h"

#include <QDialog>

#include <functional>
#include <set>

class QLabel;
class QFrame;

namespace zwp::ui
{

class StartSurface;

class Tstartpic : public QDialog
{
    Q_OBJECT
  public:
    explicit Tstartpic(QWidget *parent = nullptr);
    ~Tstartpic() override;

    // "Name   Addr" of the issuer, set by the main window before showing.
    void setIssuerLine(const QString &text);
    QString issuerLine() const;

    // The language pass, run once when a language is clicked.
    void setApplyLanguage(std::function<void()> apply) { applyLanguage_ = std::move(apply); }

    // The pointer moved to (x, y) of the paint surface; the click there.
    void surfaceMouseMove(QPoint p);
    void surfaceClick();

    int lastDrawn() const;
    int repaintCount() const;
    // Every picture the click hint showed, by the highlights drawn in it.
    const std::vector<std::set<int>> &hintFrames() const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

  private:
    void playHint();

    screen::StartHover hover_;
    QFrame *panel_;
    StartSurface *surface_;
    QLabel *issuerLabel_;
    QLabel *versionLabel_;
    std::function<void()> applyLanguage_;
};

} // namespace zwp::ui
