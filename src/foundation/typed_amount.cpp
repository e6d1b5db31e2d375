#include "foundation/typed_amount.h"

#include <string>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/text_numbers.h"

namespace nrx {

std::optional<std::int32_t> TypedAmount(std::string_view text, std::string_view field,
                                        std::int32_t largest) {
  const std::string typed = TrimText(text);
  const std::optional<std::int32_t> cents = TypedMoneyToCents(typed);
  if (!cents) {
    ShowDialog("\"" + typed + "\" is not an amount of money. Type the " + std::string(field) +
                   " in figures, for example 15.00; it stays as it was.",
               kKindInformation, kBtnOk);
    return std::nullopt;
  }
  if (*cents > largest || *cents < -largest) {
    ShowDialog(typed + " is more than the " + std::string(field) + " can take (at most " +
                   CentsToMoney(largest) + "); it stays as it was.",
               kKindInformation, kBtnOk);
    return std::nullopt;
  }
  return cents;
}

}  // namespace nrx
