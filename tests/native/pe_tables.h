// A small reader of Windows module files (PE32 and PE32+): the export names, the imported DLLs
// and the resources, read from the file's own tables, so that tests can say what a built module
// offers, needs and carries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One resource: its type, name and language identifiers and its bytes. Resources named by a
// string rather than a number have the name -1.
struct PeResource {
  int32_t type = 0, name = 0;
  uint16_t language = 0;
  std::vector<uint8_t> data;
};

// The DLL characteristics' flags of the optional header: ASLR with 64-bit addresses, ASLR, DEP.
constexpr uint16_t kDllHighEntropyVa = 0x0020;
constexpr uint16_t kDllDynamicBase = 0x0040;
constexpr uint16_t kDllNxCompat = 0x0100;

struct PeTables {
  uint16_t machine = 0;        // 0x14C for i386, 0x8664 for x86_64
  uint16_t optionalMagic = 0;  // 0x10B for PE32, 0x20B for PE32+
  uint32_t timeDateStamp = 0;  // the file header's, seconds since 1970
  // What the optional header says the module needs and allows: the versions of the operating
  // system and of the subsystem as major.minor, and the DLL characteristics' flags (kDll...).
  uint16_t majorOsVersion = 0, minorOsVersion = 0;
  uint16_t majorSubsystemVersion = 0, minorSubsystemVersion = 0;
  uint16_t dllCharacteristics = 0;
  uint32_t exportTimeDateStamp = 0;  // the export directory's; 0 without one
  // The export directory's ordinal base, the address table's entries (each a function's RVA, 0
  // for a slot that exports nothing), and of each name its slot in that table: an export's
  // ordinal is the base plus its slot.
  uint32_t exportOrdinalBase = 0;
  std::vector<uint32_t> exportAddresses;
  std::vector<std::string> exportNames;   // in the table's (sorted) order
  std::vector<uint16_t> exportNameSlots;  // in the names' order
  std::vector<std::string> importedDlls;  // one name an import descriptor
  // The functions imported by name, of every descriptor, in the tables' order.
  std::vector<std::string> importedFunctions;
  std::vector<std::string> delayImportedDlls;  // one name a delay-load descriptor
  std::vector<PeResource> resources;           // in the directory's (sorted) order
};

// Reads the tables of the PE32 or PE32+ module whose file contents are `file` into `tables`.
// Returns 1 when they were read, 0 when the file is not such a module, a table points outside
// the file or an export name's slot lies beyond the address table.
int ReadPeTables(const std::vector<uint8_t>& file, PeTables* tables);

// The contents of the file at `path`; empty when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::string& path);
