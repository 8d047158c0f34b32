// A sample design for the page tests: every printed value distinct, so each can be
// found by its text, and the helpers that read X marks back from a recording.
#pragma once

#include "canvas/recording_canvas.h"
#include "documents/document_inputs.h"
#include "documents/page_common.h"
#include "lang/dictionary.h"
#include "lang/language.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zwp::test
{

inline std::string stageDataDir() { return std::string(ZWP_STAGE_DIR) + "/data"; }

inline DocumentInputs sampleInputs()
{
    DocumentInputs in;
    in.width = 6.5;
    in.length = 12;
    in.eavesHeight = 3.5;
    in.insulated = true;
    in.withEaves = true;
    in.overhangText = "250";
    in.trapezoidRoof = true;
    in.wallProfileIndex = 0;
    in.front = {3, true, false};
    in.back = {2, false, true};
    in.endBayClad = true;
    in.roof = {"742", "Poliészter"};
    in.wall = {"022", "Zentacoat 50"};
    in.ridge = {"434", "Matt poliészter"};
    in.eavesFlashing = {"015", "Polyester E"};
    in.cornerFlashing = {"087", "Polyester C"};
    in.openingFlashing = {"001", "Polyester O"};
    in.gutter = true;
    in.gutterColourCode = "045";
    in.gutterSize = "150/100";
    in.downpipes = "3";
    in.amounts = {1234567.4, 234567.6, 34567.5, 4567.5, 567.2, 67000.0, 7000.0, 700.0, 89012.0};
    in.counts = {2, 5, 1};
    in.currencyText = " HUF";
    in.locale = {",", " "};
    in.openBayClearHeight = 3500 - 440 - 200;
    in.fields.quotation = {"Issuer Ltd", "1 Issuer Road", "+36 1 111",     "+36 1 112",
                           "Anna Offer", "Customer Inc",  "2 Customer St", "+36 1 221",
                           "+36 1 222",  "c@example.com", "2025.01.30.",   "2024.12.31."};
    in.fields.order = {"Buyer 42",      "3 Buyer Way", "+36 1 331 / 332", "4 Site Lane", "Bob Contact",
                       "b@example.com", "2024.12.30.", "2025.01.29.",     "Carl Author"};
    return in;
}

// Sets the language with an empty dictionary (every translation its Hungarian text).
inline void useLanguage(int language)
{
    setLanguageIndex(language);
    resetDictionary();
}

// The top-left corners of the X marks drawn: pairs of crossing width-3 lines.
inline std::set<std::pair<int, int>> xMarks(const RecordingCanvas &canvas)
{
    std::set<std::pair<int, int>> marks;
    auto lines = canvas.callsOf(DrawKind::Line);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const DrawCall &a = *lines[i], &b = *lines[i + 1];
        if (a.pen.width != 3 || b.pen.width != 3)
            continue;
        const Point p = a.points[0], q = a.points[1];
        if (q.x == p.x + 67 && q.y == p.y + 64 && b.points[0] == Point{p.x, p.y + 64} &&
            b.points[1] == Point{p.x + 67, p.y})
            marks.insert({p.x, p.y});
    }
    return marks;
}

// A page filled from the stage's pictures; `errors` collects what the page reports.
using FillPageFn = bool (*)(Canvas &, const DocumentInputs &, const std::string &, MessageBoxes &);

inline RecordingCanvas fillPage(FillPageFn fill, const DocumentInputs &in, std::vector<std::string> *errors = nullptr)
{
    RecordingCanvas canvas;
    MessageLog shown;
    bool ok = fill(canvas, in, stageDataDir(), shown);
    if (errors)
        *errors = shown.texts(MessageKind::Error);
    EXPECT_EQ(ok, errors == nullptr || errors->empty());
    return canvas;
}

// Where a text is written and how.
struct TextAt {
    std::string text;
    int x, y;
    bool rightEdge;
    bool bold;
    int height;
};

inline void expectTexts(const RecordingCanvas &canvas, std::span<const TextAt> expected)
{
    for (const TextAt &t : expected) {
        const DrawCall *call = canvas.findText(t.text);
        ASSERT_NE(call, nullptr) << t.text;
        EXPECT_EQ(call->points[0], (Point{t.x, t.y})) << t.text;
        EXPECT_EQ(call->align.h, t.rightEdge ? HAlign::Right : HAlign::Left) << t.text;
        EXPECT_EQ(call->align.v, VAlign::Top) << t.text;
        EXPECT_EQ(call->font.bold, t.bold) << t.text;
        EXPECT_EQ(call->font.height, t.height) << t.text;
        EXPECT_EQ(call->font.family, "Arial") << t.text;
    }
}

// Every place a text is written at.
inline std::vector<Point> textPositions(const RecordingCanvas &canvas, const std::string &text)
{
    std::vector<Point> out;
    for (const DrawCall *t : canvas.callsOf(DrawKind::Text))
        if (t->text == text)
            out.push_back(t->points[0]);
    return out;
}

} // namespace zwp::test
