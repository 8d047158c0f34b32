/*
 * Derives every answer from one test, whether a field is blank, so showing the dialog, locking its
 * fields and refusing to close it agree with each other.
 */
#include "screen/issuer_rules.h"

#include <algorithm>

namespace zwp::screen
{

bool isIssuerBlank(std::string_view text)
{
    // An empty text passes too, as `all_of` is true for no characters.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool issuerDialogNeeded(const IssuerFields &fields)
{
    return std::any_of(fields.begin(), fields.end(), [](const std::string &f) { return isIssuerBlank(f); });
}

std::array<bool, 4> issuerReadOnly(const IssuerFields &fields)
{
    // Call this with the values from before any typing, or a field locks once it gets its first
    // character.
    std::array<bool, 4> readOnly{};
    for (size_t i = 0; i < fields.size(); ++i)
        readOnly[i] = !isIssuerBlank(fields[i]);
    return readOnly;
}

IssuerClose issuerCloseStep(const IssuerFields &fields)
{
    return issuerDialogNeeded(fields) ? IssuerClose::RefuseBlank : IssuerClose::Confirm;
}

} // namespace zwp::screen
