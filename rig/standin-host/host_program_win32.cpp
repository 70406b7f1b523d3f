// The stand-in host as a host: loading a plug-in DLL, finding its exports by name, starting it as
// the modeller does at start-up, and writing what it made as an OBJ file.
#include <windows.h>

#include "standin-host/host_program.h"
#include "standin-host/obj_writer.h"

namespace {

// Looks `name` up in `module` and stores it in `slot` with the slot's own type; false when the
// module lacks it.
template <typename Proc>
bool FindExport(HMODULE module, const char* name, Proc* slot) {
  // A missing export leaves null in the slot.
  FARPROC proc = GetProcAddress(module, name);
  *slot = reinterpret_cast<Proc>(reinterpret_cast<void*>(proc));
  return proc != nullptr;
}

constexpr int32_t kMostMenuEntries = 64;

}  // namespace

int LoadStandinPlugIn(const char* path, StandinPlugIn* plugIn, const char** missingExport) {
  *plugIn = StandinPlugIn();
  const char* missing = nullptr;
  // Cleared before loading, so that after a failure null means the DLL did not load and a name
  // means it lacks that export.
  if (missingExport) *missingExport = nullptr;
  HMODULE module = LoadLibraryA(path);
  if (!module) return 0;
  // Once one name is missing, later lookups are skipped, which keeps the first missing name.
  // `auto* slot` lets each export keep its own function type.
  const auto find = [&](const char* name, auto* slot) {
    if (!missing && !FindExport(module, name, slot)) missing = name;
  };
  find("MQCheckVersion", &plugIn->checkVersion);
  find("MQInit", &plugIn->init);
  find("MQGetPlugInID", &plugIn->getPlugInId);
  find("MQGetPlugInName", &plugIn->getPlugInName);
  find("MQGetPlugInType", &plugIn->getPlugInType);
  find("MQEnumString", &plugIn->enumString);
  find("MQCreate", &plugIn->create);
  if (missing) {
    // The addresses already found die with the module, so the struct is cleared too; `missing`
    // points to a literal of this program and survives.
    FreeLibrary(module);
    *plugIn = StandinPlugIn();
    if (missingExport) *missingExport = missing;
    return 0;
  }
  // Set only on success, so unloading after a failed load releases nothing.
  plugIn->module = module;
  return 1;
}

void UnloadStandinPlugIn(StandinPlugIn* plugIn) {
  if (plugIn->module) FreeLibrary(static_cast<HMODULE>(plugIn->module));
  *plugIn = StandinPlugIn();
}

int StartStandinPlugIn(const StandinPlugIn& plugIn, uint32_t hostVersion,
                       StandinPlugInIdentity* identity) {
  *identity = StandinPlugInIdentity();
  identity->interfaceVersion = plugIn.checkVersion(hostVersion);
  if (identity->interfaceVersion != 0) {
    char ownPath[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, ownPath, sizeof ownPath);
    // A path that does not fit is cut and gives a length equal to the buffer size; MQInit is then
    // not called and initResult stays 0.
    if (length > 0 && length < sizeof ownPath) identity->initResult = plugIn.init(ownPath);
  }
  // Asked even when the version was refused or MQInit failed, so the identity is filled in either
  // way.
  plugIn.getPlugInId(&identity->productId, &identity->plugInId);
  identity->name = plugIn.getPlugInName();
  identity->type = plugIn.getPlugInType();
  // The limit ends the loop after index 63 if null never comes.
  for (int32_t index = 0; index < kMostMenuEntries; ++index) {
    const char* text = plugIn.enumString(index);
    if (!text) break;
    // Keeps the pointer, not a copy of the text.
    identity->menuTexts.push_back(text);
  }
  return identity->interfaceVersion != 0 && identity->initResult != 0;
}

int WriteStandinObjectObj(std::FILE* file, const StandinObject& object) {
  std::vector<float> coordinates;
  coordinates.reserve(object.vertices.size() * 3);
  for (const HostPoint& vertex : object.vertices) {
    coordinates.insert(coordinates.end(), {vertex.x, vertex.y, vertex.z});
  }
  std::vector<int32_t> pairs;
  for (const std::vector<int32_t>& face : object.faces) {
    // Flattens the faces: {0, 1} and {1, 2} become 0, 1, 1, 2, which is 4 / 2 = 2 lines below.
    if (face.size() == 2) pairs.insert(pairs.end(), face.begin(), face.end());
  }
  return WriteObjLines(file, coordinates.data(), object.vertices.size(), pairs.data(),
                       pairs.size() / 2);
}
