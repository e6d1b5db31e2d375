// The program's award definitions: the table loaded from and saved to the three
// definition files of the program folder ("nrx2k4.abc" the association groups 1 to 3,
// "nrx2k4.usr" the user groups with the header, "nrx2k4.nab" group 5), the user backup
// files, and the lookups every award routine uses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "awards/award_records.h"

namespace nrx {

// The definition files in the program folder.
std::filesystem::path AssociationAwardFile();  // nrx2k4.abc
std::filesystem::path UserAwardFile();         // nrx2k4.usr
std::filesystem::path PressAwardFile();        // nrx2k4.nab

// Resets the table and loads the three files. A missing association file is reported
// (the message answers itself) and the others still load; a read error of it leaves the
// table reset. A file beyond the table's capacities or ending in part of a definition
// stops loading there, with a message. Any of these refuses the next save.
void LoadAwardFiles();
// Writes the table to the three files, all or none, then loads them again. 0, or -1
// after a message: the files are then left as they were.
int SaveAwardFiles();
// The bytes a save writes to "nrx2k4.abc" for the table as it is.
std::vector<std::uint8_t> AssociationFileImage();
// Replaces the user groups (all but 1 to 3 and 5) from a backup file; a missing file
// changes nothing.
void LoadUserAwardFile(const std::filesystem::path& file);
// Writes the user groups to a backup file. 0, or -1 after a message.
int SaveUserAwardFile(const std::filesystem::path& file);

// The first table position 1..318 holding `id`, else 0.
std::int32_t FindAwardDefinition(std::int32_t id);
// The description of the definition `id`, else empty.
std::string GetAwardDefName(std::int32_t id);
// The lowest of 2^0 .. 2^30 no definition of the group in use holds; 0 when all are.
std::int32_t GetFreeAwardBit(std::int32_t group);
// The definitions in use of the group.
std::int32_t CountGroupAwards(std::int32_t group);
// The defaults of a cleared definition; id-less fields (bit, category, pins) keep
// their bytes.
void ClearAwardDefinition(TAwardDefRec& def);
// Every position cleared, one definition counted (the header's place) and the next ID
// 2; both earned-bit tables zeroed.
void ResetAwardDefinitions();
// The group list position n (1..8) as a group: 1..3 as they are, above 3 one more.
std::int32_t AwardGroupOfPosition(std::int32_t n);

}  // namespace nrx
