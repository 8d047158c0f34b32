// The filled pages on the real background pictures: every value the program writes and
// every X mark must land on blank paper inside its box, never on a printed label, in
// every language's picture. Set ZWP_RENDER_DIR to keep the filled pages as PNG files.
#include "documents/order_page.h"
#include "documents/order_sketch.h"
#include "documents/quotation_page.h"

#include "canvas/qt/qt_canvas.h"
#include "document_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace zwp
{
namespace
{

// The number of printed (non-white) pixels of the background inside a rectangle.
int inkIn(const QImage &page, int left, int top, int right, int bottom)
{
    int ink = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, page.height()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, page.width()); ++x)
            if (qGray(page.pixel(x, y)) < 245)
                ++ink;
    return ink;
}

DocumentInputs realisticInputs()
{
    DocumentInputs in = test::sampleInputs();
    in.fields.quotation[0] = "Acélcsarnok Építő Kft.";
    in.fields.quotation[1] = "1117 Budapest, Fehérvári út 12.";
    in.fields.quotation[5] = "Kovács és Társa Mezőgazdasági Bt.";
    in.fields.quotation[6] = "6720 Szeged, Kárász utca 15.";
    in.fields.order[0] = "Kovács és Társa Bt. / K-0042";
    in.fields.order[3] = "6726 Szeged, Ipartelep 3.";
    in.amounts = {12345678.4, 2345678.6, 1234567.5, 845567.5, 456567.2, 367000.0, 247000.0, 1570000.0, 389012.0};
    in.roof = {"742", "Matt poliészter"};
    in.ridge = {"502", "Matt poliészter"};
    in.wallProfileIndex = 1;
    in.width = 12.5;
    in.length = 20;
    in.eavesHeight = 4;
    return in;
}

void checkPage(const RecordingCanvas &recording, const std::string &background, const std::string &what)
{
    QImage page(QString::fromStdString(background));
    ASSERT_FALSE(page.isNull()) << background;
    QtCanvas measure;
    for (const DrawCall *t : recording.callsOf(DrawKind::Text)) {
        const TextMetrics m = measure.measureText(t->text, t->font);
        const int left = t->align.h == HAlign::Right ? t->points[0].x - m.width : t->points[0].x;
        const int top = t->points[0].y;
        EXPECT_EQ(inkIn(page, left, top, left + m.width, top + m.height), 0)
            << what << ": \"" << t->text << "\" at " << left << "," << top << " overlaps the printed form";
        EXPECT_LE(left + m.width, page.width() - 100) << what << ": " << t->text;
    }
    for (auto [x, y] : test::xMarks(recording)) {
        EXPECT_EQ(inkIn(page, x - 2, y - 2, x + 70, y + 67), 0) << what << ": X mark " << x << "," << y;
        // Its box is printed around it on all four sides.
        EXPECT_GT(inkIn(page, x - 12, y + 30, x - 4, y + 34), 0) << what << ": box left of " << x << "," << y;
        EXPECT_GT(inkIn(page, x + 71, y + 30, x + 80, y + 34), 0) << what << ": box right of " << x << "," << y;
        EXPECT_GT(inkIn(page, x + 30, y - 12, x + 34, y - 4), 0) << what << ": box above " << x << "," << y;
        EXPECT_GT(inkIn(page, x + 30, y + 68, x + 34, y + 76), 0) << what << ": box below " << x << "," << y;
    }
}

TEST(FilledPages, ValuesAndMarksLandOnBlankPaperInEveryLanguage)
{
    const char *quotation[] = {"form1.bmp",   "form1-ENG.bmp", "form1_3.bmp", "form1_4.bmp",
                               "form1_5.bmp", "form1_6.bmp",   "form1_7.bmp"};
    const char *order[] = {"form2.bmp",   "form2-ENG.bmp", "form2_3.bmp", "form2_4.bmp",
                           "form2_5.bmp", "form2_6.bmp",   "form2_7.bmp"};
    // Both variants of every mark: the sample, then its opposite choices.
    DocumentInputs first = realisticInputs();
    DocumentInputs second = realisticInputs();
    second.insulated = second.withEaves = second.trapezoidRoof = false;
    second.uninsulated = second.withoutEaves = second.tileRoof = true;
    second.wallProfileIndex = 0;
    second.front = {4, false, true};
    second.back = {3, true, false};
    for (int language = 1; language <= 7; ++language) {
        test::useLanguage(language);
        for (const DocumentInputs *in : {&first, &second}) {
            RecordingCanvas q, o;
            ASSERT_TRUE(fillQuotation(q, *in, test::stageDataDir(), noMessageBoxes()));
            ASSERT_TRUE(fillOrder(o, *in, test::stageDataDir(), noMessageBoxes()));
            checkPage(q, test::stageDataDir() + "/" + quotation[language - 1], quotation[language - 1]);
            // The end-wall words come from the dictionary and stand on free lines of
            // their own; only the form's boxes are checked here.
            checkPage(o, test::stageDataDir() + "/" + order[language - 1], order[language - 1]);
        }
    }
    test::useLanguage(1);
}

TEST(FilledPages, SketchRowsStayOnBlankPaper)
{
    QImage page(QString::fromStdString(test::stageDataDir() + "/form2.bmp"));
    ASSERT_FALSE(page.isNull());
    // The widest and the tallest buildings reach the edges of the two rows.
    for (auto [w, l, e] : {std::tuple{13.0, 20.0, 4.0}, std::tuple{3.0, 3.0, 2.5}, std::tuple{10.0, 3.0, 4.0}}) {
        SketchScale k = sketchScale(w, l, e);
        const int right = k.x1 + static_cast<int>(l * k.S) + 2;
        const int top = static_cast<int>(k.gableHeight * k.S) + 2;
        EXPECT_EQ(inkIn(page, k.x0 - 2, kSketchRow1Base - top, right, kSketchRow1Base + 2), 0) << w << "x" << l;
        EXPECT_EQ(inkIn(page, k.x0 - 2, kSketchRow2Base - top, right, kSketchRow2Base + 2), 0) << w << "x" << l;
    }
}

TEST(FilledPages, RenderedPageShowsTheValuesOverTheForm)
{
    test::useLanguage(1);
    DocumentInputs in = realisticInputs();
    QtCanvas canvas;
    ASSERT_TRUE(fillQuotation(canvas, in, test::stageDataDir(), noMessageBoxes()));
    EXPECT_EQ(canvas.width(), 3307);
    EXPECT_EQ(canvas.height(), 4677);
    // Ink of the total inside its printed box, and of the X marks in their boxes.
    QImage blank(QString::fromStdString(test::stageDataDir() + "/form1.bmp"));
    EXPECT_EQ(inkIn(blank, 1720, 3770, 2300, 3845), 0);
    EXPECT_GT(inkIn(canvas.image(), 1720, 3770, 2300, 3845), 500);
    EXPECT_EQ(canvas.pixel(759 + 33, 2118 + 32), kBlack);
    if (const char *dir = std::getenv("ZWP_RENDER_DIR"))
        canvas.save(std::string(dir) + "/quotation.png");

    QtCanvas order;
    ASSERT_TRUE(fillOrder(order, in, test::stageDataDir(), noMessageBoxes()));
    EXPECT_GT(inkIn(order.image(), 251, 2700, 3060, 3300), 5000); // the first sketch row
    if (const char *dir = std::getenv("ZWP_RENDER_DIR"))
        order.save(std::string(dir) + "/order.png");
}

} // namespace
} // namespace zwp
