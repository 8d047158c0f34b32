// The main window's first show: the start screen, the issuer data, the price list, the
// first design and the opening animation.
#include "ui/app/issuer_dialog.h"
#include "ui/app/main_window.h"
#include "ui/app/start_screen.h"
#include "ui/app/startup_trace.h"
#include "ui/app/windows.h"
#include "ui/widgets/message_boxes.h"

#include "lang/texts.h"
#include "project/session.h"

#include <QTimer>

namespace zwp::ui
{

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // Let the window appear first; the start screen then comes up over it.
    QTimer::singleShot(0, this, &MainWindow::startUp);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!tracedPaint_ && animation_.running()) {
        tracedPaint_ = true;
        traceStartup("main-window-painted");
    }
}

void MainWindow::startUp()
{
    traceStartup("start-up");
    Session &s = *session_;
    const IssuerData stored = s.issuer();
    if (windows_) {
        // The language: the start screen's click runs the language pass.
        windows_->startpic->setIssuerLine(QString::fromStdString(stored.name + "   " + stored.address));
        windows_->startpic->exec();
        if (jointDataDeferred_)
            s.loadJointData();
        // The issuer data, asked for only while a value is missing.
        if (auto typed = windows_->issuer->run({stored.name, stored.address, stored.phone, stored.fax}))
            s.storeIssuer({(*typed)[0], (*typed)[1], (*typed)[2], (*typed)[3]});
    }
    // The price list last chosen, else the first; none at all disables pricing.
    s.selectPriceListAtStart();
    s.recalculate(true, true);
    s.newDesign();
    designChanged();
    animation_.start(screen::kOpeningStart);
}

} // namespace zwp::ui
