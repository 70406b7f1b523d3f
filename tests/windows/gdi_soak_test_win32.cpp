// The plug-in under a long session: 300 create commands per edition, mixing list changes,
// cancels, refusals and confirmations, with every bitmap and memory device context the dialog
// makes counted through its patched import table. The document must hold exactly the confirmed
// objects and every LoadBitmapA and CreateCompatibleDC must have been released. The session runs
// in PELMORA_SOAK_PIECES pieces of consecutive commands, one process each, so that the pieces
// run side by side.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/dialog_resources.h"
#include "duredu/duredu.h"
#include "standin-host/dialog_driver.h"
#include "standin-host/gdi_accounting.h"
#include "standin-host/host_program.h"
#include "tests/windows/plugin_test_support.h"

namespace {

constexpr int kCommands = 300;
constexpr int kPieces = PELMORA_SOAK_PIECES;
static_assert(kPieces >= 1 && kPieces <= kCommands, "each piece runs at least one command");

// Every count of a session in which every handle made was released and nothing else was.
void ExpectBalanced(const StandinGdiCounts& counts) {
  EXPECT_EQ(counts.liveBitmaps, 0);
  EXPECT_EQ(counts.liveContexts, 0);
  EXPECT_EQ(counts.bitmapsLoaded, counts.bitmapsDeleted);
  EXPECT_EQ(counts.contextsCreated, counts.contextsDeleted);
  EXPECT_EQ(counts.failedBitmapLoads, 0);
  EXPECT_EQ(counts.failedContextCreations, 0);
  EXPECT_EQ(counts.otherObjectsDeleted, 0);
  EXPECT_EQ(counts.otherContextsDeleted, 0);
  EXPECT_EQ(counts.liveHeapBlocks, 0);
}

// The accounting itself, on a small DLL that makes and releases (or leaks) the same kinds of
// handles: it must see every call, and a leak must show.
TEST(GdiAccounting, CountsTheModulesOwnCallsAndShowsALeak) {
  HMODULE fixture = LoadLibraryA("gdi_fixture.dll");
  ASSERT_NE(fixture, nullptr);
  ResetStandinGdiCounts();
  ASSERT_EQ(CountStandinGdiCalls(fixture), 9);
  using Action = int (*)();
  // Through void*: FARPROC returns a pointer-sized integer, and a direct cast to a function of
  // another result type is a warning on x64.
  const auto find = [fixture](const char* name) {
    return reinterpret_cast<Action>(reinterpret_cast<void*>(GetProcAddress(fixture, name)));
  };
  const auto paintBalanced = find("PaintBalanced");
  const auto leakBitmap = find("LeakOneBitmap");
  const auto leakContext = find("LeakOneContext");
  const auto deleteBrush = find("DeleteABrush");
  const auto allocateBalanced = find("AllocateBalanced");
  const auto leakBlock = find("LeakOneBlock");
  ASSERT_TRUE(paintBalanced && leakBitmap && leakContext && deleteBrush && allocateBalanced &&
              leakBlock);

  ASSERT_EQ(paintBalanced(), 1);
  ASSERT_EQ(paintBalanced(), 1);
  ASSERT_EQ(allocateBalanced(), 1);
  StandinGdiCounts counts = ReadStandinGdiCounts();
  EXPECT_EQ(counts.bitmapsLoaded, 2);
  EXPECT_EQ(counts.contextsCreated, 2);
  EXPECT_EQ(counts.warningBeeps, 2);
  EXPECT_EQ(counts.heapBlocksAllocated, 3);  // malloc, the block realloc moved or kept, calloc
  ExpectBalanced(counts);

  ASSERT_EQ(leakBitmap(), 1);
  ASSERT_EQ(leakContext(), 1);
  ASSERT_EQ(deleteBrush(), 1);
  ASSERT_EQ(leakBlock(), 1);
  counts = ReadStandinGdiCounts();
  EXPECT_EQ(counts.liveHeapBlocks, 1);
  EXPECT_EQ(counts.bitmapsLoaded, 3);
  EXPECT_EQ(counts.bitmapsDeleted, 2);
  EXPECT_EQ(counts.liveBitmaps, 1);
  EXPECT_EQ(counts.contextsCreated, 3);
  EXPECT_EQ(counts.contextsDeleted, 2);
  EXPECT_EQ(counts.liveContexts, 1);
  EXPECT_EQ(counts.otherObjectsDeleted, 1);  // the brush, which LoadBitmapA did not make
  FreeLibrary(fixture);
}

// One create command of the session: what the user does, and what it must leave behind.
struct Command {
  std::vector<DialogAction> actions;
  bool confirmed;
  DureduParams params;  // of the object it adds, when confirmed
  int beeps;            // refusals the dialog warns of
};

// Command `i` of the session, given the curve type the dialog opens on. The kinds take turns,
// the families move by one or two entries so that each choice is a few key presses.
Command CommandNumber(int i, int32_t opening) {
  const int32_t next = (opening + 1 + i % 2) % kCurveTypeCount;
  const int32_t earlier = opening > 0 ? opening - 1 : 1;
  switch (i % 8) {
    case 0:  // choose a family, OK
      return {{ChooseEntry(next), Click(IDOK)}, true, DefaultParams(next), 0};
    case 1:  // choose another, then cancel: the family is not kept
      return {{ChooseEntry(earlier), Click(IDCANCEL)}, false, {}, 0};
    case 2:  // divisions 0 is refused with a warning, then Esc
      return {{TypeText(kFieldDivisions, "0"), Click(IDOK), PressKey(VK_ESCAPE)}, false, {}, 1};
    case 3: {  // Parabolic with b = -5 is refused, then b put right and confirmed
      return {{ChooseEntry(CurveType::Parabolic), TypeText(kFieldB, "-5"), Click(IDOK),
               TypeText(kFieldB, "1.2"), Click(IDOK)},
              true,
              DefaultParams(CurveType::Parabolic),
              1};
    }
    case 4:  // Enter on the family the dialog opened on
      return {{PressKey(VK_RETURN)}, true, DefaultParams(opening), 0};
    case 5: {  // nothing selected: OK stays open silently; then a family and OK
      const int32_t family = i % 3;
      return {{TypeText(kCurveList, "x"), Click(IDOK), ChooseEntry(family), Click(IDOK)},
              true,
              DefaultParams(family),
              0};
    }
    case 6:  // the caption's close box
      return {{ChooseEntry(next), CloseBox()}, false, {}, 0};
    default: {  // other texts: two turns climbing half a unit per radian
      DureduParams params = DefaultParams(next);
      params.turns = 2;
      params.rise = 0.5f;
      return {
          {ChooseEntry(next), TypeText(kFieldTurns, "2"), TypeText(kFieldRise, "0.5"), Click(IDOK)},
          true,
          params,
          0};
    }
  }
}

// The curve type the dialog of command `first` opens on: the family of the last confirmed command
// before it, Archimedean at first.
int32_t OpeningOfCommand(int first) {
  int32_t opening = CurveType::Archimedean;
  for (int i = 0; i < first; ++i) {
    const Command command = CommandNumber(i, opening);
    if (command.confirmed) opening = command.params.curveType;
  }
  return opening;
}

// The first command of piece `piece`; for the piece after the last, one past the session's end.
int FirstCommandOfPiece(int piece) { return piece * kCommands / kPieces; }

struct SoakCase {
  EditionCase edition;
  int piece;
};

class Soak : public ::testing::TestWithParam<SoakCase> {};

// A piece after the first starts in a new process, where the plug-in opens on Archimedean: its
// first command confirms the family the session's command opened on there, which the document
// and the counts then hold as any other command's.
TEST_P(Soak, ThreeHundredCommandsKeepTheDocumentExactAndReleaseEveryHandle) {
  const EditionCase& edition = GetParam().edition;
  const int first = FirstCommandOfPiece(GetParam().piece);
  const int last = FirstCommandOfPiece(GetParam().piece + 1);
  ResetStandinHost();
  standinLogsCalls = false;
  StandinPlugIn plugIn;
  ASSERT_EQ(LoadStandinPlugIn(edition.dll, &plugIn), 1);
  StandinPlugInIdentity identity;
  ASSERT_EQ(StartStandinPlugIn(plugIn, kStandinHostVersion, &identity), 1);
  ResetStandinGdiCounts();
  ASSERT_EQ(CountStandinGdiCalls(plugIn.module), 9);

  std::vector<DureduParams> confirmed;
  int32_t opening = CurveType::Archimedean;  // the curve type the next dialog opens on
  int beeps = 0;
  int openings = 0;
  const int32_t pieceOpening = OpeningOfCommand(first);
  for (int i = first > 0 ? first - 1 : 0; i < last; ++i) {
    const bool setUp = i < first;
    SCOPED_TRACE(setUp ? "the piece's first command" : "command " + std::to_string(i));
    const Command command = setUp ? Command{{ChooseEntry(pieceOpening), Click(IDOK)},
                                            true,
                                            DefaultParams(pieceOpening),
                                            0}
                                  : CommandNumber(i, opening);
    DialogScript script;
    script.actions = command.actions;
    const DialogRun run = RunDrivenDialog(
        script, [&] { return static_cast<intptr_t>(plugIn.create(0, &standinDocument)); });
    ASSERT_TRUE(run.found);
    ASSERT_FALSE(run.stuck);
    ASSERT_FALSE(run.leftOpen);
    ASSERT_EQ(run.actionsPlayed, command.actions.size());
    ++openings;
    ASSERT_EQ(run.result, command.confirmed ? 1 : 0);
    if (command.confirmed) {
      confirmed.push_back(command.params);
      opening = command.params.curveType;
    }
    beeps += command.beeps;
    ASSERT_EQ(standinDocument.objects.size(), confirmed.size());
    if (command.confirmed) {
      ASSERT_EQ(standinDocument.currentObjectIndex, static_cast<int32_t>(confirmed.size() - 1));
    }
    const StandinGdiCounts counts = ReadStandinGdiCounts();
    ASSERT_EQ(counts.liveBitmaps, 0);
    ASSERT_EQ(counts.liveContexts, 0);
    // Nothing of the command stays allocated in the plug-in: the spiral OK generated is
    // released after its insertion, and a refused set releases what it started.
    ASSERT_EQ(counts.liveHeapBlocks, 0);
    ASSERT_EQ(counts.warningBeeps, beeps);
  }

  // The document holds the confirmed objects, in order, each exactly the spiral of its set.
  ASSERT_EQ(standinDocument.objects.size(), confirmed.size());
  EXPECT_EQ(standinDocument.created.size(), confirmed.size());
  for (size_t i = 0; i < confirmed.size(); ++i) {
    SCOPED_TRACE("object " + std::to_string(i));
    ExpectObjectIs(*standinDocument.objects[i], confirmed[i], edition.edition);
  }

  const StandinGdiCounts counts = ReadStandinGdiCounts();
  ExpectBalanced(counts);
  // Every opening paints at least once, and every list change repaints.
  EXPECT_GE(counts.bitmapsLoaded, openings);
  EXPECT_EQ(counts.warningBeeps, beeps);
  EXPECT_GE(counts.heapBlocksAllocated, static_cast<int32_t>(confirmed.size()));
  std::printf(
      "%s: commands %d to %d of %d (%d dialogs), %zu objects, %d bitmaps, %d device contexts and "
      "%d heap blocks made and released, %d warnings\n",
      edition.dll, first, last - 1, kCommands, openings, confirmed.size(), counts.bitmapsLoaded,
      counts.contextsCreated, counts.heapBlocksAllocated, counts.warningBeeps);
  UnloadStandinPlugIn(&plugIn);
}

// Every piece of each edition's session.
std::vector<SoakCase> SoakCases() {
  std::vector<SoakCase> cases;
  for (const EditionCase& edition : kEditions) {
    for (int piece = 0; piece < kPieces; ++piece) cases.push_back({edition, piece});
  }
  return cases;
}

// The edition's name, then the piece's: the CTest entry of a piece selects */English_Piece0.
INSTANTIATE_TEST_SUITE_P(BothEditions, Soak, ::testing::ValuesIn(SoakCases()),
                         [](const ::testing::TestParamInfo<SoakCase>& info) {
                           return EditionCaseName({info.param.edition, info.index}) + "_Piece" +
                                  std::to_string(info.param.piece);
                         });

}  // namespace
