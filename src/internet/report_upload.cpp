#include "internet/report_upload.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/ini_file.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDefaults = "Default Upload";
// A cancelled transfer, as the engine reports one.
constexpr int kCancelled = 301;

std::string Cut(std::string text, std::size_t cap) {
  if (text.size() > cap) text.resize(cap);
  return text;
}

// Numbers with a "." whatever the locale.
double ReadScale(const TIniFile& ini, std::string_view section, std::string_view key, double def) {
  const std::string text = TrimBlanks(ini.ReadString(section, key, ""));
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value))
    return def;
  return value;
}
void WriteScale(TIniFile& ini, std::string_view section, std::string_view key, double value) {
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  ini.WriteString(section, key, ec == std::errc{} ? std::string(buffer.data(), end) : "0.8");
}

int Bounded(int value, int low, int high, int def) {
  return value >= low && value <= high ? value : def;
}

// The numbers of the settings kept in range, whatever the file said.
void Bound(TPageUploadSettings& s) {
  s.PageCount = Bounded(s.PageCount, 1, 99, 2);
  if (s.Format > kUploadBmp) s.Format = kUploadGif;
  if (s.ColourIndex > 2) s.ColourIndex = 2;
  if (s.CaseConversion > 2) s.CaseConversion = 0;
  if (s.SendTo > 1) s.SendTo = 0;
  s.JpegQuality = Bounded(s.JpegQuality, 1, 100, 50);
  if (!(s.Scale >= 0.5 && s.Scale <= 1.5)) s.Scale = 0.8;
  s.SaveFolder = Cut(s.SaveFolder, 50);
  s.NamePrefix = Cut(s.NamePrefix, 80);
  s.ReportPart = Cut(s.ReportPart, 60);
}

std::uint8_t Small(const TIniFile& ini, std::string_view section, std::string_view key, int def) {
  return static_cast<std::uint8_t>(Bounded(ini.ReadInteger(section, key, def), 0, 255, def));
}

std::string InCase(const std::string& text, std::uint8_t conversion) {
  if (conversion == 1) return LowerCaseText(text);
  if (conversion == 2) return UpperCaseText(text);
  return text;
}

std::string TwoDigits(int n) {
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
  NRX_GCC12_STRING_COPY_END;
}

}  // namespace

std::string ReportCodeForKind(int kind) {
  static constexpr std::array<const char*, 44> kCodes = {
      "captns", "alphal", "addrss", "phonls", "finavg", "hiavge", "mostim", "himatc", "sublst",
      "tmrost", "birthd", "sancrd", "locala", "awards", "payenv", "financ", "idlist", "statsl",
      "yaback", "xxxx20", "user21", "user22", "user23", "user24", "user25", "user26", "user27",
      "user28", "user29", "user30", "user31", "standg", "calend", "bylaws", "blrhst", "temhst",
      "brkets", "brkpay", "laneas", "standg", "webstd", "pressh", "xxxx43", "xxxx44"};
  if (kind < 1 || kind > 44) return "report";
  return kCodes[static_cast<std::size_t>(kind - 1)];
}

std::string ReportPartFor(const std::string& code, const std::string& qualifier) {
  if (TrimBlanks(qualifier).empty()) return code;
  return code + "_" + qualifier + "_";
}

fs::path UploadSettingsFile(const fs::path& leagueSettingsFile) {
  if (!leagueSettingsFile.empty()) return leagueSettingsFile;
  return ProgramIniPath().parent_path() / "upload.ini";
}

TPageUploadSettings FactoryUploadSettings(const std::string& leagueFolder) {
  TPageUploadSettings s;
  s.SaveFolder = Cut(leagueFolder, 50);
  return s;
}

void LoadDefaultUploadSettings(TPageUploadSettings& s, const TIniFile& ini,
                               const std::string& leagueFolder) {
  const std::string code = s.ReportCode;
  s = FactoryUploadSettings(leagueFolder);
  s.ReportCode = code;
  s.PageCount = ini.ReadInteger(kDefaults, "Page Count", 2);
  s.SaveFolder = ini.ReadString(kDefaults, "Gif Directory", leagueFolder);
  s.NamePrefix = ini.ReadString(kDefaults, "Gif Filename", "");
  s.ReportPart = ini.ReadString(kDefaults, "Gif FileType", "");
  s.LeagueID = ini.ReadString(kDefaults, "League ID", "");
  s.Scale = ReadScale(ini, kDefaults, "Gif Scale", 0.8);
  s.Format = Small(ini, kDefaults, "File Format", 1);
  s.SendTo = Small(ini, kDefaults, "Send To", 0);
  s.ColourIndex = Small(ini, kDefaults, "Color Palette", 0);
  s.CaseConversion = Small(ini, kDefaults, "Case Conversion", 0);
  s.JpegQuality = ini.ReadInteger(kDefaults, "JPEG Quality", 50);
  Bound(s);
}

