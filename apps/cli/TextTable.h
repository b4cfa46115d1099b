#pragma once

#include <ostream>
#include <string>
#include <vector>

/// A table for people to read: a header row and rows of cells, each column as wide as its widest cell.
class TextTable {
public:
    explicit TextTable(std::vector<std::string> header);

    void AddRow(std::vector<std::string> cells);
    /// Writes the header, a rule, and the rows; the last column is not padded.
    void Print(std::ostream& out) const;

    /// A number with a fixed count of decimals, as the tables show them.
    static std::string Number(double value, int decimals = 2);

private:
    std::vector<std::vector<std::string>> rows;
};
