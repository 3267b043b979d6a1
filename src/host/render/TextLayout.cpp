/*
 * Breaks text in two stages: Tokenize cuts a paragraph into words, spaces and single characters
 * that may end a line, and BreakLines packs these greedily into lines by asking the caller's
 * measure for the width. A token too wide for a line of its own goes to BreakLongToken, which
 * shares the line being built with BreakLines. Paragraphs are handled one by one, so a newline
 * always ends a line.
 */
#include "host/render/TextLayout.h"

#include "host/ui/Utf8.h"

namespace host {

namespace {

bool IsClosingPunctuation(char32_t cp) {
    switch (cp) {
        case U'，': case U'。': case U'！': case U'？': case U'、': case U'；': case U'：': case U'）':
        case U'」': case U'』': case U'”': case U'’': case U'》': case U'…': case U'.': case U',':
        case U'!': case U'?': case U')': case U';': case U':':
            return true;
        default:
            return false;
    }
}

struct Token {
    std::string text;
    bool space = false;
};

// Splits one paragraph into pieces a line may end after.
std::vector<Token> Tokenize(std::string_view paragraph) {
    std::vector<Token> tokens;
    std::string word;
    // Clearing after the move matters: a moved-from string has no guaranteed content.
    auto flushWord = [&] {
        if (!word.empty()) tokens.push_back(Token{std::move(word), false});
        word.clear();
    };
    for (size_t pos = 0; pos < paragraph.size();) {
        size_t start = pos;
        char32_t cp = utf8::Next(paragraph, pos);
        std::string_view piece = paragraph.substr(start, pos - start);
        if (cp == U' ' || cp == U'\t') {
            flushWord();
            tokens.push_back(Token{std::string(piece), true});
        } else if (utf8::BreaksAnywhere(cp) && !IsClosingPunctuation(cp)) {
            flushWord();
            // The character waits in `word` instead of becoming a token at once, so that closing
            // punctuation can still join it: "你好，ab" gives "你", "好，" and "ab".
            word = std::string(piece);
        } else if (IsClosingPunctuation(cp)) {
            // Sticks to what precedes it.
            if (word.empty() && !tokens.empty() && !tokens.back().space) {
                tokens.back().text += piece;
            } else {
                word += piece;
            }
        } else {
            if (!word.empty()) {
                size_t p = 0;
                char32_t first = utf8::Next(word, p);
                // A pending character that breaks anywhere must not swallow the word after it; an
                // ordinary word such as "3." goes on and becomes "3.5".
                if (utf8::BreaksAnywhere(first)) flushWord();
            }
            word += piece;
        }
    }
    flushWord();
    return tokens;
}

void TrimTrailingSpaces(std::string& line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
}

// A token wider than a whole line is split between characters.
void BreakLongToken(const std::string& token, int maxWidth, const MeasureText& measure, std::vector<std::string>& lines,
                    std::string& line) {
    for (size_t pos = 0; pos < token.size();) {
        size_t start = pos;
        utf8::Next(token, pos);
        std::string piece = token.substr(start, pos - start);
        // At 10 pixels a character and a width of 30, "abcdefg" adds "abc" and "def" and leaves
        // "g" in `line` for the next token to continue. A character wider than the limit still
        // gets a line, so the loop always advances.
        if (!line.empty() && measure(line + piece) > maxWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += piece;
    }
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure) {
    std::vector<std::string> lines;
    size_t begin = 0;
    while (true) {
        size_t end = text.find('\n', begin);
        std::string_view paragraph = text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (maxWidth <= 0) {
            // Each paragraph yields at least one line: empty text gives one empty line, and "a\n"
            // gives "a" and an empty one.
            lines.emplace_back(paragraph);
        } else {
            std::string line;
            for (const Token& token : Tokenize(paragraph)) {
                if (token.space && line.empty()) continue;  // no spaces at the start of a line
                // The joined line is measured, not the token alone, as kerning can change the sum.
                // At 10 pixels a character and a width of 50, "ab cd ef" becomes "ab cd" and "ef".
                if (measure(line + token.text) <= maxWidth) {
                    line += token.text;
                    continue;
                }
                if (token.space) continue;  // the line breaks here; the space goes
                TrimTrailingSpaces(line);
                // The line is empty when the paragraph opens with an overlong token; no blank line
                // is added then.
                if (!line.empty()) lines.push_back(line);
                line.clear();
                if (measure(token.text) > maxWidth) {
                    BreakLongToken(token.text, maxWidth, measure, lines, line);
                } else {
                    line = token.text;
                }
            }
            TrimTrailingSpaces(line);
            lines.push_back(line);
        }
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return lines;
}

}  // namespace host
