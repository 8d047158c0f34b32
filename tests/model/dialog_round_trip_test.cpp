// Whatever a user types into the wall-module dialog, the design it leaves is saved and
// opens again as the same model: random designs, random runs dragged on the picture,
// random values (negative, zero, huge, fractional) typed in random order.
#include "lang/dictionary.h"
#include "lang/language.h"
#include "model/openings.h"
#include "model/picture_controller.h"
#include "model/project_file.h"
#include "model_equality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zwp
{
namespace
{

// Every draw comes from the one generator that the test owns and all rounds share, so a draw added
// or dropped here changes every design after it.
struct Typist {
    std::mt19937 &rng;
    std::ostringstream &log;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    double value()
    {
        // Six equally likely sorts of number. Case 3 reaches 1e12, far beyond a 32-bit int; cases
        // 1 and 2 give the zero and small sizes that an even spread up to 5000 would seldom hit.
        switch (below(6)) {
        case 0:
            return -std::uniform_real_distribution<double>(1, 1e7)(rng);
        case 1:
            return 0;
        case 2:
            return below(30);
        case 3:
            return std::uniform_real_distribution<double>(1e5, 1e12)(rng);
        case 4:
            return std::uniform_real_distribution<double>(0, 5000)(rng);
        default:
            return below(5001);
        }
    }

    // A few edits in random order, then OK, cancel or delete.
    void fill(ModuleDialog &dlg)
    {
        using Edit = std::pair<const char *, std::function<void(double)>>;
        // The draw below(9) in the loop counts these rows: a row added without raising it may not
        // be picked, and one removed without lowering it would be read past the end.
        const Edit edits[] = {
            {"width", [&](double v) { dlg.typeWidth(v); }},
            {"height", [&](double v) { dlg.typeHeight(v); }},
            {"parapet", [&](double v) { dlg.typeParapet(v); }},
            {"lintel", [&](double v) { dlg.typeLintel(v); }},
            {"left", [&](double v) { dlg.typeLeft(v); }},
            {"right", [&](double v) { dlg.typeRight(v); }},
            {"allowance", [&](double v) { dlg.typeGateAllowance(v); }},
            {"type", [&](double v) { dlg.chooseType(static_cast<OpeningType>(static_cast<int>(v))); }},
            {"centre", [&](double) { dlg.centre(); }},
        };
        for (int n = below(12); n > 0; --n) {
            const Edit &e = edits[below(9)];
            // A type is drawn as 0, 1 or 2 because its row casts the number to int, which is
            // undefined for a double such as 1e12. The std::string makes the comparison go by
            // characters, not by pointer.
            const double v = e.first == std::string("type") ? below(3) : value();
            log << ' ' << e.first << '=' << v;
            e.second(v);
        }
        const int close = below(10);
        log << (close == 0 ? " cancel" : close == 1 ? " delete" : " ok") << ';';
        if (close == 0)
            dlg.cancel();
        else if (close == 1)
            dlg.remove();
        else
            dlg.ok();
    }
};

class DialogRoundTrip : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        setLanguageIndex(1);
        resetDictionary();
        env.store = &store;
        env.messages = &messages;
    }

    // Each value goes into the panel and its handler runs before the next is set, as with a user.
    // Widths run from 3 to 13 m by halves (3 + 0.5 × 20 = 13), lengths from 3 to 20.
    Design randomDesign(Typist &t)
    {
        Design d;
        NewDesign(d, env);
        Panel &p = d.panel;
        p.szel1 = 3 + 0.5 * t.below(21);
        szel1Entered(d, env);
        p.szel2 = 3 + t.below(18);
        szel2Entered(d, env);
        p.mag = 2.5 + 0.5 * t.below(4);
        magEntered(d, env);
        selectItem(d, env, PanelBox::FrontVariant, t.below(8));
        selectItem(d, env, PanelBox::BackVariant, t.below(8));
        radioClicked(d, env, t.below(2) ? kInsulated : kUninsulated);
        radioClicked(d, env, t.below(2) ? kTileRoof : kTrapezoidRoof);
        radioClicked(d, env, t.below(2) ? kEaves : kNoEaves);
        t.log << "design " << p.szel1 << " x " << p.szel2 << " eaves " << p.mag << " variants " << p.elol.itemIndex
              << '/' << p.hatul.itemIndex << ';';
        return d;
    }

    SettingsStore store{testing::TempDir() + "zwp-no-registry"}; // no stored defaults
    // Every question is answered at random by the typist of the round.
    class RandomAnswers : public MessageLog
    {
      public:
        Answer question(const std::string &text, QuestionButtons buttons) override
        {
            // The base class still sees the question, but its answer is dropped. With no typist
            // set, the && stops before the draw and the answer is No.
            MessageLog::question(text, buttons);
            return typist && typist->below(2) == 0 ? Answer::Yes : Answer::No;
        }
        Typist *typist = nullptr;
    } messages;
    PanelEnv env;
};

TEST_F(DialogRoundTrip, EveryDesignTheDialogLeavesOpensAgain)
{
    // With a fixed seed a failing round comes back on the next run. The standard fixes the output
    // of mt19937 but not that of the distributions, so another standard library may draw other
    // designs.
    std::mt19937 rng(20240519);
    int openings = 0;
    for (int round = 0; round < 80; ++round) {
        std::ostringstream log;
        Typist t{rng, log};
        Design d = randomDesign(t);
        messages.typist = &t;
        PictureCallbacks callbacks;
        callbacks.showDialog = [&t](ModuleDialog &dlg) { t.fill(dlg); };
        PictureController picture(d, callbacks, env);
        for (int drag = 2 + t.below(10); drag > 0; --drag) {
            const int wall = 1 + t.below(4);
            // One field past the wall's end now and then: the picture's very edge.
            const int first = 1 + t.below(wallFieldCount(d.model, wall) + 1);
            const int last = first + t.below(5);
            t.log << " drag " << wall << ':' << first << '-' << last << ';';
            picture.hover(wall, first);
            picture.mouseDown();
            picture.hover(wall, last);
            picture.mouseUp();
        }
        openings += static_cast<int>(d.model.openings.size());
        // Placed after the drags, when the log is complete, so a failure in the checks below
        // prints the whole round.
        SCOPED_TRACE(log.str());

        const std::string saved = projectFileText(d);
        Design e;
        NewDesign(e, env);
        // Drops what the random edits reported, so the error check below sees only the messages of
        // the load.
        messages.clear();
        ASSERT_TRUE(LoadProjectText(e, saved, env));
        EXPECT_TRUE(messages.texts(MessageKind::Error).empty());
        test::expectSameDerivedModel(e.model, d.model);
        EXPECT_EQ(projectFileText(e), saved);
        for (const tmodul &o : d.model.openings) {
            EXPECT_GE(o.width, 10);
            EXPECT_GE(o.height, 10);
            EXPECT_LE(o.lintel, o.maxLintel);
            EXPECT_EQ(o.lintel, o.parapet + o.height);
            EXPECT_EQ(o.left + o.width + o.right, o.fields * 1000);
        }
    }
    // Guards against an empty pass: without openings the loop of checks above would test nothing.
    EXPECT_GT(openings, 80) << "the drags place openings";
}

} // namespace
} // namespace zwp
