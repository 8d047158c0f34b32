/*
 * Tests the rules of an edit field kept in a plain struct, NumEdit, with free functions acting on
 * it. Typed input goes into Text; leaveField then reads it, checks the limits, and either stores
 * the new Value and rewrites Text, or returns a message and restores the text of the old Value.
 * The same range check guards values set from code. Setters that affect the display rewrite Text
 * from Value, but only in a numeric field. Key handling is a separate decision that leaves moving
 * the focus to the caller.
 */
#include "controls/numedit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace zwp;

namespace
{

const NumberLocale kComma{",", " "};

// The length field of the parameter panel: two decimals, Hungarian messages, 3 to 20.
NumEdit lengthField(long double value = 7)
{
    NumEdit f;
    f.locale = kComma;
    f.Language = TLanguage::nyMagyar;
    // The kind has to be numeric before setValue below, since a text field neither checks the
    // limits nor writes the value into Text.
    setKind(f, TEditKind::isNumeric);
    f.LowerValue = 3;
    f.HigherValue = 20;
    setCheckLower(f, TCompare::cpGreaterOrEqual);
    setCheckHigher(f, TCompare::cpLessOrEqual);
    // The start value passes the range check too, so it must lie within 3 and 20. EXPECT is used
    // because gtest's ASSERT macros cannot stand in a function that returns a value.
    EXPECT_EQ(setValue(f, value), std::nullopt);
    return f;
}

// One entry typed into a field, and the value, text and message expected after leaving it.
struct Leave {
    const char *typed;
    double value;
    const char *text;
    std::optional<std::string> error;
};

// The field is taken by value, so the caller's copy stays unchanged and can start several cases
// from the same state.
void expectLeave(NumEdit f, const Leave &c)
{
    SCOPED_TRACE(c.typed);
    f.Text = c.typed;
    EXPECT_EQ(leaveField(f), c.error);
    EXPECT_DOUBLE_EQ(static_cast<double>(f.Value), c.value);
    EXPECT_EQ(f.Text, c.text);
}

} // namespace

TEST(NumEdit, DefaultsAtCreation)
{
    const NumEdit f;
    EXPECT_EQ(f.Kind, TEditKind::isText);
    EXPECT_EQ(f.Value, 0);
    EXPECT_EQ(f.Precision, 2);
    EXPECT_EQ(f.CheckLower, TCompare::cpNone);
    EXPECT_EQ(f.CheckHigher, TCompare::cpNone);
    EXPECT_FALSE(f.Grouping);
    EXPECT_EQ(f.Language, TLanguage::nyAngol);
    EXPECT_TRUE(f.EnterMoves);
    EXPECT_TRUE(f.ArrowsMoves);
    EXPECT_EQ(f.Alignment, TAlignment::taLeftJustify);
    EXPECT_FALSE(f.labelled);
    // The labelled field is the same struct with its label members set, and it differs in a few
    // rules tested further down.
    const NumEdit g = makeExtNumedit("Szélesség");
    EXPECT_TRUE(g.labelled);
    EXPECT_EQ(g.EditLabel, "Szélesség");
    EXPECT_EQ(g.LabelPosition, TLabelPosition::lpAbove);
    EXPECT_EQ(g.LabelSpacing, 3);
}

TEST(NumEdit, LeavingTheLengthField)
{
    // Accepted entries come back in the field's own form, so "3.5" becomes "3,50". After a refused
    // one both Value and Text are back at 7. The limits 3 and 20 themselves are accepted.
    const Leave cases[] = {
        {"3.5", 3.5, "3,50", std::nullopt},
        {"3,5", 3.5, "3,50", std::nullopt},
        {" 12 ", 12, "12,00", std::nullopt},
        {"3", 3, "3,00", std::nullopt},
        {"20", 20, "20,00", std::nullopt},
        {"7,00", 7, "7,00", std::nullopt},
        {"abc", 7, "7,00", "'abc' nem szám."},
        {"", 7, "7,00", "'' nem szám."},
        {"21", 7, "7,00", "A számérték legyen legfeljebb 20,00"},
        {"2,99", 7, "7,00", "A számérték legyen legalább 3,00"},
    };
    for (const Leave &c : cases)
        expectLeave(lengthField(), c);
}

