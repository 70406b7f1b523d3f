// Binding the host functions by name and inserting a spiral, against the stand-in host: this test
// program links the host's exports and so is the host module it binds from.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "duredu/duredu.h"
#include "tests/owned_polyline.h"
#include "plugin/plugin.h"
#include "standin-host/document.h"
#include "standin-host/plugin_tables.h"

namespace {

// A null module handle makes GetModuleFileNameA answer with the path of the running executable, so
// binding by this path finds the exports linked into the test program itself.
std::string OwnModulePath() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

struct Slot {
  const char* name;
  bool (*isBound)();  // whether hostFunctions holds a pointer for the name
  bool japaneseBinds;
};

// The list macro calls this once per host function. The name is both stringized and used as a
// member of hostFunctions, and the editions argument is pasted onto kJapaneseBinds to pick a
// constant. The lambda captures nothing, so it converts to a plain function pointer and reads
// hostFunctions when called: one constant table serves every rebinding.
#define TEST_SLOT(name, editions, use) \
  {#name, [] { return hostFunctions.name != nullptr; }, kJapaneseBinds##editions},
const Slot kSlots[] = {PELMORA_HOST_FUNCTION_LIST(TEST_SLOT)};
#undef TEST_SLOT

// Starts each test from a fresh hostFunctions, since the tests read a non-null pointer as bound
// and one left by an earlier test would pass for a new binding.
class HostBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    hostFunctions = HostFunctions();
    ResetStandinHost();
  }
};

TEST_F(HostBinding, BindsEveryNameOfTheEditionFromTheStandinHost) {
  for (Edition edition : {Edition::Japanese, Edition::English}) {
    // Cleared again for each edition, or pointers from the Japanese round would hide names the
    // English round failed to bind.
    hostFunctions = HostFunctions();
    ASSERT_EQ(BindHostFunctions(OwnModulePath().c_str(), edition), 1);
    EXPECT_EQ(hostFunctionsBound, 1);
    int bound = 0;
    for (const Slot& slot : kSlots) {
      const bool expected = edition == Edition::English || slot.japaneseBinds;
      EXPECT_EQ(slot.isBound(), expected) << slot.name;
      bound += slot.isBound();
    }
    EXPECT_EQ(bound, EditionTableOf(edition).hostFunctionCount);
  }
  // The loop compares the slots only with the edition tables. These literals also fail when the
  // list and a table change together; they leave 169 - 140 = 29 names to the English edition
  // alone.
  EXPECT_EQ(kJapaneseEdition.hostFunctionCount, 140);
  EXPECT_EQ(kEnglishEdition.hostFunctionCount, 169);
  // The English round ran last, so this pointer comes from it and must be the executable's own
  // export.
  EXPECT_EQ(reinterpret_cast<void*>(hostFunctions.MQ_CreateObject),
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), "MQ_CreateObject")));
}

TEST_F(HostBinding, StopsAtTheFirstMissingNameAndReleasesTheModule) {
  for (Edition edition : {Edition::Japanese, Edition::English}) {
    hostFunctions = HostFunctions();
    EXPECT_EQ(BindHostFunctions("standin_lacks_both.dll", edition), 0);
    EXPECT_EQ(hostFunctionsBound, 0);
    // GetModuleHandleA takes no reference and returns null for a module that is not loaded, so
    // null here means the failed binding kept no reference.
    EXPECT_EQ(GetModuleHandleA("standin_lacks_both.dll"), nullptr);
    // Names before the missing one were bound; the missing one and those after it were not
    // looked up.
    bool beforeMissing = true;
    for (const Slot& slot : kSlots) {
      // Cleared before `looked` is computed, so the missing name itself is already expected
      // unbound. This relies on binding going through the names in the order of kSlots.
      if (std::string(slot.name) == "MQObj_GetFaceCount") beforeMissing = false;
      const bool looked = beforeMissing && (edition == Edition::English || slot.japaneseBinds);
      // Pointers found before the failure stay set although hostFunctionsBound is 0, so a non-null
      // pointer alone does not show that binding succeeded.
      EXPECT_EQ(slot.isBound(), looked) << slot.name;
    }
  }
}

TEST_F(HostBinding, AnEnglishOnlyNameIsNeededByTheEnglishEditionAlone) {
  EXPECT_EQ(BindHostFunctions("standin_lacks_english.dll", Edition::Japanese), 1);
  EXPECT_EQ(BindHostFunctions("standin_lacks_english.dll", Edition::English), 0);
  // Checked after both calls, so a reference kept by the successful Japanese binding would fail
  // this as well.
  EXPECT_EQ(GetModuleHandleA("standin_lacks_english.dll"), nullptr);
}

TEST_F(HostBinding, RefusesAHostModuleThatDoesNotLoad) {
  EXPECT_EQ(BindHostFunctions("no_such_host_module.exe", Edition::English), 0);
  EXPECT_EQ(BindHostFunctions("", Edition::Japanese), 0);
  EXPECT_EQ(hostFunctionsBound, 0);
}

