// OK's arithmetic (ConfirmFieldTexts, what the dialog's OK calls) under the floating-point states
// real hosts run with: each gives the bits of the plug-in's own state, accepts and refuses the
// same sets, traps nowhere and leaves the caller's state as it found it. A Windows program of each
// architecture, where MinGW's sin, cos, pow and log are x87 code.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dialog/confirm_fields.h"
#include "tests/float_bits.h"
#include "tests/owned_polyline.h"
#include "tests/windows/float_state.h"

namespace {

// The plug-in's own state, which the references are computed in.
constexpr FloatState kOwnState = {0x027F, 0, 0x1F80};

struct StateRow {
  const char* what;
  FloatState state;
};

// Rows with masked exceptions carry a pending precision flag of the host's own, which must
// survive; rows that unmask exceptions start without flags, as a pending unmasked x87 flag would
// trap at the host's next x87 instruction.
const StateRow kStateRows[] = {
    {"x87 0x027F, as a Windows process starts", {0x027F, 0x20, 0x1FA0}},
    {"x87 0x037F, 64-bit precision", {0x037F, 0x20, 0x1FA0}},
    {"x87 0x007F, 24-bit precision as Direct3D 9 sets it", {0x007F, 0x20, 0x1FA0}},
    {"MXCSR with FTZ and DAZ", {0x027F, 0x20, 0x9FE0}},
    {"rounding toward zero", {0x0E7F, 0x20, 0x7FA0}},
    {"invalid, zero divide and overflow unmasked", {0x0272, 0, 0x1900}},
    {"all exceptions unmasked", {0x0240, 0, 0x0000}},
};

// The six field texts of a set, in the order of kParameterFields: a, b, c, rise, turns,
// divisions.
struct TextSet {
  const char* what;
  const char* texts[kParameterFieldCount];
};

const TextSet kTextSets[] = {
    {"the initial values", {"1.50", "1.20", "1.20", "0.00", "4", "16"}},
    // Logarithmic overflows past the last sample of its only block.
    {"a=3.7 b=0.01 c=2.2 rise=1, 4 x 16", {"3.7", "0.01", "2.2", "1", "4", "16"}},
    {"a subnormal", {"1e-40", "1.2", "1.2", "1", "2", "30"}},
    {"b 0, c -1: zero divisors and ln 0", {"1.5", "0", "-1", "0", "2", "30"}},
    {"40 x 20: blocks, and Logarithmic past the float range",
     {"1.5", "1.2", "1.2", "1", "40", "20"}},
    {"divisions 0", {"1.5", "1.2", "1.2", "0", "4", "0"}},
};

// The row being run, for the report of a trap, which ends the program.
std::string runningRow;

LONG CALLBACK ReportFloatTrap(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  const bool floatTrap =
      (code >= EXCEPTION_FLT_DENORMAL_OPERAND && code <= EXCEPTION_FLT_UNDERFLOW) ||
      code == 0xC00002B4 || code == 0xC00002B5;  // multiple faults and traps
  if (!floatTrap) return EXCEPTION_CONTINUE_SEARCH;
  std::fprintf(stderr, "floating-point exception 0x%08lX trapped in: %s\n",
               static_cast<unsigned long>(code), runningRow.c_str());
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_CONTINUE_SEARCH;
}

struct Outcome {
  int built;
  DureduParams params;
  OwnedPolyline polyline;
};

// ConfirmFieldTexts of `set` for `type` and `edition`, entered in `state`; `after` is the state
// it returned in.
void Confirm(const TextSet& set, int32_t type, Edition edition, const FloatState& state,
             Outcome* outcome, FloatState* after) {
  outcome->params = DureduParams{};
  outcome->params.curveType = type;
  const FloatState caller = CurrentFloatState();
  LoadFloatState(state);
  outcome->built = ConfirmFieldTexts(set.texts, kParameterFieldCount, edition, &outcome->params,
                                     &outcome->polyline);
  *after = CurrentFloatState();
  LoadFloatState(caller);
}

TEST(OwnFloatState, EveryHostStateGivesTheOwnStatesBitsAndGetsItsStateBack) {
  PVOID handler = AddVectoredExceptionHandler(1, ReportFloatTrap);
  ASSERT_NE(handler, nullptr);
  int built = 0, refused = 0;
  for (const TextSet& set : kTextSets) {
    for (int32_t type = 0; type < kCurveTypeCount; ++type) {
      for (const Edition edition : {Edition::Japanese, Edition::English}) {
        const std::string where = std::string(set.what) + ", type " + std::to_string(type) +
                                  (edition == Edition::English ? ", English" : ", Japanese");
        runningRow = where + ", the own state";
        Outcome reference;
        FloatState after;
        Confirm(set, type, edition, kOwnState, &reference, &after);
        (reference.built ? built : refused) += 1;
        for (const StateRow& row : kStateRows) {
          runningRow = where + ", " + row.what;
          Outcome outcome;
          Confirm(set, type, edition, row.state, &outcome, &after);
          EXPECT_EQ(after.x87Control, row.state.x87Control) << runningRow;
          EXPECT_EQ(after.x87Flags, row.state.x87Flags) << runningRow;
          EXPECT_EQ(after.mxcsr, row.state.mxcsr) << runningRow;
          ASSERT_EQ(outcome.built, reference.built) << runningRow;
          const DureduParams& got = outcome.params;
          const DureduParams& want = reference.params;
          EXPECT_TRUE(BitsOf(got.a) == BitsOf(want.a) && BitsOf(got.b) == BitsOf(want.b) &&
                      BitsOf(got.c) == BitsOf(want.c) && BitsOf(got.rise) == BitsOf(want.rise) &&
                      got.turns == want.turns && got.divisions == want.divisions)
              << runningRow << ": the fields read differently";
          ASSERT_EQ(outcome.polyline.pointCount, reference.polyline.pointCount) << runningRow;
          ASSERT_EQ(outcome.polyline.segmentCount, reference.polyline.segmentCount) << runningRow;
          int differing = 0;
          for (size_t k = 0; k < reference.polyline.pointCount; ++k) {
            const DureduPoint& p = outcome.polyline.points[k];
            const DureduPoint& q = reference.polyline.points[k];
            differing += BitsOf(p.x) != BitsOf(q.x) || BitsOf(p.y) != BitsOf(q.y) ||
                         BitsOf(p.z) != BitsOf(q.z);
          }
          EXPECT_EQ(differing, 0) << runningRow << ": points differ from the own state's";
        }
      }
    }
  }
  RemoveVectoredExceptionHandler(handler);
  // The table must reach both outcomes, or it would not test the refusal.
  EXPECT_GT(built, 60);
  EXPECT_GT(refused, 30);
}

}  // namespace
