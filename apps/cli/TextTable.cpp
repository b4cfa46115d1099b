/*
 * Collects rows of text and lays them out only when printed, since a column's width depends on all
 * the rows. The header is kept as rows[0], so it counts towards the widths too.
 */
#include "apps/cli/TextTable.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

TextTable::TextTable(std::vector<std::string> header) {
    rows.push_back(std::move(header));
}

void TextTable::AddRow(std::vector<std::string> cells) {
    rows.push_back(std::move(cells));
}

void TextTable::Print(std::ostream& out) const {
    std::vector<size_t> widths;
    for (const auto& row : rows)
        for (size_t i = 0; i < row.size(); ++i) {
            // Rows may differ in length: a column starts at width 0 when a row first reaches it.
            if (widths.size() <= i)
                widths.push_back(0);
            widths[i] = std::max(widths[i], row[i].size());
        }
    auto printRow = [&](const std::vector<std::string>& row) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size())
                line += std::string(widths[i] - row[i].size() + 2, ' ');
        }
        out << line << "\n";
    };
    printRow(rows.front());
    // Two spaces go between columns and none after the last: widths 5 and 3 give a rule of 5 + 2 +
    // 3 = 10 dashes.
    size_t total = 0;
    for (size_t i = 0; i < widths.size(); ++i)
        total += widths[i] + (i + 1 < widths.size() ? 2 : 0);
    out << std::string(total, '-') << "\n";
    for (size_t i = 1; i < rows.size(); ++i)
        printRow(rows[i]);
}

std::string TextTable::Number(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}