TEST(NumEdit, NotANumberInEveryLanguage)
{
    struct Case {
        TLanguage language;
        const char *error;
    };
    const Case cases[] = {
        {TLanguage::nyAngol, "'x1' is not a valid numeric value!"},
        {TLanguage::nySved, "Värdefel!"},
        {TLanguage::nyNorveg, "Verdifeil."},
        {TLanguage::nyDan, "Værdifejl!"},
        {TLanguage::nyMagyar, "'x1' nem szám."},
        {TLanguage::nyCseh, " není platná číselná hodnota!"},
    };
    for (const Case &c : cases) {
        NumEdit f = makeExtNumedit("Magasság");
        setKind(f, TEditKind::isNumeric);
        // A labelled field is used because an unlabelled one refuses Czech.
        ASSERT_TRUE(setLanguage(f, c.language));
        // The value is still 0, so the refused entry is replaced by "0.00" in the default form: a
        // decimal point and two decimals.
        expectLeave(f, {"x1", 0, "0.00", c.error});
    }
}

TEST(NumEdit, LimitMessagesInEveryLanguage)
{
    struct Case {
        TLanguage language;
        const char *below, *above;
    };
    const Case cases[] = {
        {TLanguage::nyAngol, "Value must be greater than 3.00 m", "Value must be less than 20.00 m"},
        {TLanguage::nySved, "Värdet måste vara större än 3.00 m", "Värdet måste vara mindre än 20.00 m"},
        {TLanguage::nyNorveg, "Verdien må være større enn 3.00 m", "Verdien må være mindre enn 20.00 m"},
        {TLanguage::nyDan, "Værdien skal være større end 3.00 m", "Værdien skal være mindre end 20.00 m"},
        {TLanguage::nyMagyar, "A számérték legyen nagyobb, mint 3.00 m", "A számérték legyen kisebb mint 20.00 m"},
        {TLanguage::nyCseh, "Hodnota musí být větší než 3.00 m", "Hodnota musí být menší než 20.00 m"},
    };
    for (const Case &c : cases) {
        NumEdit f = makeExtNumedit("Hossz");
        f.Measure = " m";
        f.LowerValue = 3;
        f.HigherValue = 20;
        // Strict comparisons on both sides, so the limits 3 and 20 themselves are errors, while
        // 3.01 and 19.99 pass.
        setCheckLower(f, TCompare::cpGreater);
        setCheckHigher(f, TCompare::cpLess);
        setKind(f, TEditKind::isNumeric);
        ASSERT_TRUE(setLanguage(f, c.language));
        // The limit in the message is written as the field writes its value, with its decimals and
        // measure: 3 becomes "3.00 m".
        EXPECT_EQ(rangeError(f, 3), c.below);
        EXPECT_EQ(rangeError(f, 20), c.above);
        EXPECT_EQ(rangeError(f, 3.01L), std::nullopt);
        EXPECT_EQ(rangeError(f, 19.99L), std::nullopt);
    }
}

TEST(NumEdit, RangeCheckRules)
{
    using C = TCompare;
    struct Case {
        C lower, higher;
        double low, high, x;
        std::optional<std::string> error;
    };
    // The value is compared unrounded: 2.999 would be displayed as 3.00 but still fails the lower
    // limit of 3.
    const Case cases[] = {
        {C::cpNone, C::cpNone, 3, 20, -1e9, std::nullopt},
        {C::cpGreater, C::cpNone, 3, 20, 3, "Value must be greater than 3.00"},
        {C::cpGreaterOrEqual, C::cpNone, 3, 20, 3, std::nullopt},
        {C::cpGreaterOrEqual, C::cpNone, 3, 20, 2.999, "Value must be greater or equal than 3.00"},
        {C::cpNone, C::cpLess, 3, 20, 20, "Value must be less than 20.00"},
        {C::cpNone, C::cpLessOrEqual, 3, 20, 20, std::nullopt},
        {C::cpNone, C::cpLessOrEqual, 3, 20, 20.001, "Value must be less or equal than 20.00"},
        // Crossed limits: both fail and the upper one is reported.
        {C::cpGreaterOrEqual, C::cpLessOrEqual, 10, 5, 7, "Value must be less or equal than 5.00"},
        // A comparison stored past the setters belongs to neither limit and checks nothing.
        {C::cpLess, C::cpGreater, 3, 20, 100, std::nullopt},
    };
    for (const Case &c : cases) {
        NumEdit f;
        setKind(f, TEditKind::isNumeric);
        // Assigned directly because the setters would refuse the swapped comparisons of the last
        // case.
        f.CheckLower = c.lower;
        f.CheckHigher = c.higher;
        f.LowerValue = c.low;
        f.HigherValue = c.high;
        SCOPED_TRACE(c.x);
        EXPECT_EQ(rangeError(f, c.x), c.error);
    }
    // A field is a text field until its kind is set, so 0 passes although the check asks for more
    // than 3.
    NumEdit text;
    text.CheckLower = C::cpGreater;
    text.LowerValue = 3;
    EXPECT_EQ(rangeError(text, 0), std::nullopt);
}

