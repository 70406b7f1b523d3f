// The arithmetic of the parameter dialog's OK, run in the plug-in's own floating-point state.
#include "dialog/confirm_fields.h"

#include <cstdint>

#if !defined(__i386__) && !defined(__x86_64__)
#error "the floating-point state set here is the x86 one, the x87 and the SSE units"
#endif

namespace {

// The plug-in's own arithmetic runs in a floating-point state of its own, set here around all of
// it (the field texts' conversion and the generation at OK) and nowhere else, because the state
// of the thread is the host's: a modeller may run with exceptions unmasked (a debug build, its
// own checks), with the x87 precision cut to 24 bits (as Direct3D 9 sets it), with flush to zero
// or another rounding. The plug-in's rules hold only in one state: numeric problems pass through
// as IEEE infinities and NaN, which needs every exception masked; the formulas' products and
// fast_float's short path round as written only to nearest and without FTZ/DAZ; and MinGW's sin,
// cos, pow and log are x87 code on both architectures, whose results change with the x87
// precision, here 53 bits as a Windows process starts with. The host's x87 environment and MXCSR
// are saved whole and loaded back before control returns to the dialog, so that the flags the
// plug-in's arithmetic raised are dropped and the host's own are as they were. No host code runs
// in between: the dialog reads the fields, which a hook or subclass of the host could see,
// before it calls this, and beeps or ends after.
struct HostFloatState {
  uint32_t x87Environment[7];  // FNSTENV's 28 bytes: the control, status and tag words, and more
  uint32_t mxcsr;
};

// All exceptions masked, 53-bit precision, round to nearest.
const uint16_t kOwnX87Control = 0x027F;
// All exceptions masked, round to nearest, neither FTZ nor DAZ, no flag raised.
const uint32_t kOwnMxcsr = 0x1F80;

HostFloatState EnterOwnFloatState() {
  HostFloatState host;
  // FNSTENV masks every x87 exception as it stores, so a flag the host left pending cannot trap
  // before the own control word is loaded.
  asm volatile("fnstenv %0\n\tstmxcsr %1"
               : "=m"(host.x87Environment), "=m"(host.mxcsr)
               :
               : "memory");
  asm volatile("fldcw %0\n\tldmxcsr %1" : : "m"(kOwnX87Control), "m"(kOwnMxcsr) : "memory");
  return host;
}

void LeaveOwnFloatState(const HostFloatState& host) {
  asm volatile("fldenv %0\n\tldmxcsr %1" : : "m"(host.x87Environment), "m"(host.mxcsr) : "memory");
}

}  // namespace

int ConfirmFieldTexts(const char* const* texts, int readCount, Edition edition,
                      DureduParams* params, DureduPolyline* polyline) {
  const HostFloatState host = EnterOwnFloatState();
  for (int i = 0; i < readCount; ++i) StoreFieldText(kParameterFields[i], texts[i], params);
  const int built =
      readCount == kParameterFieldCount ? GenerateDuredu(*params, edition, polyline) : 0;
  LeaveOwnFloatState(host);
  return built;
}
