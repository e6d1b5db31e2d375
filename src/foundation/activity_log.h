// The league's activity log, <league>.duh: a plain text file beside the league files
// to which notable events are added as time-stamped lines.
//
// An entry is shown to whoever reads the league's folder: never pass a password or
// any other secret in it.
#pragma once

#include <filesystem>
#include <string_view>

namespace nrx {

// Adds "<date> <time>  <entry>" to the log of the league whose folder + name (without
// extension) is `league`, first creating the file with its three header lines when it
// does not exist; a blank entry adds no line. True when this call created the file.
// Nothing is written while no league is open (`league` empty): the caller passes the
// open league's path, which the league layer keeps.
bool AppendLeagueLog(const std::filesystem::path& league, std::string_view entry);

}  // namespace nrx
