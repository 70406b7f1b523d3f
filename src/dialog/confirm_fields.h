// The arithmetic of the parameter dialog's OK, portable: the field texts converted into the
// parameter block and its spiral generated, in the plug-in's own floating-point state.
#pragma once

#include "dialog/parameter_fields.h"
#include "duredu/duredu.h"
#include "editions/editions.h"

// What OK computes from the field texts it has read, in the plug-in's own floating-point state:
//  - texts[i] is the text of kParameterFields[i], for each i below readCount: an OK reads the
//    fields in the table's order and stops at the first empty one, so readCount is 0 to
//    kParameterFieldCount;
//  - each text is stored into its member of `params` by its field's rule (StoreFieldText), the
//    later members left as they were;
//  - when all were read, it returns GenerateDuredu(*params, edition, polyline); when fewer were,
//    0, with nothing generated;
//  - the results are the same bits whatever floating-point state the caller runs with (exception
//    masks, precision, rounding, flush to zero), nothing traps whatever it unmasked, and the
//    caller finds its state on return as it left it, its exception flags included.
int ConfirmFieldTexts(const char* const* texts, int readCount, Edition edition,
                      DureduParams* params, DureduPolyline* polyline);
