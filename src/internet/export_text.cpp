#include "internet/export_text.h"

#include <fstream>
#include <system_error>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace fs = std::filesystem;

bool WriteExportTextFile(const fs::path& path, const std::vector<std::string>& lines) {
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  const fs::path temporary = path.parent_path() / ("~" + path.filename().string() + ".tmp");
  NRX_GCC12_STRING_COPY_END;
  std::error_code ec;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

std::string QuotedField(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string PhoneInMask(const std::string& phone) {
  return TrimText(phone).empty() ? std::string() : FormatWithMask(Program().PhoneMask, phone);
}

}  // namespace nrx
