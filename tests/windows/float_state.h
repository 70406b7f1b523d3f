// Reading and loading a thread's x86 floating-point state, for the tests that play a host which
// runs with a state of its own.
#pragma once

#include <cstdint>

// A host's floating-point state: the x87 control word and exception flags, and the MXCSR (its
// flags included).
struct FloatState {
  uint16_t x87Control;
  uint16_t x87Flags;
  uint32_t mxcsr;
};

inline FloatState CurrentFloatState() {
  FloatState state;
  uint16_t status;
  asm volatile("fnstcw %0\n\tfnstsw %1\n\tstmxcsr %2"
               : "=m"(state.x87Control), "=m"(status), "=m"(state.mxcsr)
               :
               : "memory");
  state.x87Flags = status & 0x3F;
  return state;
}

// Loads `state`, through the x87 environment so that its flags are set too, with an empty stack.
inline void LoadFloatState(const FloatState& state) {
  uint32_t environment[7];
  asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
  environment[0] = (environment[0] & 0xFFFF0000u) | state.x87Control;
  environment[1] = (environment[1] & 0xFFFF0000u) | state.x87Flags;
  environment[2] = (environment[2] & 0xFFFF0000u) | 0xFFFFu;
  asm volatile("fldenv %0\n\tldmxcsr %1" : : "m"(environment), "m"(state.mxcsr) : "memory");
}