void SaveDefaultUploadSettings(const TPageUploadSettings& s, TIniFile& ini) {
  ini.WriteInteger(kDefaults, "Page Count", s.PageCount);
  ini.WriteString(kDefaults, "Gif Directory", s.SaveFolder);
  ini.WriteString(kDefaults, "Gif Filename", s.NamePrefix);
  ini.WriteString(kDefaults, "Gif FileType", s.ReportPart);
  WriteScale(ini, kDefaults, "Gif Scale", s.Scale);
  ini.WriteInteger(kDefaults, "File Format", s.Format);
  ini.WriteInteger(kDefaults, "Send To", s.SendTo);
  ini.WriteInteger(kDefaults, "Color Palette", s.ColourIndex);
  ini.WriteInteger(kDefaults, "Case Conversion", s.CaseConversion);
  ini.WriteInteger(kDefaults, "JPEG Quality", s.JpegQuality);
  ini.WriteString(kDefaults, "League ID", s.LeagueID);
}

void ResetUploadSettings(TPageUploadSettings& s, const TIniFile& ini,
                         const std::string& leagueFolder) {
  const std::string prefix = s.NamePrefix, part = s.ReportPart;
  LoadDefaultUploadSettings(s, ini, leagueFolder);
  s.NamePrefix = prefix;
  s.ReportPart = part;
}

void ReadReportUploadSettings(TPageUploadSettings& s, const TIniFile& ini, int reportPages,
                              const std::string& leagueFolder) {
  const std::string section = "Upload " + s.ReportCode;
  s.SendTo = Small(ini, section, "Export to", 0);
  s.Format = Small(ini, section, "Format", 1);
  s.ColourIndex = Small(ini, section, "Color palette", 2);
  s.Scale = ReadScale(ini, section, "Scaling", 0.8);
  s.PageCount = ini.ReadInteger(section, "Page count", reportPages);
  s.SaveFolder = ini.ReadString(section, "Directory", leagueFolder);
  s.JpegQuality = ini.ReadInteger(section, "JPEG Quality", 50);
  s.CaseConversion = Small(ini, section, "Case Conversion", 0);
  s.WeekCode = ini.ReadBool(section, "Week Code", false);
  s.LeagueID = ini.ReadString(section, "League ID", "");
  Bound(s);
}

void WriteReportUploadSettings(const TPageUploadSettings& s, TIniFile& ini) {
  const std::string section = "Upload " + s.ReportCode;
  ini.WriteInteger(section, "Export to", s.SendTo);
  ini.WriteInteger(section, "Format", s.Format);
  ini.WriteInteger(section, "Color palette", s.ColourIndex);
  WriteScale(ini, section, "Scaling", s.Scale);
  ini.WriteInteger(section, "Page count", s.PageCount);
  ini.WriteString(section, "Directory", s.SaveFolder);
  ini.WriteInteger(section, "JPEG Quality", s.JpegQuality);
  ini.WriteInteger(section, "Case Conversion", s.CaseConversion);
  ini.WriteBool(section, "Week Code", s.WeekCode);
  ini.WriteString(section, "League ID", s.LeagueID);
}

std::string UploadExtension(const TPageUploadSettings& s) {
  static constexpr std::array<const char*, 3> kExtensions = {".jpg", ".gif", ".bmp"};
  return InCase(kExtensions[s.Format <= kUploadBmp ? s.Format : kUploadGif], s.CaseConversion);
}

void ApplyCaseConversion(TPageUploadSettings& s) {
  s.NamePrefix = InCase(s.NamePrefix, s.CaseConversion);
  s.ReportPart = InCase(s.ReportPart, s.CaseConversion);
  s.SaveFolder = InCase(s.SaveFolder, s.CaseConversion);
}

fs::path PageFileName(const TPageUploadSettings& s, int page, int currentWeek) {
  std::string name = s.NamePrefix + s.ReportPart + TwoDigits(page);
  if (s.WeekCode && currentWeek > 0) name += TwoDigits(currentWeek);
  return fs::path(s.SaveFolder) / (name + UploadExtension(s));
}

std::string SampleFileName(const TPageUploadSettings& s, bool weekBox) {
  TPageUploadSettings plain = s;
  plain.CaseConversion = 0;
  return InCase(s.NamePrefix + s.ReportPart + "01" + (weekBox ? "01" : "") + UploadExtension(plain),
                s.CaseConversion);
}

TFtpAccount ReportUploadAccount(const TInternetSetup& setup) {
  TFtpAccount a;
  a.Password = setup.UploadPassword;
  a.RemotePath = setup.Path;
  a.Passive = setup.PassiveMode;
  a.PlainLogin = setup.PlainLogin;
  if (setup.UseFirewall) {
    a.Host = setup.ProxyName;
    a.Port = setup.Port;
    a.Passive = true;
    a.User = setup.UploadName + "@" + setup.URL;
  } else {
    a.Host = setup.URL;
    a.User = setup.UploadName;
  }
  return a;
}

TTransferResult UploadPageFiles(const std::vector<fs::path>& files, const TFtpAccount& account,
                                TTransferView* view) {
  TTransferResult result;
  const int n = static_cast<int>(files.size());
  for (int i = 0; i < n; ++i) {
    const fs::path& file = files[static_cast<std::size_t>(i)];
    ShowAction(view, "Uploading page " + std::to_string(i + 1) + " of " + std::to_string(n));
    TFtpRequest request;
    request.Account = account;
    request.LocalFile = file;
    request.RemoteName = file.filename().string();
    result = FtpUpload(request, view);
    if (!result.Ok()) return result;
    if (view != nullptr && view->CancelRequested() && i + 1 < n) {
      result.Code = kCancelled;
      result.Description = "Aborting transfer...";
      return result;
    }
  }
  return result;
}

}  // namespace nrx
