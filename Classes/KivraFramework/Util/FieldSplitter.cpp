/*
 * Walks along a line field by field, choosing the quoted or the plain reader by the first
 * character of each field. Both readers return the position of the character to skip, and the next
 * field starts one further on.
 */
#include "Classes/KivraFramework/Util/FieldSplitter.h"

#include <algorithm>

void FieldSplitter::split(std::vector<std::string>* fields, const std::string& line, std::string_view separators) {
    if (line.empty()) return;
    const long length = std::ssize(line);
    // A separator at the very end leaves `end` below `length`, so one more round adds an empty
    // field: "a," gives "a" and "". The test of `start` keeps that round from looking past the
    // text.
    for (long start = 0, end = -1; end < length; start = end + 1) {
        std::string* field = &fields->emplace_back();
        end = start < length && line[start] == '"' ? advquoted(line, field, start + 1)
                                                   : advplain(line, field, start, separators);
    }
}

long FieldSplitter::advquoted(const std::string& line, std::string* field, long start) {
    field->clear();
    const size_t quote = line.find('"', start);
    // With no closing quote the field stays empty and just the opening quote is skipped, so the
    // rest is read as the next field.
    if (quote == std::string::npos) return start - 1;
    field->assign(line, start, quote - start);
    return static_cast<long>(quote) + 1;
}

long FieldSplitter::advplain(const std::string& line, std::string* field, long start, std::string_view separators) {
    const size_t begin = std::min<size_t>(start, line.size());
    const size_t end = std::min(line.find_first_of(separators, begin), line.size());
    field->assign(line, begin, end - begin);
    return static_cast<long>(end);
}
