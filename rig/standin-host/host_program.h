// The stand-in host's plug-in loader: loading a plug-in DLL, finding its seven exports by name,
// starting it as the modeller does, and writing the object it made as an OBJ file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "plugin/host_abi.h"
#include "standin-host/document.h"

// The host version the stand-in host announces, newer than both editions ask for.
constexpr uint32_t kStandinHostVersion = 0x4000;

// A loaded plug-in: its module (an HMODULE) and its seven exports, found by name.
struct StandinPlugIn {
  void* module = nullptr;
  decltype(&MQCheckVersion) checkVersion = nullptr;
  decltype(&MQInit) init = nullptr;
  decltype(&MQGetPlugInID) getPlugInId = nullptr;
  decltype(&MQGetPlugInName) getPlugInName = nullptr;
  decltype(&MQGetPlugInType) getPlugInType = nullptr;
  decltype(&MQEnumString) enumString = nullptr;
  decltype(&MQCreate) create = nullptr;
};

// Loads the DLL at `path` and looks up the seven exports by name into `plugIn`. Returns 1 when
// all seven were found; 0 when the DLL does not load or lacks one, and then it is released again.
// `missingExport`, when given, gets the name of the first export the DLL lacks, and null when it
// lacks none or did not load.
int LoadStandinPlugIn(const char* path, StandinPlugIn* plugIn,
                      const char** missingExport = nullptr);

// Releases the plug-in's module; the exports are cleared.
void UnloadStandinPlugIn(StandinPlugIn* plugIn);

// What the host learnt from a plug-in at start-up.
struct StandinPlugInIdentity {
  uint32_t interfaceVersion = 0;  // MQCheckVersion's answer; 0 refused the host
  int32_t initResult = 0;         // MQInit's result; not called when the version was refused
  uint32_t productId = 0, plugInId = 0;
  const char* name = nullptr;
  int32_t type = 0;
  std::vector<const char*> menuTexts;  // MQEnumString from index 0 up to the first null
};

// Starts `plugIn` as the modeller does: MQCheckVersion with `hostVersion`, then, unless that
// refused the host, MQInit with this program's own module file name (it exports the host
// functions), then MQGetPlugInID, MQGetPlugInName, MQGetPlugInType and MQEnumString from index 0
// until null (at most 64 entries). Returns 1 when the version was accepted and MQInit returned
// non-zero, so that MQCreate may be called; 0 otherwise.
int StartStandinPlugIn(const StandinPlugIn& plugIn, uint32_t hostVersion,
                       StandinPlugInIdentity* identity);

// Writes `object` as a Wavefront OBJ file: its vertices as "v" lines, its two-point faces as "l"
// lines (faces of another size are not written). Returns 1 when every line was written.
int WriteStandinObjectObj(std::FILE* file, const StandinObject& object);
