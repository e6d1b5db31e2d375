#include "internet/transfer_errors.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

struct Case {
  const char* kind;
  int code;
  const char* description;
  const char* text;
};

TEST(TransferErrorTextTest, GivesTheUsersWordsForEachKindAndCode) {
  const Case cases[] = {
      // A refused login is told apart by its description, whatever the code.
      {"ftp", 141, "141: 530 Login incorrect.",
       "Error 530.fi - Incorrect Login. Please check user and password settings."},
      {"ftp", 999, "141: 530",
       "Error 530.fi - Incorrect Login. Please check user and password settings."},
      {"ftp", 141, "141: 421 Too many users",
       "Error 141.fi - Unable to log into server. Please try again later."},
      {"ftp", 101, "",
       "Error 101.fi - An error occured during connecting to the server. Please try again later."},
      {"ftp", 312, "", "Error 312.fi - Error trying to connect to server."},
      {"ftp", 10061, "", "Error 10061.w - Could not connect to the server."},
      {"ftp", 11001, "",
       "Error 11001.w - DNS Problems. Unable to find Server. Please try again later."},
      {"ftp", 11013, "", "Error 11013.w - The connection to the server was denied."},
      {"ftp", 151, "", "Unknown Transfer communication error connecting to server."},
      {"http", 10060, "", "Error 10060.w - The connection to the server timed out."},
      {"http", 11001, "",
       "Error 11001.w - Unable to find or connect to server. Check your Internet connection and "
       "please try again."},
      {"http", 11004, "",
       "Error 11004.w - DNS Problems. Unable to find Server. Please try again later."},
      {"http", 151, "", "Unable to log into server. Please try again later."},
      {"http", 301, "", "User canceled transfer or operation was interrupted."},
      {"http", 101, "", "Unknown Login communication error connecting to server."},
      {"smtp", 10061, "", "Error 10061.sm - Could not connect to the server."},
      {"smtp", 10065, "", "Error 10065.sm - Could not connect to the server."},
      {"smtp", 10068, "", "Error 10068.sm - The server is busy. Please try again later."},
      {"smtp", 11003, "",
       "Error 11003.sm - DNS Problems. Unable to find Server. Please try again later."},
      {"smtp", 11013, "",
       "Error 11013.sm - Non-recoverable error. Exit program, reboot computer and retry."},
      {"smtp", 302, "", "Can't open AttachedFile."},
      {"smtp", 165, "", "Recipient was not specified."},
      {"smtp", 141, "141: 530", "Unknown mail communication error connecting to server."},
      {"pop", 10061, "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TransferErrorText(c.kind, c.code, c.description), c.text) << c.kind << " " << c.code;
}

}  // namespace
}  // namespace nrx