TEST(NumEdit, ComparisonSettersRefuseTheOtherSide)
{
    using C = TCompare;
    for (C c : {C::cpNone, C::cpLess, C::cpLessOrEqual, C::cpGreater, C::cpGreaterOrEqual}) {
        NumEdit f;
        // Both sides start with a valid comparison, so a refused call can be seen to keep the old
        // one.
        f.CheckLower = C::cpGreater;
        f.CheckHigher = C::cpLess;
        // cpNone fits both sides, since either check can be switched off.
        const bool lowerKind = c == C::cpNone || c == C::cpGreater || c == C::cpGreaterOrEqual;
        const bool higherKind = c == C::cpNone || c == C::cpLess || c == C::cpLessOrEqual;
        EXPECT_EQ(setCheckLower(f, c), lowerKind);
        EXPECT_EQ(f.CheckLower, lowerKind ? c : C::cpGreater);
        EXPECT_EQ(setCheckHigher(f, c), higherKind);
        EXPECT_EQ(f.CheckHigher, higherKind ? c : C::cpLess);
    }
}

TEST(NumEdit, SettingValueFromCode)
{
    NumEdit f = lengthField();
    EXPECT_EQ(f.Text, "7,00");

    EXPECT_EQ(setValue(f, 12.345L), std::nullopt);
    // Value keeps the full 12.345; only the text is rounded to two decimals.
    EXPECT_DOUBLE_EQ(static_cast<double>(f.Value), 12.345);
    EXPECT_EQ(f.Text, "12,35");

    f.Text = "typed";
    // A value outside the limits is refused as a whole: neither Value nor the text being typed
    // changes.
    EXPECT_EQ(setValue(f, 21), "A számérték legyen legfeljebb 20,00");
    EXPECT_DOUBLE_EQ(static_cast<double>(f.Value), 12.345);
    EXPECT_EQ(f.Text, "typed");

    // The same value again is no change: the text is not rewritten.
    EXPECT_EQ(setValue(f, 12.345L), std::nullopt);
    EXPECT_EQ(f.Text, "typed");
}

TEST(NumEdit, PrecisionLanguageAndKindRewriteTheText)
{
    NumEdit f = lengthField(3.14159L);
    EXPECT_EQ(f.Text, "3,14");
    setPrecision(f, 0);
    EXPECT_EQ(f.Text, "3");
    // The digits come back because setPrecision works from the unrounded Value, not from the "3"
    // in the text.
    setPrecision(f, 4);
    EXPECT_EQ(f.Text, "3,1416");
    f.Text = "junk";
    // Changing the language rewrites the text from Value, so an entry not yet accepted is lost.
    EXPECT_TRUE(setLanguage(f, TLanguage::nyAngol));
    EXPECT_EQ(f.Text, "3,1416");

    NumEdit text;
    text.Text = "hello";
    // A direct assignment does not touch Text. The value appears only when the field becomes
    // numeric, then with the one decimal set while it was still a text field.
    text.Value = 2;
    setPrecision(text, 1);
    EXPECT_EQ(text.Text, "hello");
    setKind(text, TEditKind::isNumeric);
    EXPECT_EQ(text.Text, "2.0");
    // Turning back into a text field keeps the text as it stands.
    setKind(text, TEditKind::isText);
    EXPECT_EQ(text.Text, "2.0");
}

TEST(NumEdit, CzechOnlyForTheLabelledField)
{
    NumEdit plain;
    EXPECT_FALSE(setLanguage(plain, TLanguage::nyCseh));
    // A refused language leaves the old one in place.
    EXPECT_EQ(plain.Language, TLanguage::nyAngol);
    NumEdit labelled = makeExtNumedit("Parapet");
    EXPECT_TRUE(setLanguage(labelled, TLanguage::nyCseh));
    EXPECT_EQ(labelled.Language, TLanguage::nyCseh);
}

