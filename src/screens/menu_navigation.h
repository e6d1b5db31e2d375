// The main window's page, turned by commands and screens that sit below it. The main
// window installs itself while it is there; screens shown without one (a test, a batch
// run) turn nothing.
#pragma once

namespace nrx {

class TMenuNavigator {
 public:
  // Shows the page with the button focused (0 = the first shown).
  virtual void GoToMenuPage(int page, int button) = 0;

 protected:
  ~TMenuNavigator() = default;
};

// The main window while it is there, nullptr when it is gone.
void SetMenuNavigator(TMenuNavigator* navigator);
TMenuNavigator* MenuNavigator();

// GoToMenuPage on the main window that is showing; nothing when there is none.
void GoToMenuPage(int page, int button);

}  // namespace nrx
