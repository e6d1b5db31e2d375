#include "screens/menu_navigation.h"

namespace nrx {

namespace {
TMenuNavigator* navigator = nullptr;
}  // namespace

void SetMenuNavigator(TMenuNavigator* n) {
  navigator = n;
}

TMenuNavigator* MenuNavigator() {
  return navigator;
}

void GoToMenuPage(int page, int button) {
  if (navigator) navigator->GoToMenuPage(page, button);
}

}  // namespace nrx
