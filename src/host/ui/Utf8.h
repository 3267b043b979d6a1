// The few UTF-8 operations the widgets and the text layout need: walking code points,
// counting them and removing the last one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host::utf8 {

// Decodes the code point at `pos` and moves `pos` past it; malformed bytes read as U+FFFD,
// one byte at a time.
char32_t Next(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t cp);
size_t Count(std::string_view text);
// Removes the last code point; false when the text was empty.
bool PopBack(std::string& text);
// True for scripts written without spaces (CJK ideographs, kana, Hangul, full-width forms),
// where a line may break between any two characters.
bool BreaksAnywhere(char32_t cp);

}  // namespace host::utf8
