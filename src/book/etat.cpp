#include "etat.h"

std::int32_t numpage, livrechoisi, varianteoeufs, variantecouvee;
std::int32_t pasavant, pasarriere, numdouble;
std::int32_t oeufeclos[13];
std::int32_t nbrtrouves, nbratrouver, pagequestion, etatquestion;
std::int32_t numnidoeufs, numnidgrivons, sourisx, sourisy;
std::int32_t repbouton, reppanier, repclavier, reptotale, nbreponse, nberreurs;
std::uint8_t bonnereponse, pasassez, consignesdites;
std::int32_t comptereponse[15], comptebarre[13], nbcomptes;
