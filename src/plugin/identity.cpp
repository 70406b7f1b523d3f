// Who the plug-in is to the host: its interface version, name and menu entry, read from an
// edition's table, and its identifier pair and kind, the same constants in both editions
// (src/editions/editions.h).
#include "plugin/plugin.h"

uint32_t AnswerHostVersion(uint32_t hostVersion, const EditionTable& edition) {
  return hostVersion >= edition.leastHostVersion ? edition.interfaceVersion : 0;
}

void WritePlugInId(uint32_t* productId, uint32_t* plugInId) {
  if (productId) *productId = kPlugInProductId;
  if (plugInId) *plugInId = kPlugInId;
}

const char* PlugInNameOf(const EditionTable& edition) { return edition.plugInName; }

int32_t PlugInType() { return kPlugInType; }

const char* MenuTextOf(int32_t index, const EditionTable& edition) {
  return index == 0 ? edition.menuText : nullptr;
}
