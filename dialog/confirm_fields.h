// The arithmetic of the parameter dialog's OK, portable: the field texts converted into the
// parameter block and its spiral generated, in the plug-in's own floating-point state.
#pragma once

#include "duredu/duredu.h"
#include "editions/editions.h"

// The fields an OK reads, in the order it reads them: a, b, c, rise, turns, divisions.
constexpr int kConfirmFieldCount = 6;

// What OK computes from the field texts it has read, texts[0 .. readCount - 1] (an OK stops
// reading at the first empty field, so readCount is 0 to kConfirmFieldCount): each text converted
// by the decimal text rules into its member of `params`, in that order, the later members left
// as they were; then, when all six were read, GenerateDuredu(*params, edition, polyline). Returns
// GenerateDuredu's result; 0 when fewer than six were read, with nothing generated. The results
// are the same bits whatever floating-point state the caller runs with (exception masks,
// precision, rounding, flush to zero), nothing traps whatever it unmasked, and the caller finds
// its state on return as it left it, its exception flags included.
int ConfirmFieldTexts(const char* const* texts, int readCount, Edition edition,
                      DureduParams* params, DureduPolyline* polyline);
