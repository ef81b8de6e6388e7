#pragma once

// Cutting values out of web answers between fixed text markers, as the
// services' text answers and the cadastral pages are read.  Every cut is
// bounded by the text: a marker that is missing gives an empty value.

#include <string>
#include <string_view>
#include <vector>

namespace zx {

// The lines of an answer: a line ends at a carriage return (a line feed right
// after it belongs to that end) and a Ctrl-Z ends the answer; a bare line
// feed does not end a line.
std::vector<std::string> AnswerLines(std::string_view answer);
std::string FirstAnswerLine(std::string_view answer);

// The text after the first marker up to end (or to the text's end when end
// does not follow); empty when the marker is missing.
std::string TextAfter(std::string_view text, std::string_view marker, std::string_view end);
// The text from the first marker on; empty when it is missing.
std::string_view FromMarker(std::string_view text, std::string_view marker);
// The text after the first marker; empty when it is missing.
std::string_view AfterMarker(std::string_view text, std::string_view marker);
// The text before the first marker; the whole text when it is missing.
std::string_view BeforeMarker(std::string_view text, std::string_view marker);

bool Contains(std::string_view text, std::string_view marker);
std::string Trimmed(std::string_view text);

// A territory written "name [code]": the name is the text before "[" less the
// blank before the bracket, the code the text between the brackets.
void SplitNameAndCode(std::string_view text, std::string& name, std::string& code);

// A line of ";"-separated fields read from its start on: Skip(n) drops the
// text through the n-th ";" (everything when there are fewer), Field(k) is
// the k-th remaining field, trimmed, empty beyond the last.
class SemicolonFields {
public:
    explicit SemicolonFields(std::string_view line) : rest_(line) {}
    void Skip(int count);
    std::string Field(int k) const;
    // Drops the text through the first occurrence of marker (nothing when missing).
    void CutThrough(std::string_view marker);
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

} // namespace zx
