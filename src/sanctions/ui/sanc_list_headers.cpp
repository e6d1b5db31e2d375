#include "sanctions/ui/sanc_list_headers.h"

#include <QListWidget>

#include "screens/ui/field_columns.h"
#include "screens/ui/list_header.h"

namespace nrx {

namespace {

std::vector<TListColumn> NameColumns(bool addresses) {
  return NameListColumns(addresses, 30, 120);
}

}  // namespace

TListHeader* PutSancNameListHeader(QListWidget* list) {
  return new TListHeader(list, new TFieldColumns(list, {}), NameColumns(false));
}

void ShowSancNameListHeadings(TListHeader* header, bool addresses) {
  header->SetColumns(NameColumns(addresses));
}

TListHeader* PutSancRosterHeader(QListWidget* list) {
  auto* fields = new TFieldColumns(list, {});
  fields->SetRowNumbers(true);
  return new TListHeader(list, fields, {{"", 24, true}, {"ID", 31, true}, {"Name", 90}, {"", 0}});
}

TListHeader* PutSancLinesHeader(QListWidget* list) {
  auto* header = new TListHeader(list, new TFieldColumns(list, {}),
                                 {{"", 30, true},
                                  {"Code", 45},
                                  {"Association", 65},
                                  {"Description", 155},
                                  {"Date", 65, true},
                                  {"Amount Due", 75, true},
                                  {"Amount Recd", 0, true}});
  // The longest code the program writes shows whole.
  header->FitColumnTo(1, QStringLiteral("Paymnt"));
  return header;
}

}  // namespace nrx
