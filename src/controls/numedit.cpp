/*
 * Holds the behaviour of a numeric edit field apart from any window: its value, shown text, limits
 * and key handling. Value is the number and Text its formatted form, which reformat rebuilds after
 * a change. setValue takes numbers from code and leaveField takes typed text; both pass rangeError
 * before storing. Errors are returned as text for the caller to show.
 */
#include "controls/numedit.h"

#include <utility>

namespace zwp
{

namespace
{

bool isNumber(const NumEdit &field) { return field.Kind == TEditKind::isNumeric; }

std::string limitMessage(const NumEdit &field, FieldMessage message, long double limit)
{
    // The limit is formatted like the field's own value, with its precision, separators and
    // measure.
    return std::string(fieldMessage(field.Language, message)) + formatValue(field, limit);
}

} // namespace

NumEdit makeExtNumedit(std::string caption, const NumberLocale &locale)
{
    NumEdit field;
    field.labelled = true;
    field.EditLabel = std::move(caption);
    field.locale = locale;
    return field;
}

std::string formatValue(const NumEdit &field, long double x)
{
    return formatFieldNumber(x, field.Precision, field.Grouping, field.Measure, field.locale);
}

void reformat(NumEdit &field)
{
    if (isNumber(field))
        field.Text = formatValue(field, field.Value);
}

std::optional<std::string> rangeError(const NumEdit &field, long double x)
{
    if (!isNumber(field))
        return std::nullopt;
    // The upper limit is checked last so that its message wins when both fail.
    std::optional<std::string> error;
    // The comparisons are negated so that a NaN, which compares false with everything, is refused
    // too. With cpGreater and a limit of 0, the value 0 itself fails.
    if (field.CheckLower == TCompare::cpGreater && !(x > field.LowerValue))
        error = limitMessage(field, FieldMessage::MustBeGreater, field.LowerValue);
    else if (field.CheckLower == TCompare::cpGreaterOrEqual && !(x >= field.LowerValue))
        error = limitMessage(field, FieldMessage::MustBeGreaterOrEqual, field.LowerValue);
    if (field.CheckHigher == TCompare::cpLess && !(x < field.HigherValue))
        error = limitMessage(field, FieldMessage::MustBeLess, field.HigherValue);
    else if (field.CheckHigher == TCompare::cpLessOrEqual && !(x <= field.HigherValue))
        error = limitMessage(field, FieldMessage::MustBeLessOrEqual, field.HigherValue);
    return error;
}

std::optional<std::string> setValue(NumEdit &field, long double value)
{
    // An unchanged value returns before the range check and the reformat, so the text stays as it
    // stands.
    if (value == field.Value)
        return std::nullopt;
    if (auto error = rangeError(field, value))
        return error;
    field.Value = value;
    reformat(field);
    return std::nullopt;
}

void setPrecision(NumEdit &field, int16_t precision)
{
    // Only the text is rounded to the new precision; Value keeps its digits.
    field.Precision = precision;
    reformat(field);
}

void setKind(NumEdit &field, TEditKind kind)
{
    field.Kind = kind;
    reformat(field);
}

bool setLanguage(NumEdit &field, TLanguage language)
{
    // Czech is accepted only by labelled fields; a refusal leaves the field as it was.
    if (language == TLanguage::nyCseh && !field.labelled)
        return false;
    field.Language = language;
    reformat(field);
    return true;
}

bool setCheckLower(NumEdit &field, TCompare check)
{
    // A lower limit cannot use a "less" comparison. The new check is not applied to the current
    // Value; it counts from the next change.
    if (check == TCompare::cpLess || check == TCompare::cpLessOrEqual)
        return false;
    field.CheckLower = check;
    return true;
}

bool setCheckHigher(NumEdit &field, TCompare check)
{
    if (check == TCompare::cpGreater || check == TCompare::cpGreaterOrEqual)
        return false;
    field.CheckHigher = check;
    return true;
}

std::optional<std::string> leaveField(NumEdit &field)
{
    if (!isNumber(field))
        return std::nullopt;
    if (field.labelled && field.Text.empty())
        return std::nullopt; // an emptied labelled field stays empty and keeps its value
    std::optional<std::string> error;
    // The parsed number is stored unrounded: 2.346 typed at precision 2 shows as 2.35 but stays
    // 2.346 in Value. Unlike setValue, this path also checks and reformats a number equal to the
    // old one.
    if (auto parsed = parseFieldNumber(field.Text, field.Measure, field.Grouping, field.locale)) {
        error = rangeError(field, *parsed);
        if (!error)
            field.Value = *parsed;
    } else {
        const std::string_view message = fieldMessage(field.Language, FieldMessage::NotANumber);
        error =
            quotesRejectedText(field.Language) ? "'" + field.Text + "'" + std::string(message) : std::string(message);
    }
    // Runs after a failure as well, so rejected input gives way to the last good value. The
    // message must be built before this, as it quotes the typed text.
    reformat(field);
    return error;
}

// Moving the focus takes precedence: with EnterMoves set an assigned Enter handler is not called,
// and with ArrowsMoves set Shift makes no difference to the arrows.
KeyDecision decideKey(const NumEdit &field, EditKey key, bool shift, bool enterHandlerAssigned)
{
    switch (key) {
    case EditKey::Enter:
        if (field.EnterMoves)
            return {FocusMove::Next, FieldEvent::None, true};
        if (enterHandlerAssigned)
            return {FocusMove::None, FieldEvent::OnEnterPressed, true};
        return {}; // left to the form (a default button, say)
    case EditKey::Up:
        if (field.ArrowsMoves)
            return {FocusMove::Previous, FieldEvent::None, true};
        return {FocusMove::None, shift ? FieldEvent::OnSUpPressed : FieldEvent::OnUpPressed, true};
    case EditKey::Down:
        if (field.ArrowsMoves)
            return {FocusMove::Next, FieldEvent::None, true};
        return {FocusMove::None, shift ? FieldEvent::OnSDownPressed : FieldEvent::OnDownPressed, true};
    }
    return {};
}

} // namespace zwp
