#pragma once

#include <cstddef>
#include <string_view>

// Walking UTF-8 text a character at a time: every text in the program is UTF-8, and each place
// that measures, breaks, spells or cuts it goes by whole characters.
namespace utf8 {

// How many bytes the character at the front of text takes: never more than the text has, and one
// for a byte that begins no character (so that a walk always moves on).
std::size_t firstLength(std::string_view text);

// The characters of text.
std::size_t count(std::string_view text);

// The longest start of text of at most `bytes` bytes that ends between two characters.
std::string_view cutAt(std::string_view text, std::size_t bytes);

} // namespace utf8
