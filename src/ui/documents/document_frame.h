// What the quotation and the order form frames share: a column of page fields that
// keep the design's page fields, the fill button, and the filled page shown in the
// document preview.
#pragma once

#include "ui/app/column_frame.h"

#include "documents/document_fields.h"
#include "documents/page_common.h"

#include <vector>

class QPushButton;
class QScrollArea;

namespace zwp
{
class Session;
}

namespace zwp::ui
{

class TExtNumedit;
class Tprev;

class DocumentFrame : public ColumnFrame
{
    Q_OBJECT
  public:
    DocumentFrame(TextRow title, PageForm form, QWidget *parent);

    // The running program's state and the preview the page goes to.
    void bind(Session &session, Tprev &preview);
    void applyLanguage() override;
    // Shown by the navigation: the fields show the design's, and the page is filled.
    void showArea() override;
    // A new or loaded design: the fields show the design's, and a shown page is filled
    // again. A recalculation alone (another price list) leaves the page as it is.
    void refresh() override;

    // kitoltClick: fills the page with the fields as they are and shows it.
    void kitoltClick();

    std::vector<TExtNumedit *> fields; // NumEdit1 ... in the design's order
    QPushButton *kitolt = nullptr;

  protected:
    // A field of the column with its caption; its text is the design's page field
    // `fields.size()` at the time it is added.
    TExtNumedit *addField(bool readOnly = false);
    // The widget the fields stand on (scrolled when the column is short).
    QWidget *sheet() const { return sheet_; }
    // Places the controls from `top` down the column; returns the bottom.
    virtual int layoutSheet(int top) = 0;
    // Stacks a field (with its caption above it) at `top`; returns the next free top.
    int placeField(TExtNumedit *field, int top) const;
    int placeHeading(QWidget *heading, int top) const;
    Session *session() const { return session_; }

    void resizeEvent(QResizeEvent *event) override;

  private:
    void loadFields();
    void storeField(size_t index);
    void layoutColumn();

    PageForm form_;
    Session *session_ = nullptr;
    Tprev *preview_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *sheet_ = nullptr;
};

} // namespace zwp::ui
