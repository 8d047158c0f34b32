// The single-line edit field of every form: a plain text field, or a number field with fixed
// decimals, range limits and its own error messages. This is the whole behaviour without a
// widget: a widget keeps a NumEdit, forwards typing, leaving and keys to it, and shows the
// returned error texts in an error box.
#pragma once

#include "controls/field_messages.h"
#include "controls/number_text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zwp
{

enum class TEditKind { isText, isNumeric };
enum class TCompare { cpNone, cpLess, cpLessOrEqual, cpGreater, cpGreaterOrEqual };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

// Properties of a field with their defaults at creation. Change Value, Precision, Language,
// Kind, CheckLower and CheckHigher through the functions below, which keep Text in step and
// refuse what the field does not know.
struct NumEdit {
    TEditKind Kind = TEditKind::isText;
    long double Value = 0;
    int16_t Precision = 2;
    long double LowerValue = 0;
    long double HigherValue = 0;
    TCompare CheckLower = TCompare::cpNone;  // cpNone, cpGreater or cpGreaterOrEqual
    TCompare CheckHigher = TCompare::cpNone; // cpNone, cpLess or cpLessOrEqual
    bool Grouping = false;
    std::string Measure; // unit written after the number
    TLanguage Language = TLanguage::nyAngol;
    bool EnterMoves = true;
    bool ArrowsMoves = true;
    int MaxLength = 0; // 0: no limit
    TAlignment Alignment = TAlignment::taLeftJustify;

    std::string Text; // what the field shows (and what the user typed)
    NumberLocale locale;

    // The labelled variant (TExtNumedit): a caption label beside the field, Czech messages,
    // and an emptied field left empty.
    bool labelled = false;
    std::string EditLabel;
    TLabelPosition LabelPosition = TLabelPosition::lpAbove;
    int LabelSpacing = 3;
};

// A new labelled field (TExtNumedit) with the given caption.
NumEdit makeExtNumedit(std::string caption, const NumberLocale &locale = {});

// `x` written as the field writes numbers (its decimals, grouping, locale and Measure).
std::string formatValue(const NumEdit &field, long double x);
// A number field's Text rewritten from Value; a text field keeps its text.
void reformat(NumEdit &field);

// The error text of the range check of `x`, or nothing when it passes. Text fields pass.
std::optional<std::string> rangeError(const NumEdit &field, long double x);

// Returns the error box text when the field refuses the value; nothing changes then.
std::optional<std::string> setValue(NumEdit &field, long double value);
void setPrecision(NumEdit &field, int16_t precision);
void setKind(NumEdit &field, TEditKind kind);
// False (and no change) for a language the field does not know.
bool setLanguage(NumEdit &field, TLanguage language);
// False (and no change) for a comparison that does not belong to that limit.
bool setCheckLower(NumEdit &field, TCompare check);
bool setCheckHigher(NumEdit &field, TCompare check);

// Focus leaves the field: a number field reads, checks and rewrites its text. Returns the
// error box text, if any; the form's own exit handlers run after this.
std::optional<std::string> leaveField(NumEdit &field);

enum class EditKey { Enter, Up, Down };
enum class FocusMove { None, Next, Previous };
enum class FieldEvent { None, OnEnterPressed, OnUpPressed, OnDownPressed, OnSUpPressed, OnSDownPressed };

struct KeyDecision {
    FocusMove move = FocusMove::None;
    FieldEvent event = FieldEvent::None; // the widget calls it when the form assigned one
    bool consumed = false;

    bool operator==(const KeyDecision &) const = default;
};

// What a key does in the field. `enterHandlerAssigned`: the form set an OnEnterPressed.
KeyDecision decideKey(const NumEdit &field, EditKey key, bool shift, bool enterHandlerAssigned);

} // namespace zwp