TEST(NumEdit, TextFieldAcceptsAnything)
{
    for (const char *typed : {"", "abc", "21", "'; DROP", "Árvíztűrő tükörfúrógép"}) {
        NumEdit f;
        // An upper check is set on purpose, to show that a text field ignores it both when left
        // and when given 99.
        f.CheckHigher = TCompare::cpLessOrEqual;
        f.Text = typed;
        EXPECT_EQ(leaveField(f), std::nullopt);
        EXPECT_EQ(f.Text, typed);
        EXPECT_EQ(setValue(f, 99), std::nullopt);
        EXPECT_EQ(f.Text, typed);
    }
}

TEST(NumEdit, EmptiedLabelledFieldStaysEmpty)
{
    NumEdit f = makeExtNumedit("Szélesség", kComma);
    setKind(f, TEditKind::isNumeric);
    setPrecision(f, 0);
    ASSERT_EQ(setValue(f, 1800), std::nullopt);
    // An emptied labelled field is accepted without a message and keeps 1800 as its value, so Text
    // and Value differ afterwards. The unlabelled field above reports an error for the same entry.
    expectLeave(f, {"", 1800, "", std::nullopt});
    // A single blank is not empty: it is read as a number, fails, and the text returns to 1800.
    expectLeave(f, {" ", 1800, "1800", "' ' is not a valid numeric value!"});
    // With precision 0 the text shows 1500, while Value keeps 1500.4.
    expectLeave(f, {"1500,4", 1500.4, "1500", std::nullopt});
}

TEST(NumEdit, GroupedFieldReadsItsOwnText)
{
    NumEdit f;
    f.locale = {",", "\u00a0"};
    f.Grouping = true;
    f.Measure = " Ft";
    setKind(f, TEditKind::isNumeric);
    ASSERT_EQ(setValue(f, 1234567.5L), std::nullopt);
    EXPECT_EQ(f.Text, "1\u00a0234\u00a0567,50 Ft");
    // Leaving without typing must read the field's own group signs and measure; otherwise tabbing
    // through would raise an error.
    EXPECT_EQ(leaveField(f), std::nullopt);
    EXPECT_DOUBLE_EQ(static_cast<double>(f.Value), 1234567.5);
    // The typed point is accepted although the field uses a comma, and the text is rewritten with
    // group sign, comma and measure.
    expectLeave(f, {"2500.5", 2500.5, "2\u00a0500,50 Ft", std::nullopt});
}

TEST(NumEdit, Keys)
{
    using F = FocusMove;
    using E = FieldEvent;
    struct Case {
        bool enterMoves, arrowsMoves;
        EditKey key;
        bool shift, enterAssigned;
        KeyDecision decision;
    };
    // Moving the focus takes priority over an event. Shift changes the event for an arrow key but
    // not the direction of a move. Only Enter asks whether a handler is assigned: when it neither
    // moves nor has one, the last member of the decision is false.
    const Case cases[] = {
        {true, true, EditKey::Enter, false, true, {F::Next, E::None, true}},
        {false, true, EditKey::Enter, false, true, {F::None, E::OnEnterPressed, true}},
        {false, true, EditKey::Enter, false, false, {F::None, E::None, false}},
        {true, true, EditKey::Up, false, false, {F::Previous, E::None, true}},
        {true, true, EditKey::Down, false, false, {F::Next, E::None, true}},
        {true, true, EditKey::Up, true, false, {F::Previous, E::None, true}},
        {true, true, EditKey::Down, true, false, {F::Next, E::None, true}},
        {true, false, EditKey::Up, false, false, {F::None, E::OnUpPressed, true}},
        {true, false, EditKey::Down, false, false, {F::None, E::OnDownPressed, true}},
        {true, false, EditKey::Up, true, false, {F::None, E::OnSUpPressed, true}},
        {true, false, EditKey::Down, true, false, {F::None, E::OnSDownPressed, true}},
        {false, false, EditKey::Enter, true, true, {F::None, E::OnEnterPressed, true}},
    };
    for (const Case &c : cases) {
        NumEdit f;
        f.EnterMoves = c.enterMoves;
        f.ArrowsMoves = c.arrowsMoves;
        // Gives the row number from the address, which works only because c is a reference into
        // cases and not a copy.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        EXPECT_EQ(decideKey(f, c.key, c.shift, c.enterAssigned), c.decision);
    }
}
