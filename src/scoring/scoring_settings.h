// The center's scoring system settings: which system runs the lanes, where the two
// sides put their exchange files and what the system can do. One set for the whole
// program, kept in "automatic_scoring.ini" where the center's own software finds it.
// The selected system's number lives in the owner record
// (Program().LeagueDefaults.ScoringSystem), not here.
#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace nrx {

// Fields carry the file's key names (blanks and "/" as "_"); flag texts hold one
// character ("Y"/"N", or a list row digit).
struct TScoringSettings {
  int DebugFormLeft = 0, DebugFormTop = 0;
  // Lanes
  std::string Foul_Lights = "N", Auto_Start = "N", Auto_After = "N", Practice = "N", Bumpers = "N";
  bool Shadow_Practice = false;
  // Play
  bool MultipleTeams = false;
  std::string SameLane = "N", Speed_Bowling = "N", AmerEuro = "N", Movelanes = "N",
              Xpin_No_Tap = "1", Splits = "0", Auto_Strike = "1";
  bool Split_Doubles = false, No_Hegative_HDCP = false;
  // Front desk messages and graphics
  bool Exciter_Control = false, Boiwler_Message = false, Front_Desk_Message = false,
       Inhouse_Advertising = false;
  // Consoles
  std::string EditInfo = "Y", DeleteOK = "Y";
  int Name_Format = 4;  // 0..2 one string of 15, 26, 30; 3 first and last of 15; 4 custom
  int First_Length = 15, Last_Length = 15;
  std::string Middle_Initial = "N";
  int Max_Players = 5;
  std::string Req_Players = "N";
  bool Empty_as_Vacant = true;
  bool Allow_Add_Delete = true;
  bool Extra_Players = false;
  bool Limit_8_char = false;
  std::string Auto_Print = "N";
  bool Auto_Delete_Export = false, IgnoreZero = true;
  std::string Score_Sheet = "Y";  // "N", "Y" pin counts, "P" pins left standing
  std::string Scoring_Version = "3";
  std::string Scoring_System;  // display name of the selected system
  int Practice_Time = 0;
  std::string Practice_Type;
  std::string Export_Directory, Import_Directory, Front_Desk_Name, Shared_Name;
};

TScoringSettings& ScoringSettings();

struct TScoringSystem {
  std::string Name;  // shown and written as "Scoring_System"
  std::string Code;  // names the league's saved score files
};
inline constexpr int kScoringSystems = 17;
// By system number; 0 is "off" and 14 no system.
const std::array<TScoringSystem, kScoringSystems>& ScoringSystemTable();

// The scoring settings file: "automatic_scoring.ini" (any case) in the installed
// settings' folder, else in the program's system folder.
std::filesystem::path ScoringIniPath();

// The selected system's defaults, then every key the file holds; a file from before the
// version key is written back at once. Also sets Program()'s copies.
void ReadScoringIni(const std::filesystem::path& path);
// Every key with its current value, and version 1. 0, or -1 when it cannot be written.
int WriteScoringIni(const std::filesystem::path& path);

// The folders, name layout and capability profile of the selected system.
void SetScoringDefaults();
// Makes `system` the selected one with its name and defaults.
void SelectScoringSystem(int system);

// Copies the settings the league code reads into Program(): the exchange folders (none
// while the interface is off), the 8-character name limit, and what a new league takes:
// the practice time's low byte and "Allow Add/Delete". Reading and writing the file
// do it too.
void PublishScoringSettings();

// Switches off the open league's scoring options the selected system cannot do (bits
// are only ever cleared).
void ApplyScoringOptionFlags();

}  // namespace nrx
