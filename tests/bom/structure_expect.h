// Comparing structure rows with a compact expected table: every cell but the prices.
#pragma once

#include "bom/bom_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zwp::test
{

// Checks structure rows against a short table in which a test writes the key, ten text cells and
// the piece count as a number. expectRows turns each expected line into cells with cellsOf, looks
// for an unclaimed row that sameRow accepts and reports leftovers on either side through describe.
// The remaining helpers pick rows by name or code, or add up one column of the table. None of them
// changes the rows.
struct ExpectedRow {
    int key;
    std::string code, name, section, length;
    int pieces;
    std::string ends, m12, ld3t, ld6t, ld6tStar;
};

// Joins the key and the first ten cells for a failure message, the same cells that sameRow
// compares.
inline std::string describe(const BomCells &c, int key)
{
    std::string s = std::to_string(key);
    for (int k = 0; k < 10; ++k)
        s += " | " + c[k];
    return s;
}

inline BomCells cellsOf(const ExpectedRow &e)
{
    BomCells c;
    c[CellCode] = e.code;
    c[CellName] = e.name;
    c[CellSection] = e.section;
    c[CellLength] = e.length;
    c[CellPieces] = std::to_string(e.pieces);
    c[CellEndCodes] = e.ends;
    c[CellM12] = e.m12;
    c[CellLD3T] = e.ld3t;
    c[CellLD6T] = e.ld6t;
    c[CellLD6TStar] = e.ld6tStar;
    return c;
}

inline bool sameRow(const tSor &row, int key, const BomCells &c)
{
    if (row.key != key)
        return false;
    // The loop bound of 10 leaves the price cells out of the match; tests that care about prices
    // read those cells themselves.
    for (int k = 0; k < 10; ++k)
        if (row.cell[k] != c[k])
            return false;
    return true;
}

// The rows, in key order, are exactly the expected ones; rows of one key may stand in
// any order.
inline void expectRows(const std::vector<tSor> &rows, const std::vector<ExpectedRow> &expected)
{
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].key, rows[i].key) << "rows are not sorted at " << i;
    std::vector<bool> used(rows.size(), false);
    // Each row can be claimed once, so an expected line written twice needs two equal rows. With
    // one such row the second search fails and is reported as missing.
    for (const ExpectedRow &e : expected) {
        const BomCells c = cellsOf(e);
        bool found = false;
        for (size_t i = 0; i < rows.size() && !found; ++i)
            if (!used[i] && sameRow(rows[i], e.key, c))
                used[i] = found = true;
        EXPECT_TRUE(found) << "missing row: " << describe(c, e.key);
    }
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(used[i]) << "unexpected row: " << describe(rows[i].cell, rows[i].key);
}

// The screws of the expected table, for the fastener rows.
inline int64_t sumOf(const std::vector<ExpectedRow> &expected, std::string ExpectedRow::*cell)
{
    // An empty cell adds nothing; it must be skipped because stoll throws on empty text.
    int64_t sum = 0;
    for (const ExpectedRow &e : expected)
        if (!(e.*cell).empty())
            sum += std::stoll(e.*cell);
    return sum;
}

// The rows of one key and name.
inline std::vector<const tSor *> rowsNamed(const std::vector<tSor> &rows, const std::string &name)
{
    // The pointers refer into the caller's vector, so they hold until that vector is changed or
    // destroyed; do not pass a temporary.
    std::vector<const tSor *> found;
    for (const tSor &row : rows)
        if (row.cell[CellName] == name)
            found.push_back(&row);
    return found;
}

inline std::vector<const tSor *> rowsWithCode(const std::vector<tSor> &rows, const std::string &code)
{
    std::vector<const tSor *> found;
    for (const tSor &row : rows)
        if (row.cell[CellCode] == code)
            found.push_back(&row);
    return found;
}

} // namespace zwp::test
