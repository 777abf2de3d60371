#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts a line of a table, or a cell that holds a list, into fields. Nothing is trimmed. A field
// that opens with a double quote runs to the next one; there is no escape.
class FieldSplitter {
public:
    // Appends the fields of `line`; an empty line has none. Each character of `separators` ends a
    // field.
    static void split(std::vector<std::string>* fields, const std::string& line, std::string_view separators = ",");

    // Reads the quoted field whose text begins at `start`, and returns the position of the
    // character to skip before the next field.
    static long advquoted(const std::string& line, std::string* field, long start);

    // Reads the plain field at `start`, and returns the position of its end.
    static long advplain(const std::string& line, std::string* field, long start, std::string_view separators = ",");
};
