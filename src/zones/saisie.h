// The answer-entry rules of the answer panel: what a key of the on-screen
// keypad or of the keyboard does to the answer field, and when the field
// becomes the answer. Plain values; the book shows them.
#pragma once

#include "touches.h"

#include <cstdint>
#include <optional>
#include <string>

// The field's digits: its edit text less up to two "_" (the blanks of its
// mask), the first one first.
std::string chiffressaisie(std::string texte);

// Digits as a number; 0 for the empty text.
std::int32_t nombresaisie(const std::string& chiffres);

// What a key leaves.
struct EffetTouche {
    std::string champ;  // the field's digits afterwards (at most two)
    // The field is the answer now: the number button and the basket no longer
    // count (the basket empties), the keyboard part is the field's number.
    bool reponseduchamp = true;

    bool operator==(const EffetTouche&) const = default;
};

// A key of the keypad: '0'..'9' or CODE_RETOUR_ARRIERE (delete). A digit completes a
// one-digit field and starts a new number in an empty or full one; delete
// removes the last digit. The field becomes the answer only when the key
// changed it: delete on an empty field leaves the answer as it was.
EffetTouche touchepave(const std::string& chiffres, char16_t touche);

// A character typed on the keyboard: digits edit the field as the keypad
// does, Backspace removes the last digit, Enter takes the field as it is.
// Each makes the field the answer, so that what the child sees in the field
// is what is judged, except Backspace or Enter on an empty field, which
// change nothing. Any other character does nothing.
std::optional<EffetTouche> toucheclavier(const std::string& chiffres, char16_t caractere);
