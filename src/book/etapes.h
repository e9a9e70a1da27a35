// Plays what the judging of an answer decided, step by step, on the book.
#pragma once

#include "zones/jugement.h"

class TForm1;

void joue(TForm1* livre, const Script& script);
