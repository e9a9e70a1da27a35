// Sets the book's hooks that open the five counting windows.
#pragma once

void installecomptage();
