// The issuer data dialog's rules: which stored values count as missing, which fields may
// be typed in, and what closing the dialog does.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zwp::screen
{

// Company name, address, telephone, fax.
using IssuerFields = std::array<std::string, 4>;

// Empty or blanks (character 32) only; a tab or any other character is text.
bool isIssuerBlank(std::string_view text);

// The dialog is shown only when a value is blank.
bool issuerDialogNeeded(const IssuerFields &fields);

// A field filled when the dialog opens cannot be changed in it.
std::array<bool, 4> issuerReadOnly(const IssuerFields &fields);

enum class IssuerClose {
    RefuseBlank, // error box "fill out all fields"; the dialog stays
    Confirm,     // ask whether the data are correct; Yes closes, No stays
};
IssuerClose issuerCloseStep(const IssuerFields &fields);

} // namespace zwp::screen
