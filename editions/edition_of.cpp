// Choosing an edition's table at run time, for code that works with both editions.
#include "editions/editions.h"

const EditionTable& EditionTableOf(Edition edition) {
  return edition == Edition::Japanese ? kJapaneseEdition : kEnglishEdition;
}
