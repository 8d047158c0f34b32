// libxlsxwriter, loaded when the first workbook is written rather than when the program
// starts: zwp's commands that write no workbook start without it and the zip and crypto
// libraries it brings in.
#pragma once

#include <xlsxwriter.h>

#include <string>

namespace zwp
{

#define ZWP_XLSX_FUNCTIONS(X)                                                                                          \
    X(workbook_new)                                                                                                    \
    X(workbook_add_worksheet)                                                                                          \
    X(workbook_add_format)                                                                                             \
    X(workbook_close)                                                                                                  \
    X(worksheet_activate)                                                                                              \
    X(worksheet_set_column)                                                                                            \
    X(worksheet_write_blank)                                                                                           \
    X(worksheet_write_string)                                                                                          \
    X(worksheet_write_number)                                                                                          \
    X(worksheet_write_formula_num)                                                                                     \
    X(format_set_pattern)                                                                                              \
    X(format_set_bg_color)                                                                                             \
    X(format_set_num_format)                                                                                           \
    X(format_set_align)                                                                                                \
    X(lxw_strerror)

// The library's functions this program calls, by their own names.
struct XlsxLibrary {
#define ZWP_XLSX_MEMBER(name) decltype(&::name) name = nullptr;
    ZWP_XLSX_FUNCTIONS(ZWP_XLSX_MEMBER)
#undef ZWP_XLSX_MEMBER
};

// The loaded library (loaded on the first call, kept for the rest of the process), or
// null with a description in `error` when it or one of its functions cannot be found.
const XlsxLibrary *xlsxLibrary(std::string *error = nullptr);

} // namespace zwp
