/*
 * Holds one page and a zoom factor, and puts the page at that zoom into a picture widget inside a
 * scroll area. The zoom methods change the factor first and then redraw. At actual size the page's
 * picture is handed over as it is; otherwise a scaled copy is made under a wait cursor. A redraw
 * ends in viewChanged.
 */
#include "ui/preview/preview_frame.h"

#include "canvas/qt/picture_scale.h"

#include <QApplication>
#include <QScrollArea>

namespace zwp::ui
{

namespace
{

// The hourglass for as long as a large picture is scaled.
struct BusyCursor {
    // Override cursors stack up in Qt, so this push needs exactly one pop; the destructor gives it
    // on leaving the scope.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

Tprev::Tprev(QWidget *parent) : WorkArea(parent)
{
    setObjectName(QStringLiteral("Tprev"));
    setStyleSheet(QStringLiteral("zwp--ui--Tprev { background: #8a93b0; }"));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("previewScroller"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: #8a93b0; }"));
    image_ = new PagePicture;
    image_->setObjectName(QStringLiteral("previewImage"));
    // The scroll area takes ownership of the picture widget, which is why it was made without a
    // parent.
    scroll_->setWidget(image_);
    scroll_->setWidgetResizable(false);
}

void Tprev::resizeEvent(QResizeEvent *event)
{
    WorkArea::resizeEvent(event);
    scroll_->setGeometry(rect());
}

screen::Size Tprev::pictureSize() const { return {page_.picture.width(), page_.picture.height()}; }

screen::Size Tprev::previewSize() const
{
    // The viewport's size as if no scroll bars were shown, so fill and fit give the same zoom
    // whether or not bars are visible now.
    const QSize s = scroll_->maximumViewportSize();
    return {s.width(), s.height()};
}

screen::PreviewView Tprev::view() const { return screen::previewView(pictureSize(), zoom_); }

void Tprev::showDocument(DocumentPage page)
{
    // A grey page is kept at one byte a pixel.
    if (page.picture.format() != QImage::Format_Grayscale8 && page.picture.allGray())
        page.picture = page.picture.convertToFormat(QImage::Format_Grayscale8);
    page_ = std::move(page);
    showDocument();
}

void Tprev::showDocument()
{
    if (screen::isActualSize(zoom_)) {
        image_->setPicture(page_.picture);
        emit viewChanged();
        return;
    }
    ApplyPreviewZoom();
}

void Tprev::ApplyPreviewZoom()
{
    BusyCursor busy;
    const screen::PreviewView v = view();
    const QSize size(v.image.width, v.image.height);
    if (page_.empty() || size.isEmpty()) {
        image_->clear();
        // clear leaves the widget at its old size, so the size is set separately here.
        image_->resize(size);
    } else {
        image_->setPicture(scaledPicture(page_.picture, size));
    }
    emit viewChanged();
}

void Tprev::resetZoom()
{
    zoom_ = 1.0;
    emit viewChanged();
}

void Tprev::zoomOut()
{
    if (!view().zoomOutEnabled)
        return;
    zoom_ = screen::zoomedOut(zoom_);
    ApplyPreviewZoom();
}

void Tprev::zoomIn()
{
    if (!view().zoomInEnabled)
        return;
    zoom_ = screen::zoomedIn(zoom_);
    ApplyPreviewZoom();
}

void Tprev::fill()
{
    zoom_ = screen::fillZoom(previewSize(), pictureSize(), zoom_);
    showDocument();
}

void Tprev::fit()
{
    zoom_ = screen::fitZoom(previewSize(), pictureSize(), zoom_);
    showDocument();
}

void Tprev::actualSize()
{
    zoom_ = 1.0;
    showDocument();
}

} // namespace zwp::ui
