// Who the plug-in is to the host: its interface version, identifier pair, name, kind and menu
// entry, all read from the edition tables.
#include "plugin/plugin.h"

uint32_t AnswerHostVersion(uint32_t hostVersion, Edition edition) {
  const EditionTable& table = EditionTableOf(edition);
  return hostVersion >= table.leastHostVersion ? table.interfaceVersion : 0;
}

void WritePlugInId(uint32_t* productId, uint32_t* plugInId) {
  if (productId) *productId = kPlugInProductId;
  if (plugInId) *plugInId = kPlugInId;
}

const char* PlugInNameOf(Edition edition) { return EditionTableOf(edition).plugInName; }

int32_t PlugInType() { return kPlugInType; }

const char* MenuTextOf(int32_t index, Edition edition) {
  return index == 0 ? EditionTableOf(edition).menuText : nullptr;
}
