// Fuzz target: ReadDecimalFloat against a reference of the same rule built differently, a table
// automaton for the longest number and the C library's strtod under the "C" locale.
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialog/decimal_text.h"

namespace {

// The states of the number's automaton; kReject is the dead state.
enum State {
  kStart,
  kSign,
  kInteger,
  kPoint,
  kLonePoint,
  kFraction,
  kE,
  kESign,
  kEDigits,
  kReject
};

enum Symbol { kDigit, kPlusMinus, kDot, kLetterE, kOther };

Symbol SymbolOf(char c) {
  if (c >= '0' && c <= '9') return kDigit;
  if (c == '+' || c == '-') return kPlusMinus;
  if (c == '.') return kDot;
  if (c == 'e' || c == 'E') return kLetterE;
  return kOther;
}

// kNext[state][symbol]; the accepting states are kInteger, kPoint, kFraction and kEDigits.
const State kNext[kReject + 1][kOther + 1] = {
    /* kStart    */ {kInteger, kSign, kLonePoint, kReject, kReject},
    /* kSign     */ {kInteger, kReject, kLonePoint, kReject, kReject},
    /* kInteger  */ {kInteger, kReject, kPoint, kE, kReject},
    /* kPoint    */ {kFraction, kReject, kReject, kE, kReject},
    /* kLonePoint*/ {kFraction, kReject, kReject, kReject, kReject},
    /* kFraction */ {kFraction, kReject, kReject, kE, kReject},
    /* kE        */ {kEDigits, kESign, kReject, kReject, kReject},
    /* kESign    */ {kEDigits, kReject, kReject, kReject, kReject},
    /* kEDigits  */ {kEDigits, kReject, kReject, kReject, kReject},
    /* kReject   */ {kReject, kReject, kReject, kReject, kReject},
};

bool Accepting(State state) {
  return state == kInteger || state == kPoint || state == kFraction || state == kEDigits;
}

float ReferenceFloat(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size() && std::strchr(" \t\n\v\f\r", text[begin]) != nullptr &&
         text[begin] != '\0') {
    ++begin;
  }
  State state = kStart;
  size_t end = begin;  // the end of the longest number seen
  for (size_t i = begin; i < text.size() && state != kReject; ++i) {
    state = kNext[state][SymbolOf(text[i])];
    if (Accepting(state)) end = i + 1;
  }
  if (end == begin) return 0.0f;
  const std::string number = text.substr(begin, end - begin);
  char* stop = nullptr;
  const double value = std::strtod(number.c_str(), &stop);
  // strtod must take exactly the number the automaton found.
  if (stop != number.c_str() + number.size()) __builtin_trap();
  return static_cast<float>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The text ends at its first zero byte, as the dialog's buffer does.
  const std::string text(reinterpret_cast<const char*>(data),
                         strnlen(reinterpret_cast<const char*>(data), size));
  const float actual = ReadDecimalFloat(text.c_str());
  const float expected = ReferenceFloat(text);
  uint32_t actualBits, expectedBits;
  std::memcpy(&actualBits, &actual, sizeof actualBits);
  std::memcpy(&expectedBits, &expected, sizeof expectedBits);
  // Neither side ever makes a NaN: the rule has no "nan" word and no arithmetic that could.
  if (actual != actual || actualBits != expectedBits) __builtin_trap();
  return 0;
}
