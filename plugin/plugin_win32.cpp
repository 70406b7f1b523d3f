// The plug-in's Win32 side: the load notification, binding the host's functions from its
// module, and the create command.
#include <windows.h>

#include "plugin/plugin.h"

HostFunctions hostFunctions;
int hostFunctionsBound = 0;

namespace {

struct HostBinding {
  const char* name;
  HostProc HostFunctions::*slot;
  bool japaneseBinds;
};

#define PELMORA_HOST_BINDING(name, editions, use) \
  {#name, &HostFunctions::name, kJapaneseBinds##editions},
const HostBinding kHostBindings[] = {PELMORA_HOST_FUNCTION_LIST(PELMORA_HOST_BINDING)};
#undef PELMORA_HOST_BINDING

}  // namespace

int BindHostFunctions(const char* hostModulePath, Edition edition) {
  hostFunctionsBound = 0;
  HMODULE module = LoadLibraryA(hostModulePath);
  if (!module) return 0;
  for (const HostBinding& binding : kHostBindings) {
    if (edition == Japanese && !binding.japaneseBinds) continue;
    FARPROC proc = GetProcAddress(module, binding.name);
    if (!proc) {
      FreeLibrary(module);
      return 0;
    }
    hostFunctions.*binding.slot = reinterpret_cast<HostProc>(proc);
  }
  FreeLibrary(module);
  hostFunctionsBound = 1;
  return 1;
}

void* moduleInstance = nullptr;

// The loader's notification: the handle is the same at every call, so storing it at each one
// keeps it right whichever comes first.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reason;
  (void)reserved;
  moduleInstance = instance;
  return TRUE;
}

int32_t InitPlugIn(const char* hostModulePath, Edition edition) {
  if (!hostModulePath) return 0;
  return BindHostFunctions(hostModulePath, edition);
}
