// The character codes of the two editing keys, as a key press brings them to
// the answer fields of the book and of the counting windows. The delete key
// of the answer panel's keypad stands for Backspace.
#pragma once

inline constexpr char16_t CODE_RETOUR_ARRIERE = 8;
inline constexpr char16_t CODE_ENTREE = 13;
