// The answer-entry rules of the answer panel.
#include "saisie.h"

std::string chiffressaisie(std::string texte) {
    for (int i = 0; i < 2; ++i) {
        const auto blanc = texte.find('_');
        if (blanc == std::string::npos) break;
        texte.erase(blanc, 1);
    }
    return texte;
}

std::int32_t nombresaisie(const std::string& chiffres) {
    std::int32_t n = 0;
    for (char c : chiffres) {
        if (c < '0' || c > '9') continue;
        n = 10 * n + (c - '0');
    }
    return n;
}

namespace {

// A new digit after d: it completes a one-digit number, else starts anew.
std::string ajoutechiffre(const std::string& d, char c) {
    return d.size() == 1 ? d + c : std::string(1, c);
}

}  // namespace

EffetTouche touchepave(const std::string& chiffres, char16_t touche) {
    if (touche == CODE_RETOUR_ARRIERE) {
        // Delete on an empty field changes nothing, not even the answer.
        if (chiffres.empty()) return {chiffres, false};
        return {chiffres.substr(0, chiffres.size() - 1)};
    }
    return {ajoutechiffre(chiffres, static_cast<char>(touche))};
}

std::optional<EffetTouche> toucheclavier(const std::string& chiffres, char16_t caractere) {
    if (caractere >= u'0' && caractere <= u'9')
        return EffetTouche{ajoutechiffre(chiffres, static_cast<char>(caractere))};
    if (caractere == CODE_RETOUR_ARRIERE) return touchepave(chiffres, CODE_RETOUR_ARRIERE);
    // Enter on an empty field takes nothing: a basket or a number button
    // answer stays the answer.
    if (caractere == CODE_ENTREE) return EffetTouche{chiffres, !chiffres.empty()};
    return std::nullopt;
}