class Insertion : public HostBinding {
 protected:
  void SetUp() override {
    HostBinding::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no insertion runs through
    // unbound pointers.
    ASSERT_EQ(BindHostFunctions(OwnModulePath().c_str(), Edition::English), 1);
    // Two objects already in the document, so that the new one is at index 2.
    for (int i = 0; i < 2; ++i) {
      // `objects` points into `created`, so `created` must keep its elements in place as it grows.
      // Filling both directly, not through host calls, leaves the call log empty for the tests.
      standinDocument.created.emplace_back();
      standinDocument.objects.push_back(&standinDocument.created.back());
    }
    standinDocument.currentObjectIndex = 0;
  }
};

TEST_F(Insertion, AddsEveryVertexThenEveryFaceThenMakesTheObjectCurrent) {
  OwnedPolyline polyline;
  ASSERT_EQ(GenerateDuredu(InitialDureduParams(), Edition::English, &polyline), 1);
  ASSERT_EQ(InsertDureduObject(&standinDocument, polyline), 1);

  // One creation, 65 vertices, 64 two-point faces joining neighbours, and 3 document calls make
  // 133 entries: the vertices are at 1 to 65, the faces at 66 to 129 and the document calls at 130
  // to 132.
  ASSERT_EQ(standinCallLog.size(), 1u + 65 + 64 + 3);
  EXPECT_EQ(standinCallLog[0], "MQ_CreateObject");
  EXPECT_EQ(standinCallLog[1], "MQObj_AddVertex 2 3 0 0");
  for (int k = 0; k < 65; ++k) EXPECT_EQ(standinCallLog[1 + k].rfind("MQObj_AddVertex 2 ", 0), 0u);
  for (int k = 0; k < 64; ++k) {
    EXPECT_EQ(standinCallLog[66 + k],
              "MQObj_AddFace 2 2 " + std::to_string(k) + " " + std::to_string(k + 1));
  }
  EXPECT_EQ(standinCallLog[130], "MQDoc_AddObject doc 2");
  EXPECT_EQ(standinCallLog[131], "MQDoc_GetObjectCount doc");
  EXPECT_EQ(standinCallLog[132], "MQDoc_SetCurrentObjectIndex doc 2");

  ASSERT_EQ(standinDocument.objects.size(), 3u);
  EXPECT_EQ(standinDocument.currentObjectIndex, 2);
  const StandinObject& object = *standinDocument.objects[2];
  ASSERT_EQ(object.vertices.size(), 65u);
  ASSERT_EQ(object.faces.size(), 64u);
  for (size_t k = 0; k < 65; ++k) {
    // Compared exactly, without a tolerance: insertion must hand the coordinates on unchanged.
    EXPECT_EQ(object.vertices[k].x, polyline.points[k].x);
    EXPECT_EQ(object.vertices[k].y, polyline.points[k].y);
    EXPECT_EQ(object.vertices[k].z, polyline.points[k].z);
  }
  EXPECT_EQ(object.faces[63], (std::vector<int32_t>{63, 64}));
}

// With divisions at -16 generation still succeeds, and the insertion goes from creating the object
// straight to adding it, with no vertex or face call between.
TEST_F(Insertion, ANegativeCountInsertsAnEmptyCurrentObject) {
  DureduParams params = InitialDureduParams();
  params.divisions = -16;
  OwnedPolyline polyline;
  ASSERT_EQ(GenerateDuredu(params, Edition::Japanese, &polyline), 1);
  ASSERT_EQ(InsertDureduObject(&standinDocument, polyline), 1);
  const std::vector<std::string> expected = {"MQ_CreateObject", "MQDoc_AddObject doc 2",
                                             "MQDoc_GetObjectCount doc",
                                             "MQDoc_SetCurrentObjectIndex doc 2"};
  EXPECT_EQ(standinCallLog, expected);
  ASSERT_EQ(standinDocument.objects.size(), 3u);
  EXPECT_TRUE(standinDocument.objects[2]->vertices.empty());
  EXPECT_TRUE(standinDocument.objects[2]->faces.empty());
  EXPECT_EQ(standinDocument.currentObjectIndex, 2);
}

// Insertion returns 0 after the refused creation, and the document keeps its two objects and its
// current index of 0.
TEST_F(Insertion, AHostThatCreatesNoObjectGetsNoFurtherCall) {
  standinRefusesObjects = true;
  OwnedPolyline polyline;
  ASSERT_EQ(GenerateDuredu(InitialDureduParams(), Edition::Japanese, &polyline), 1);
  EXPECT_EQ(InsertDureduObject(&standinDocument, polyline), 0);
  EXPECT_EQ(standinCallLog, std::vector<std::string>{"MQ_CreateObject"});
  EXPECT_EQ(standinDocument.objects.size(), 2u);
  EXPECT_EQ(standinDocument.currentObjectIndex, 0);
}

}  // namespace
