// What the stand-in host, the tests, the tools and the benchmarks read of the plug-in's tables
// that the plug-in itself never needs, portable: an edition's table chosen at run time, and the
// parameter block that the dialog's first texts stand for.
#pragma once

#include "duredu/duredu.h"
#include "editions/editions.h"

// The table of `edition`; any value other than Japanese gives the English table. Links both
// tables, for the programs that compare the editions.
const EditionTable& EditionTableOf(Edition edition);

// The set an OK at once stores on the dialog's first opening: curveType 0, the first family (the
// parameter block is zero when the library is loaded), previewType 0, and each field's first text
// read by the field's own rule (kParameterFields), as the dialog reads it.
DureduParams InitialDureduParams();
