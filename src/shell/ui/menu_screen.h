// The main window: the page menu of large command buttons, the page bar, My Menu, the
// status pane and the bottom tool bar.
#pragma once

#include "screens/ui/screen_frame.h"

#include <array>

#include "screens/menu_commands.h"
#include "screens/menu_navigation.h"

class QLabel;
class QPushButton;

namespace nrx {

class TClockPane;

class TfrmMenu : public TScreenForm, public TMenuNavigator {
  Q_OBJECT

 public:
  explicit TfrmMenu(QWidget* parent = nullptr);
  ~TfrmMenu() override;

  // Shows the page (an unavailable one shows the opening page) with the button
  // focused (0 = the first shown), applies the hints setting and rebuilds the page.
  void GoToMenuPage(int page, int button) override;
  int Page() const { return page_; }
  // Captions, visibility and sizes from the command table and the settings.
  void RebuildPage();
  // While on, the next command button pressed is added to My Menu (or, on My Menu,
  // removed from it) instead of run.
  bool Picking() const { return picking_; }

 public slots:
  void reject() override;  // closing the window is the exit command

 protected:
  void ShowStatusTip(const QString& tip) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void btnMenuClick(int button);
  void btnMyMenuClick();
  void btnDoneClick();
  void Pick(int button);
  void ShowStatus(const QString& text);
  QString Prompt() const;  // the status pane's text while no hint shows

  int page_ = kPageOpening;
  bool picking_ = false;
  QLabel* lblTitle;
  QLabel* lblLeague;
  std::array<QPushButton*, kMenuPageCount> pageButtons_{};
  std::array<QPushButton*, kMenuButtonCount> menuButtons_{};
  QPushButton* btnMyMenu;
  QPushButton* btnHelp;
  QPushButton* btnFaq;
  QPushButton* btnDone;
  QLabel* pnlStatus;
  TClockPane* pnlClock;
};

}  // namespace nrx
