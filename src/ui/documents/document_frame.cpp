/*
 * Keeps a column of edit fields in step with the page fields of the design and turns them into a
 * filled page for the preview. Derived frames add the fields and place them in layoutSheet; a
 * field's position in the vector is also its index in the design. Edits go to the design through
 * storeField, and loadFields brings them back. kitoltClick stores all fields, draws the page and
 * hands it to the preview, and needs bind to have been called first.
 */
#include "ui/documents/document_frame.h"

#include "ui/preview/preview_frame.h"
#include "ui/widgets/ext_numedit.h"
#include "ui/widgets/message_boxes.h"

#include "base/message_boxes.h"
#include "canvas/qt/qt_canvas.h"
#include "documents/order_page.h"
#include "documents/quotation_page.h"
#include "project/session.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace zwp::ui
{

namespace
{

constexpr int kMargin = 8;
constexpr int kCaptionGap = 3; // the caption stands this far above its field
constexpr int kRowGap = 7;

// The page of a form drawn onto a canvas.
bool fillPage(PageForm form, Canvas &canvas, const DocumentInputs &in, const std::string &dataDir, MessageBoxes &boxes)
{
    return form == PageForm::Quotation ? fillQuotation(canvas, in, dataDir, boxes)
                                       : fillOrder(canvas, in, dataDir, boxes);
}

} // namespace

DocumentFrame::DocumentFrame(TextRow title, PageForm form, QWidget *parent) : ColumnFrame(title, parent), form_(form)
{
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet_ = new QWidget;
    sheet_->setObjectName(QStringLiteral("fieldSheet"));
    scroll_->setWidget(sheet_);
    kitolt = new QPushButton(sheet_);
    kitolt->setObjectName(QStringLiteral("kitolt"));
    kitolt->setCursor(Qt::PointingHandCursor);
    kitolt->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; font: bold 12px 'Liberation Sans'; padding: 5px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6b95ff, stop:1 #2f55c4);"
        " border: 1px solid #1c2a5c; border-radius: 3px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8aaeff, stop:1 #4e80ff); }"
        "QPushButton:pressed { background: #2f55c4; }"));
    connect(kitolt, &QPushButton::clicked, this, &DocumentFrame::kitoltClick);
}

// The index is taken before the field is appended, so the first field has index 0 and the name
// NumEdit1. The handlers capture it by value, so fields must not be reordered or removed later.
TExtNumedit *DocumentFrame::addField(bool readOnly)
{
    auto *field = new TExtNumedit(QString(), sheet_);
    const size_t index = fields.size();
    field->setObjectName(QStringLiteral("NumEdit%1").arg(index + 1));
    field->setKind(TEditKind::isText);
    field->setReadOnly(readOnly);
    if (readOnly)
        field->setFocusPolicy(Qt::NoFocus);
    // QLineEdit emits textEdited for the user's typing but not for setText.
    connect(field, &QLineEdit::textEdited, this, [this, index] { storeField(index); });
    connect(field, &TNumEdit::exited, this, [this, index] { storeField(index); });
    fields.push_back(field);
    // The fill button stays last in the order Enter and Tab move through.
    QWidget::setTabOrder(field, kitolt);
    return field;
}

void DocumentFrame::bind(Session &session, Tprev &preview)
{
    session_ = &session;
    preview_ = &preview;
    loadFields();
}

// A derived frame sets its captions first and then calls this, since the layout at the end
// measures the caption and button texts.
void DocumentFrame::applyLanguage()
{
    ColumnFrame::applyLanguage();
    kitolt->setText(QStringLiteral("<<< ") + QString::fromStdString(Text(TextRow::FillForm)));
    layoutColumn();
}

void DocumentFrame::showArea()
{
    // Loading must come before the fill: kitoltClick writes every field back to the design, so old
    // field texts would overwrite newer design values.
    loadFields();
    kitoltClick();
}

void DocumentFrame::refresh()
{
    loadFields();
    if (isVisible())
        kitoltClick();
}

