// The seven functions the host finds by name. pelmora.def fixes their export names; each one only
// hands its arguments, with the build's edition, to its plain function.
#include "editions/build_edition.h"
#include "plugin/plugin.h"

extern "C" {

uint32_t MQ_HOST_CALL MQCheckVersion(uint32_t hostVersion) {
  return AnswerHostVersion(hostVersion, kBuildEditionTable);
}

int32_t MQ_HOST_CALL MQInit(const char* hostModulePath) {
  return InitPlugIn(hostModulePath, kBuildEdition);
}

void MQ_HOST_CALL MQGetPlugInID(uint32_t* productId, uint32_t* plugInId) {
  WritePlugInId(productId, plugInId);
}

const char* MQ_HOST_CALL MQGetPlugInName() { return PlugInNameOf(kBuildEditionTable); }

int32_t MQ_HOST_CALL MQGetPlugInType() { return PlugInType(); }

const char* MQ_HOST_CALL MQEnumString(int32_t index) {
  return MenuTextOf(index, kBuildEditionTable);
}

int32_t MQ_HOST_CALL MQCreate(int32_t index, MQDocument document) {
  return CreateFromMenu(index, document);
}

}  // extern "C"
