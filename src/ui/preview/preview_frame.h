// Tprev: the document preview left of the side column. It holds the shared document
// picture and the preview zoom, which stays the same from one document area to the next.
#pragma once

#include "ui/app/work_area.h"
#include "ui/preview/document_page.h"
#include "ui/preview/page_picture.h"

#include "screen/preview_zoom.h"

class QScrollArea;

namespace zwp::ui
{

class Tprev : public WorkArea
{
    Q_OBJECT
  public:
    explicit Tprev(QWidget *parent = nullptr);

    // ShowDocument: the page becomes the document picture, shown at the preview zoom.
    void showDocument(DocumentPage page);
    // Shows the document picture again at the preview zoom.
    void showDocument();
    const DocumentPage &document() const { return page_; }

    double previewZoom() const { return zoom_; }
    // A new design starts at actual size; the page takes it when it is shown again.
    void resetZoom();
    screen::PreviewView view() const;

    // The tool bar's zoom buttons.
    void zoomOut();
    void zoomIn();
    void fill();
    void fit();
    void actualSize();

    PagePicture *image() const { return image_; }
    QScrollArea *scroller() const { return scroll_; }

  signals:
    // The picture or its zoom changed: the tool bar follows.
    void viewChanged();

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void ApplyPreviewZoom();
    screen::Size pictureSize() const;
    screen::Size previewSize() const;

    QScrollArea *scroll_;
    PagePicture *image_;
    DocumentPage page_;
    double zoom_ = 1.0;
};

} // namespace zwp::ui