void DocumentFrame::loadFields()
{
    if (!session_)
        return;
    const DocumentFields &f = session_->design().documents;
    // The design's list for this form must have at least as many entries as there are fields;
    // there is no bounds check here.
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string &text = form_ == PageForm::Quotation ? f.quotation[i] : f.order[i];
        if (fields[i]->fieldText() != text)
            fields[i]->setFieldText(text);
    }
}

void DocumentFrame::storeField(size_t index)
{
    if (session_)
        setDocumentField(session_->design(), form_, index, fields[index]->fieldText());
}

void DocumentFrame::kitoltClick()
{
    if (!session_ || !preview_)
        return;
    // Stored before documentInputs is called, so that the page is filled from the texts now in the
    // fields.
    for (size_t i = 0; i < fields.size(); ++i)
        storeField(i);
    const DocumentInputs in = session_->documentInputs();
    const std::string dataDir = session_->dataDir();
    const PageForm form = form_;
    QtCanvas canvas;
    MessageLog messages;
    const bool filled = fillPage(form, canvas, in, dataDir, messages);
    // Messages are shown even when the fill succeeded; a failed fill then returns and leaves the
    // preview's page as it was.
    for (const std::string &message : messages.texts())
        errorBox(this, QString::fromStdString(message));
    if (!filled)
        return;
    DocumentPage page;
    page.picture = canvas.image();
    page.dotsPerInch = canvas.dotsPerInch();
    // Lets the page be drawn again on another canvas. The captures are copies, so the call does
    // not depend on this frame, and messages are muted because the first fill has already shown
    // them.
    page.draw = [form, in, dataDir](Canvas &c) { return fillPage(form, c, in, dataDir, noMessageBoxes()); };
    page.title = QString::fromStdString(session_->designName()) + " - " + Panel4->text();
    preview_->showDocument(std::move(page));
}

// QRect::bottom is the last row inside the rectangle, hence the + 1. With top 8, a caption 15 high
// and a field 22 high, the field starts at 26 and the next top is 55.
int DocumentFrame::placeField(TExtNumedit *field, int top) const
{
    const int captionHeight = field->editLabel()->sizeHint().height();
    field->setGeometry(kMargin, top + captionHeight + kCaptionGap, sheet_->width() - 2 * kMargin,
                       field->sizeHint().height());
    return field->geometry().bottom() + 1 + kRowGap;
}

// Half the row gap, 3 after integer division, keeps a heading closer to the fields below it.
int DocumentFrame::placeHeading(QWidget *heading, int top) const
{
    heading->setGeometry(kMargin, top, sheet_->width() - 2 * kMargin, heading->sizeHint().height());
    return heading->geometry().bottom() + 1 + kRowGap / 2;
}

void DocumentFrame::layoutColumn()
{
    scroll_->setGeometry(0, kTitleHeight, width(), std::max(0, height() - kTitleHeight));
    // This is the viewport's size as if no scroll bars were shown, so the result does not depend
    // on whether one is visible now.
    const QSize room = scroll_->maximumViewportSize();
    auto layoutAt = [this](int width) {
        // The width must be set first, because placeField and placeHeading read it from the sheet.
        sheet_->resize(width, sheet_->height());
        const int bottom = layoutSheet(kMargin);
        kitolt->setGeometry(kMargin, bottom + kRowGap, width - 2 * kMargin, kitolt->sizeHint().height());
        return kitolt->geometry().bottom() + 1 + kMargin;
    };
    // The first pass uses the full width. With room for 240 by 400, a bottom of 450 and a bar 16
    // wide, the second pass lays the column out at 224.
    int bottom = layoutAt(room.width());
    // A column too short for the fields scrolls; the fields make room for the scroll bar.
    if (bottom > room.height())
        bottom = layoutAt(room.width() - scroll_->verticalScrollBar()->sizeHint().width());
    sheet_->resize(sheet_->width(), bottom);
}

void DocumentFrame::resizeEvent(QResizeEvent *event)
{
    ColumnFrame::resizeEvent(event);
    layoutColumn();
}

} // namespace zwp::ui
